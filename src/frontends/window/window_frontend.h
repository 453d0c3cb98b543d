#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frontends/frontend.h"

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
// picture changed and then sleeps in SDL_WaitEvent until something happens.
// Closing the window ends the input, as running out of keys does headless.
class WindowFrontend final : public Frontend {
public:
    // Scale N gives a 640N x 480N window; 0 picks the largest that fits the
    // display. Throws WindowUnavailable.
    explicit WindowFrontend(int scale);
    ~WindowFrontend() override;
    WindowFrontend(WindowFrontend const&) = delete;
    WindowFrontend& operator=(WindowFrontend const&) = delete;

    console::Key waitKey(console::Screen const& shown) override;
    void finish(console::Screen const& last) override;

    SDL_Window* window() const { return window_; }

private:
    bool createTexture();
    void show(console::Screen const& shown);
    void upload();
    void present();
    void handle(SDL_Event const& event);
    void handleWindowEvent(std::uint8_t what);
    void handleKeyPress(SDL_KeyboardEvent const& press);
    // Gives back the window and SDL's video, once.
    void close();

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint32_t> frame_;
    // The screen's change count when the frame was last painted.
    std::optional<std::uint64_t> paintedChanges_;
    std::deque<console::Key> typed_;
    bool closed_ = false;
};

}
