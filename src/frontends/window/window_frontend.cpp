#include "frontends/window/window_frontend.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "frontends/window/argb_frame.h"
#include "frontends/window/letterbox.h"
#include "frontends/window/window_keys.h"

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

}

WindowFrontend::WindowFrontend(int scale) : frame_(Screen::width * Screen::height)
{
    // A calendar left open on the desk must not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowUnavailable {std::string {"cannot start the video: "} + SDL_GetError()};
    started_ = true;
    if (!showsOnADisplay()) {
        close();
        throw WindowUnavailable {"no display to open a window on"};
    }
    Size const size = windowSize(chosenScale(scale));
    window_ = SDL_CreateWindow("daywise", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_ || !createTexture()) {
        std::string const message = std::string {"cannot open a window: "} + SDL_GetError();
        close();
        throw WindowUnavailable {message};
    }
    ignoreUnusedEvents();
    SDL_StartTextInput();
}

WindowFrontend::~WindowFrontend()
{
    close();
}

bool WindowFrontend::createTexture()
{
    texture_ = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::width, Screen::height);
    return texture_ && SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest) == 0;
}

void WindowFrontend::close()
{
    if (!started_)
        return;
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    started_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

console::Key WindowFrontend::waitKey(Screen const& shown)
{
    show(shown);
    while (typed_.empty()) {
        SDL_Event event;
        if (closed_ || SDL_WaitEvent(&event) == 0)
            throw console::InputEnded {};
        handle(event);
    }
    console::Key key = std::move(typed_.front());
    typed_.pop_front();
    return key;
}

void WindowFrontend::finish(Screen const&)
{
    close();
}

void WindowFrontend::show(Screen const& shown)
{
    if (paintedChanges_ == shown.changeCount())
        return;
    paintFrame(shown, ArgbFrame {frame_.data(), frame_.size()});
    paintedChanges_ = shown.changeCount();
    upload();
    present();
}

void WindowFrontend::upload()
{
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), Screen::width * sizeof(std::uint32_t));
}

void WindowFrontend::present()
{
    Size output {};
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    Area const area = letterbox(output);
    SDL_Rect const target {area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void WindowFrontend::handle(SDL_Event const& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The texture went with the device; a window that cannot show the
        // picture any more ends the input like a closed one.
        SDL_DestroyTexture(texture_);
        closed_ = !createTexture();
        if (!closed_) {
            upload();
            present();
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        present();
        break;
    case SDL_KEYDOWN:
        handleKeyPress(event.key);
        break;
    case SDL_TEXTINPUT:
        for (console::Key& key : typedKeys(event.text.text))
            typed_.push_back(std::move(key));
        break;
    default:
        break;
    }
}

void WindowFrontend::handleWindowEvent(std::uint8_t what)
{
    if (what == SDL_WINDOWEVENT_CLOSE)
        closed_ = true;
    else if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED)
        present();
}

void WindowFrontend::handleKeyPress(SDL_KeyboardEvent const& press)
{
    if (isFullScreenToggle(press.keysym.sym, press.keysym.mod)) {
        // Held down, the toggle would flicker between the two.
        if (!press.repeat) {
            bool const full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else if (auto key = pressedKey(press.keysym.sym, press.keysym.mod)) {
        typed_.push_back(std::move(*key));
    }
}

}
