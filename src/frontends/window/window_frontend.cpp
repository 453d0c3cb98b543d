#include "frontends/window/window_frontend.h"

#include <array>
#include <string_view>

#include <SDL.h>

#include "frontends/window/argb_frame.h"
#include "frontends/window/letterbox.h"
#include "frontends/window/silenced_errors.h"
#include "frontends/window/window_keys.h"
#include "frontends/window/window_manager.h"

namespace frontends::window {

namespace {

using console::Screen;

int chosenScale(int scale)
{
    if (scale > 0)
        return scale;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    return fittingScale({usable.w, usable.h});
}

// Events the program has no use for; ignoring them keeps SDL_WaitEvent asleep
// while the mouse moves over the window.
void ignoreUnusedEvents()
{
    for (Uint32 type : {SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
             SDL_TEXTEDITING, SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION})
        SDL_EventState(type, SDL_IGNORE);
}

// SDL falls back to its offscreen driver when no display answers; a window
// there is seen by no one, so it is taken only when asked for by name.
bool showsOnADisplay()
{
    std::string_view const driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy")
        return true;
    char const* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && driver == asked;
}

// A signal ends the input as a closed window does. SDL_PushEvent may be
// called from any thread and wakes the wait.
void wakeWithQuit()
{
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

std::string failure(char const* what)
{
    return std::string {what} + SDL_GetError();
}

}

WindowFrontend::Video::Video()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowUnavailable {failure("cannot start the video: ")};
}

WindowFrontend::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontend::Destroy::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void WindowFrontend::Destroy::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void WindowFrontend::Destroy::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

WindowFrontend::WindowFrontend(int scale) : signals_ {wakeWithQuit}, frame_(Screen::width * Screen::height)
{
    // The threads SDL starts from here on leave the signals to the watch.
    SignalWatch::Held const opening {signals_, SignalWatch::Waiting::No};
    SilencedErrors const silenced;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A calendar left open on the desk must not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    video_.emplace();
    if (!showsOnADisplay())
        throw WindowUnavailable {"no display to open a window on"};
    Size const size = windowSize(chosenScale(scale));
    window_.reset(SDL_CreateWindow("daywise", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_ || !createTexture())
        throw WindowUnavailable {failure("cannot open a window: ")};
    ignoreUnusedEvents();
    SDL_StartTextInput();
}

WindowFrontend::~WindowFrontend()
{
    close();
}

bool WindowFrontend::createTexture()
{
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
        Screen::width, Screen::height));
    return texture_ && SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest) == 0;
}

void WindowFrontend::close()
{
    SignalWatch::Held const closing {signals_, SignalWatch::Waiting::No};
    texture_.reset();
    renderer_.reset();
    window_.reset();
    video_.reset();
}

console::Key WindowFrontend::waitKey(Screen const& shown)
{
    return wait(shown, std::nullopt);
}

console::Key WindowFrontend::waitTypedKey(Screen const& shown)
{
    return wait(shown, typingCursor(shown));
}

console::Key WindowFrontend::wait(Screen const& shown, std::optional<TypingCursor> cursor)
{
    SignalWatch::Held const waiting {signals_, SignalWatch::Waiting::Yes};
    bool const painted = paint(shown);
    if (placeCursor(shown, cursor) || painted)
        present();
    auto const began = std::chrono::steady_clock::now();
    while (typed_.empty()) {
        if (closed_ || !video_)
            throw console::InputEnded {};
        if (!cursor) {
            waitForEvent(std::nullopt);
            continue;
        }
        auto const since
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        if (drawUnderline(underlineShown(since)))
            present();
        waitForEvent(untilBlink(since));
    }
    console::Key key = std::move(typed_.front());
    typed_.pop_front();
    return key;
}

// Without a timeout the wait lasts until an event comes; a failed wait ends
// the input.
void WindowFrontend::waitForEvent(std::optional<std::chrono::milliseconds> timeout)
{
    SDL_Event event;
    if (!timeout) {
        if (SDL_WaitEvent(&event) == 0)
            throw console::InputEnded {};
        handle(event);
    } else if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout->count())) != 0) {
        handle(event);
    }
}

void WindowFrontend::finish(Screen const&)
{
    close();
}

bool WindowFrontend::paint(Screen const& shown)
{
    if (paintedChanges_ == shown.changeCount())
        return false;
    paintFrame(shown, ArgbFrame {frame_.data(), frame_.size()});
    paintedChanges_ = shown.changeCount();
    underlineDrawn_ = false;
    upload();
    return true;
}

bool WindowFrontend::placeCursor(Screen const& shown, std::optional<TypingCursor> cursor)
{
    bool changed = cursor_ != cursor && drawUnderline(false);
    cursor_ = cursor;
    if (cursor_) {
        underlineColour_ = argbOf(shown, cursor_->attribute);
        changed = drawUnderline(true) || changed;
    }
    return changed;
}

// Puts the underline into the texture or takes it out again, with the
// picture's own pixels; true when that changed the texture.
bool WindowFrontend::drawUnderline(bool drawn)
{
    if (!cursor_ || underlineDrawn_ == drawn)
        return false;
    underlineDrawn_ = drawn;
    PixelArea const area = underlineArea(cursor_->cell);
    SDL_Rect const rect {area.x, area.y, area.width, area.height};
    std::array<std::uint32_t, underlineWidth * underlineHeight> underline;
    underline.fill(underlineColour_);
    std::uint32_t const* const pixels = drawn ? underline.data() : &frame_[area.y * Screen::width + area.x];
    int const pitch = (drawn ? area.width : Screen::width) * static_cast<int>(sizeof(std::uint32_t));
    SDL_UpdateTexture(texture_.get(), &rect, pixels, pitch);
    return true;
}

void WindowFrontend::upload()
{
    SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(), Screen::width * sizeof(std::uint32_t));
}

void WindowFrontend::present()
{
    Size output {};
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    Area const area = letterbox(output);
    SDL_Rect const target {area.x, area.y, area.width, area.height};
    SDL_SetTextureScaleMode(texture_.get(), isBelowOneToOne(area) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
}

void WindowFrontend::handle(SDL_Event const& event)
{
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_RENDER_DEVICE_RESET:
        // The texture went with the device; a window that cannot show the
        // picture any more ends the input like a closed one.
        closed_ = !createTexture();
        if (!closed_) {
            underlineDrawn_ = false;
            upload();
            present();
        }
        break;
    case SDL_RENDER_TARGETS_RESET: present(); break;
    case SDL_KEYDOWN: handleKeyPress(event.key); break;
    case SDL_TEXTINPUT:
        for (console::Key& key : typedKeys(event.text.text))
            typed_.push_back(std::move(key));
        break;
    default: break;
    }
}

void WindowFrontend::handleWindowEvent(std::uint8_t what)
{
    if (what == SDL_WINDOWEVENT_CLOSE)
        closed_ = true;
    else if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESIZED)
        present();
}

// Full screen is the window manager's to give. Without one, SDL believes the
// window full screen while the X server leaves it as it was, and the picture
// is placed for a size no one sees; there the window itself is made to cover
// the display, without its frame, and given back its place and size after.
// With a window manager, SDL may still keep the full-screen size after the
// window is back, so the windowed size is set again.
void WindowFrontend::toggleFullScreen()
{
    SDL_Window* const window = window_.get();
    if (!coversDisplay_ && !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window, &windowedSize_.width, &windowedSize_.height);
        SDL_GetWindowPosition(window, &windowedPlace_.x, &windowedPlace_.y);
        SDL_Rect display;
        if (!hasWindowManager(window) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
            coversDisplay_ = true;
        } else {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        if (coversDisplay_)
            SDL_SetWindowBordered(window, SDL_TRUE);
        else
            SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, windowedSize_.width, windowedSize_.height);
        if (coversDisplay_)
            SDL_SetWindowPosition(window, windowedPlace_.x, windowedPlace_.y);
        coversDisplay_ = false;
    }
    present();
}

void WindowFrontend::handleKeyPress(SDL_KeyboardEvent const& press)
{
    if (isFullScreenToggle(press.keysym.sym, press.keysym.mod)) {
        // Held down, the toggle would flicker between the two.
        if (!press.repeat)
            toggleFullScreen();
    } else if (auto key = pressedKey(press.keysym.sym, press.keysym.mod)) {
        typed_.push_back(std::move(*key));
    }
}

}
