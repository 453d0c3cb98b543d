#pragma once

namespace frontends::window {

// Standard error goes to /dev/null for the life of the object and comes back
// after it. The display libraries print their probing (a Wayland library
// missing XDG_RUNTIME_DIR, a GL driver it could not load) there while SDL
// starts its video and opens the window; what matters of a failure comes back
// through SDL_GetError instead.
class SilencedErrors {
public:
    SilencedErrors();
    ~SilencedErrors();
    SilencedErrors(SilencedErrors const&) = delete;
    SilencedErrors& operator=(SilencedErrors const&) = delete;

private:
    int saved_;
};

}
