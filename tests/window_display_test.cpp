#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "frontends/window/argb_frame.h"
#include "frontends/window/letterbox.h"
#include "frontends/window/window_frontend.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;

// The built daywise with --window in a directory of its own, on the display
// (none when empty), with no XDG_RUNTIME_DIR and standard error into a file.
class WindowRun {
public:
    explicit WindowRun(std::string const& display)
    {
        std::string const errors = (dir.path() / "errors.txt").string();
        child_ = ::fork();
        if (child_ == 0) {
            ::unsetenv("XDG_RUNTIME_DIR");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("SDL_VIDEODRIVER");
            if (display.empty())
                ::unsetenv("DISPLAY");
            else
                ::setenv("DISPLAY", display.c_str(), 1);
            int const none = ::open("/dev/null", O_RDWR);
            ::dup2(none, 0);
            ::dup2(none, 1);
            ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            if (::chdir(dir.path().c_str()) == 0)
                ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--window", "--scale", "1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~WindowRun()
    {
        if (child_ > 0 && !ended_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    // True once the start has written COLORS.DAT, with the window up.
    bool started()
    {
        for (int tries = 0; tries < 500 && !dir.exists("COLORS.DAT"); ++tries)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms);
        return dir.exists("COLORS.DAT");
    }

    // The exit status, or 128 + the signal, if the program ends in time.
    std::optional<int> endWithin(std::chrono::milliseconds time)
    {
        auto const deadline = std::chrono::steady_clock::now() + time;
        int status = 0;
        while (::waitpid(child_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(5ms);
        }
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string errors() const { return dir.read("errors.txt"); }
    pid_t pid() const { return child_; }

    testing_support::TempDir dir;

private:
    pid_t child_ = -1;
    bool ended_ = false;
};

TEST(WindowOnADisplay, AnIdleWindowEndsPromptlyOnEachEndingSignalAndPrintsNothing)
{
    testing_support::VirtualDisplay const display;
    for (int const signal : {SIGTERM, SIGINT, SIGHUP}) {
        WindowRun run {display.name()};
        ASSERT_TRUE(run.started());
        ::kill(run.pid(), signal);
        EXPECT_EQ(run.endWithin(1s), 0) << strsignal(signal);
        EXPECT_EQ(run.errors(), "") << strsignal(signal);
    }
}

TEST(WindowOnADisplay, WithoutADisplayOnlyDaywisesOwnMessageIsPrinted)
{
    WindowRun run {""};
    EXPECT_EQ(run.endWithin(5s), 2);
    EXPECT_EQ(run.errors(), "daywise: no display to open a window on\n");
}

// What the X server shows of the window, 0xAARRGGBB row by row.
std::vector<std::uint32_t> windowPixels(SDL_Window* window, int& width, int& height)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(window, &info));
    Display* const display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    width = attributes.width;
    height = attributes.height;
    // Read from the root: the screen itself, where the window stands.
    XImage* const image
        = XGetImage(display, DefaultRootWindow(display), attributes.x, attributes.y, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(0xff000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
}

// The window's pixels show the picture in its letterbox: window row y and
// column x of the area show picture row (y + 1/2) * 350 / height and column
// (x + 1/2) * 640 / width, black around it.
void expectLetterboxed(std::vector<std::uint32_t> const& shown, frontends::window::Size window,
    std::vector<std::uint32_t> const& picture)
{
    frontends::window::Area const area = frontends::window::letterbox(window);
    for (int y = 0; y < area.height; ++y) {
        int const pictureRow = (2 * y + 1) * 350 / (2 * area.height);
        for (int x = 0; x < area.width; ++x) {
            int const pictureColumn = (2 * x + 1) * 640 / (2 * area.width);
            ASSERT_EQ(shown[(area.y + y) * window.width + area.x + x], picture[pictureRow * 640 + pictureColumn])
                << window.width << " x " << window.height << ": window row " << area.y + y << ", column " << area.x + x;
        }
    }
    if (area.x > 0) {
        EXPECT_EQ(shown[0], 0xff000000u) << "a black bar";
    }
}

void pressKey(SDL_Keycode code, Uint16 modifiers)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// The main screen's picture, and a window on a display of its own to show
// it in.
struct ShownMainScreen {
    ShownMainScreen()
    {
        ::setenv("DISPLAY", display.name().c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        program.run("");
        window.emplace(1);
        frontends::window::paintFrame(program.screen, frontends::window::ArgbFrame {picture.data(), picture.size()});
    }

    // The window's pixels once the X server has answered what came before:
    // two ESC keys taken, with a pause between them.
    std::vector<std::uint32_t> settledPixels(int& width, int& height)
    {
        pressKey(SDLK_ESCAPE, KMOD_NONE);
        EXPECT_EQ(window->waitKey(program.screen), console::keyEscape);
        std::this_thread::sleep_for(300ms);
        pressKey(SDLK_ESCAPE, KMOD_NONE);
        EXPECT_EQ(window->waitKey(program.screen), console::keyEscape);
        return windowPixels(window->window(), width, height);
    }

    testing_support::VirtualDisplay const display;
    testing_support::ProgramRun program;
    std::optional<frontends::window::WindowFrontend> window;
    std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(640 * 350);
};

// Without a window manager nothing makes a window full screen: Alt+Enter
// makes the window itself cover the display, and a second one gives it back
// its size, which SDL must believe again too. Each time the X server's real
// window shows the picture in its letterbox: window row y and column x show
// picture row (y + 1/2) * 350 / height and column (x + 1/2) * 640 / width,
// the menu bar on top and nothing cut off.
TEST(WindowOnADisplay, FullScreenAndBackShowThePictureInTheWindowsRealSize)
{
    ShownMainScreen mainScreen;
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    for (frontends::window::Size const expected : {frontends::window::Size {bounds.w, bounds.h}, {640, 480}}) {
        pressKey(SDLK_RETURN, KMOD_LALT);
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> const shown = mainScreen.settledPixels(width, height);
        ASSERT_EQ(width, expected.width);
        ASSERT_EQ(height, expected.height);
        expectLetterboxed(shown, {width, height}, mainScreen.picture);
    }
}

// A window too low for the picture's 4:3 shape at its width (900 x 400) shows
// it at its own width between bars: every pixel column, so "GOTO" still reads
// "GOTO", each rows sampled as in any window.
TEST(WindowOnADisplay, AWindowTooLowForItsShapeShowsEveryPixelColumn)
{
    ShownMainScreen mainScreen;
    SDL_SetWindowSize(mainScreen.window->window(), 900, 400);
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> const shown = mainScreen.settledPixels(width, height);
    ASSERT_EQ(width, 900);
    ASSERT_EQ(height, 400);
    ASSERT_EQ(frontends::window::letterbox({width, height}), (frontends::window::Area {130, 0, 640, 400}));
    expectLetterboxed(shown, {width, height}, mainScreen.picture);
}

}
