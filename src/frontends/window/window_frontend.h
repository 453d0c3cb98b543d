#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/frontend.h"
#include "frontends/window/letterbox.h"
#include "frontends/window/signal_watch.h"
#include "frontends/window/typing_cursor.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace frontends::window {

// Why no window could be opened: SDL's own words.
struct WindowUnavailable {
    std::string message;
};

// A desktop window showing the picture pixel for pixel through the live
// palette, at the 4:3 shape and with nearest-neighbour scaling, letterboxed
// when resized; Alt+Enter toggles full screen. waitKey redraws only after the
// picture changed and then sleeps in SDL_WaitEvent until something happens;
// waitTypedKey also shows the blinking typing cursor, waking for each blink
// and for nothing else. Closing the window, SIGINT, SIGTERM and SIGHUP end the
// input, as running out of keys does headless.
class WindowFrontend final : public Frontend {
public:
    // Scale N gives a 640N x 480N window; 0 picks the largest that fits the
    // display. Throws WindowUnavailable.
    explicit WindowFrontend(int scale);
    ~WindowFrontend() override;
    WindowFrontend(WindowFrontend const&) = delete;
    WindowFrontend& operator=(WindowFrontend const&) = delete;

    console::Key waitKey(console::Screen const& shown) override;
    console::Key waitTypedKey(console::Screen const& shown) override;
    void finish(console::Screen const& last) override;

    SDL_Window* window() const { return window_.get(); }

private:
    // SDL's video, started for the life of the object.
    struct Video {
        Video();
        ~Video();
        Video(Video const&) = delete;
        Video& operator=(Video const&) = delete;
    };
    struct Destroy {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    bool createTexture();
    console::Key wait(console::Screen const& shown, std::optional<TypingCursor> cursor);
    void waitForEvent(std::optional<std::chrono::milliseconds> timeout);
    // Each is true when it changed the texture.
    bool paint(console::Screen const& shown);
    bool placeCursor(console::Screen const& shown, std::optional<TypingCursor> cursor);
    bool drawUnderline(bool drawn);
    void upload();
    void present();
    void handle(SDL_Event const& event);
    void handleWindowEvent(std::uint8_t what);
    void handleKeyPress(SDL_KeyboardEvent const& press);
    void toggleFullScreen();
    // Gives back the window and SDL's video.
    void close();

    SignalWatch signals_;
    std::optional<Video> video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> texture_;
    std::vector<std::uint32_t> frame_;
    // The screen's change count when the frame was last painted.
    std::optional<std::uint64_t> paintedChanges_;
    // The typing cursor of the wait, or of the last one while its underline
    // is still in the texture; the underline's colour.
    std::optional<TypingCursor> cursor_;
    bool underlineDrawn_ = false;
    std::uint32_t underlineColour_ = 0;
    // The window's size before it went full screen.
    Size windowedSize_ {};
    // Where the window stood before it was made to cover the display.
    struct {
        int x = 0;
        int y = 0;
    } windowedPlace_;
    // Full screen without a window manager: the window covers the display.
    bool coversDisplay_ = false;
    std::deque<console::Key> typed_;
    bool closed_ = false;
};

}
