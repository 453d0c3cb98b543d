#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include "frontends/headless/headless_frontend.h"
#include "frontends/headless/key_bytes.h"
#include "frontends/window/argb_frame.h"
#include "frontends/window/window_frontend.h"
#include "support/program_run.h"

namespace {

using frontends::window::WindowFrontend;
using testing_support::ProgramRun;

// Windows open on SDL's offscreen video driver, which needs no display, and
// draw with SDL's software renderer, whose frame follows the window's size
// (the offscreen driver's GL surfaces keep the size they were made with).
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
};

SDL_Event pressed(SDL_Keycode key, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event typed(std::string_view text)
{
    SDL_Event event {};
    event.type = SDL_TEXTINPUT;
    std::memcpy(event.text.text, text.data(), text.size());
    return event;
}

SDL_Event closed()
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    return event;
}

void push(std::vector<SDL_Event> events)
{
    for (SDL_Event& event : events)
        SDL_PushEvent(&event);
}

std::vector<console::Key> headlessKeys(std::string_view bytes)
{
    frontends::headless::KeyBytes decoder;
    std::vector<console::Key> keys;
    for (char const byte : bytes)
        if (auto key = decoder.feed(static_cast<unsigned char>(byte)))
            keys.push_back(*key);
    return keys;
}

// The picture the headless front end writes with --png after these key bytes.
std::vector<std::uint32_t> headlessPng(ProgramRun& program, std::string_view bytes)
{
    int input[2];
    EXPECT_EQ(::pipe(input), 0);
    EXPECT_EQ(::write(input[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(input[1]);
    std::string const path = (program.dir / "picture.png").string();
    frontends::headless::HeadlessFrontend headless {input[0], {std::nullopt, std::nullopt, path}};
    session::Session session {{program.screen, headless, program.clock, program.files, program.programs}};
    session::run(session);
    headless.finish(program.screen);
    ::close(input[0]);

    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
    std::vector<std::uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width * image.height, 640u * 350u);
    return pixels;
}

// What the window shows, 0xAARRGGBB row by row.
std::vector<std::uint32_t> presented(WindowFrontend const& window, int& width, int& height)
{
    SDL_Renderer* renderer = SDL_GetRenderer(window.window());
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0)
        << SDL_GetError();
    return pixels;
}

// The picture as the window should show it at scale 1, row by row: the
// screen's pixels, and the underline of a typing cursor in a cell when given.
std::vector<std::uint32_t> expectedPicture(console::Screen const& screen, std::optional<console::TextPos> underlined)
{
    std::vector<std::uint32_t> picture(640 * 350);
    frontends::window::paintFrame(screen, frontends::window::ArgbFrame {picture.data(), picture.size()});
    if (underlined)
        for (int y = underlined->row * 8 - 2; y < underlined->row * 8; ++y)
            for (int x = (underlined->column - 1) * 8; x < underlined->column * 8; ++x)
                picture[y * 640 + x] = frontends::window::argbOf(screen, screen.color());
    return picture;
}

// Every window row of a scale 1 window against the picture row it samples.
void expectShown(WindowFrontend const& window, std::vector<std::uint32_t> const& picture)
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> const shown = presented(window, width, height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    for (int y = 0; y < height; ++y) {
        int const pictureRow = (2 * y + 1) * 350 / 960;
        auto const windowRow = shown.begin() + y * width;
        ASSERT_TRUE(std::equal(windowRow, windowRow + width, picture.begin() + pictureRow * 640))
            << "window row " << y << " differs from picture row " << pictureRow;
    }
}

TEST_F(Window, ALinePromptShowsAnUnderlineAtTheReplyCellUntilAnotherWait)
{
    ProgramRun program;
    program.run("G");
    console::Screen const& screen = program.screen;
    ASSERT_EQ(screen.rowText(2).substr(22, 34), "Number of Month to goto(0 = ESC)? ");
    console::TextPos const replyCell {2, 57};
    ASSERT_EQ(screen.cursor(), replyCell);

    WindowFrontend window {1};
    push({typed("1")});
    EXPECT_EQ(window.waitTypedKey(screen), "1");
    expectShown(window, expectedPicture(screen, replyCell));
    // The main screen's wait takes the cursor away; the picture is unchanged.
    push({typed("N")});
    EXPECT_EQ(window.waitKey(screen), "N");
    expectShown(window, expectedPicture(screen, std::nullopt));
}

TEST_F(Window, SyntheticKeyEventsReachTheProgramAsTheHeadlessKeyTexts)
{
    WindowFrontend window {1};
    push({typed("Gq"), pressed(SDLK_UP), pressed(SDLK_RETURN), pressed(SDLK_KP_ENTER, KMOD_NUM), typed("7"),
        pressed(SDLK_KP_7, KMOD_NUM), pressed(SDLK_ESCAPE), pressed(SDLK_BACKSPACE), pressed(SDLK_RETURN, KMOD_LALT),
        pressed(SDLK_LSHIFT), pressed(SDLK_F1), typed("\xc3\xa9 \xe2\x82\xac"), pressed(SDLK_DELETE),
        pressed(SDLK_PAGEDOWN), pressed(SDLK_F10), closed(), typed("late")});
    console::Screen const screen;
    std::vector<console::Key> keys;
    try {
        for (;;)
            keys.push_back(window.waitKey(screen));
    } catch (console::InputEnded const&) {
    }
    // The euro sign, which code page 437 lacks, types "?".
    EXPECT_EQ(keys, headlessKeys(std::string_view {"Gq\0H\r\r7\x1b\b\0;\x82 ?\0S\0Q\0D", 20}));
    // A closed window stays closed.
    EXPECT_THROW(window.waitKey(screen), console::InputEnded);
}

TEST_F(Window, ThePresentedFrameIsTheHeadlessPictureOfTheSameKeys)
{
    // A colour file of its own, so the live palette differs from the default.
    std::string const colours = "1\r\n14\r\n11\r\n15\r\n12\r\n";
    ProgramRun headless;
    headless.dir.write("COLORS.DAT", colours);
    std::vector<std::uint32_t> const expected = headlessPng(headless, "NNG4x\b\r2027\rP");

    ProgramRun program;
    program.dir.write("COLORS.DAT", colours);
    WindowFrontend window {1};
    push({typed("NN"), typed("G"), typed("4x"), pressed(SDLK_BACKSPACE), pressed(SDLK_RETURN), typed("2027"),
        pressed(SDLK_RETURN), typed("P"), closed()});
    session::Session session {{program.screen, window, program.clock, program.files, program.programs}};
    EXPECT_EQ(session::run(session).status, 0);
    ASSERT_EQ(program.screen.rowText(9), headless.screen.rowText(9));
    // Nearest-neighbour sampling at pixel centres: window row y shows picture
    // row (y + 1/2) * 350 / 480, every pixel in its exact colour.
    expectShown(window, expected);
}

TEST_F(Window, AResizedWindowKeepsThePictureShapeBetweenBlackBars)
{
    WindowFrontend window {1};
    console::Screen screen;
    screen.setPalette(0, 63);
    push({typed("x")});
    EXPECT_EQ(window.waitKey(screen), "x");
    // The picture has not changed since; the resize alone redraws it.
    SDL_SetWindowSize(window.window(), 960, 480);
    push({closed()});
    EXPECT_THROW(window.waitKey(screen), console::InputEnded);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> const shown = presented(window, width, height);
    ASSERT_EQ(width, 960);
    std::uint32_t const black = 0xff000000;
    std::uint32_t const white = 0xffffffff;
    for (int y : {0, 479})
        for (auto [x, colour] : {std::pair {0, black}, {159, black}, {160, white}, {799, white}, {800, black}})
            EXPECT_EQ(shown[y * width + x], colour) << "x " << x << ", y " << y;
}

}
