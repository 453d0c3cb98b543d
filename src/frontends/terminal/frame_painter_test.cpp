/*
 * Reads the painter's output as text, by giving it terminal codes that spell out their own
 * meaning. Each test prints to a Screen, paints it and compares the string, or counts spaces and
 * moves in it to learn how many cells were sent. Several tests paint the same painter repeatedly,
 * so each expected string depends on what the earlier paints left remembered.
 */
#include "frontends/terminal/frame_painter.h"

#include <gtest/gtest.h>

#include <string>

namespace frontends::terminal {

namespace {

using console::LineEnd;
using console::Screen;

// Codes that spell out what they do, so the bytes of a paint read as a script.
TerminalCodes spelledCodes(ColorDepth depth)
{
    TerminalCodes codes;
    codes.depth = depth;
    codes.reset = "{reset}";
    codes.bold = "{bold}";
    codes.reverse = "{rev}";
    codes.underline = "{ul}";
    // Shows the row and column as the painter passes them, counted from 0, so cell 5, 10 of the
    // screen reads <4,9>.
    codes.moveTo = [](int row, int column) { return "<" + std::to_string(row) + "," + std::to_string(column) + ">"; };
    codes.foreground = [](int index) { return "{f" + std::to_string(index) + "}"; };
    codes.background = [](int index) { return "{b" + std::to_string(index) + "}"; };
    return codes;
}

// Counts where part begins in text. On a blank screen each cell sent is one space, so counting
// spaces counts cells.
std::size_t count(std::string const& text, std::string const& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

}

TEST(FramePainter, SendsOnlyWhatChangedSinceTheLastPaint)
{
    TerminalCodes const codes = spelledCodes(ColorDepth::Indexed16);
    FramePainter painter {codes};
    Screen screen;
    std::string const first = painter.paint(screen, 0, 0);
    // No foreground code comes first, because a space does not show one; only the background is
    // set.
    EXPECT_EQ(first.substr(0, 10), "<0,0>{b0} ");
    EXPECT_EQ(count(first, " "), std::size_t {Screen::rows * Screen::columns});
    // The painter no longer knows the cursor's place after the last column, so each row starts
    // with a move, while cells within a row follow without one.
    EXPECT_EQ(count(first, "<"), std::size_t {Screen::rows}) << "one move a row";
    EXPECT_EQ(painter.paint(screen, 0, 0), "");

    screen.setColor(4);
    screen.locate({5, 10});
    screen.printText("Hi", LineEnd::No);
    screen.locate({5, 13});
    screen.printText("!", LineEnd::No);
    // Column 12 between the two texts did not change, so a second move skips it. Red is sent once,
    // as it is still in force for the "!".
    EXPECT_EQ(painter.paint(screen, 0, 0), "<4,9>{f1}Hi<4,12>!");

    // The same text printed again changes nothing the terminal shows.
    screen.locate({5, 10});
    screen.printText("Hi", LineEnd::No);
    EXPECT_EQ(painter.paint(screen, 0, 0), "");

    screen.setPalette(4, 2);
    // Only the palette changed, yet the three characters in attribute 4 are sent again in green;
    // the blanks around them are not.
    EXPECT_EQ(painter.paint(screen, 0, 0), "<4,9>{f2}Hi<4,12>!");

    screen.setPalette(0, 7);
    std::string const recoloured = painter.paint(screen, 0, 0);
    // A new background touches every cell. Three of them hold H, i and !, so the rest are spaces,
    // and one background code serves them all.
    EXPECT_EQ(count(recoloured, " "), std::size_t {Screen::rows * Screen::columns - 3});
    EXPECT_EQ(count(recoloured, "{b7}"), 1u);
}

TEST(FramePainter, RepaintsEverythingAfterForgettingOrMoving)
{
    TerminalCodes const codes = spelledCodes(ColorDepth::Indexed16);
    FramePainter painter {codes};
    Screen screen;
    painter.paint(screen, 0, 0);
    painter.forget();
    EXPECT_EQ(count(painter.paint(screen, 0, 0), " "), std::size_t {Screen::rows * Screen::columns});
    std::string const moved = painter.paint(screen, 3, 10);
    // The brace after the move shows that the colours were forgotten with the cells: a colour code
    // is sent again although the screen is the same.
    EXPECT_EQ(moved.substr(0, 7), "<3,10>{");
    EXPECT_EQ(count(moved, " "), std::size_t {Screen::rows * Screen::columns});
}

TEST(FramePainter, WritesColoursInTheTerminalsDepth)
{
    struct Case {
        ColorDepth depth;
        std::string bytes;
    };
    // Light red (display colour 60) over brown (20).
    Case const cases[] {
        {ColorDepth::Direct, "\x1b[38;2;255;85;85m\x1b[48;2;170;85;0mA"},
        {ColorDepth::Indexed256, "{f203}{b130}A"},
        {ColorDepth::Indexed16, "{f9}{b3}A"},
        {ColorDepth::Indexed8, "{reset}{bold}{f1}{b3}A"},
        {ColorDepth::None, "{reset}A"},
    };
    for (Case const& c : cases) {
        TerminalCodes const codes = spelledCodes(c.depth);
        FramePainter painter {codes};
        Screen screen;
        // Attribute 0 is the background and 4 the text, so these two entries set both colours of
        // the A.
        screen.setPalette(0, 20);
        screen.setPalette(4, 60);
        screen.setColor(4);
        screen.printText("A", LineEnd::No);
        std::string const bytes = painter.paint(screen, 0, 0);
        // The 5 is the length of "<0,0>". Comparing only the start leaves out the blanks that
        // follow.
        EXPECT_EQ(bytes.substr(0, 5 + c.bytes.size()), "<0,0>" + c.bytes) << "depth " << static_cast<int>(c.depth);
    }
}

TEST(FramePainter, WritesCharactersInTheTerminalsCharacterSet)
{
    struct Case {
        CharacterSet characters;
        std::string name;
        std::string box;
    };
    Case const cases[] {
        {CharacterSet::utf8(), "M\xc3\xbcller", "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 \xe2\x98\xba"},
        {CharacterSet::named("ISO-8859-15"), "M\xfcller", "+-+ ?"},
    };
    for (Case const& c : cases) {
        TerminalCodes codes = spelledCodes(ColorDepth::None);
        codes.characters = c.characters;
        FramePainter painter {codes};
        Screen screen;
        // 0x81 is ü in code page 437, and the next line's bytes are ┌, ─, ┐, a space and ☺. The
        // screen holds these bytes in both cases; only the painter's output differs.
        screen.printText("M\x81ller", LineEnd::Yes);
        screen.printText("\xda\xc4\xbf \x01", LineEnd::No);
        std::string const bytes = painter.paint(screen, 0, 0);
        // The 12 is "<0,0>" and "{reset}" together. The reset comes once, before the first
        // character, so the box line follows its move directly.
        EXPECT_EQ(bytes.substr(0, 12 + c.name.size()), "<0,0>{reset}" + c.name);
        EXPECT_NE(bytes.find("<1,0>" + c.box), std::string::npos) << c.box;
    }
}

TEST(FramePainter, WithoutColoursCharactersInRareAttributesStandOut)
{
    TerminalCodes const codes = spelledCodes(ColorDepth::None);
    FramePainter painter {codes};
    Screen screen;
    screen.setColor(1);
    screen.printText("Today is", LineEnd::No);
    screen.setColor(5);
    screen.printText("G", LineEnd::No);
    screen.setColor(1);
    screen.printText("OTO", LineEnd::No);
    screen.setColor(15);
    screen.printText("21", LineEnd::No);
    screen.printText(" ", LineEnd::No);
    std::string const bytes = painter.paint(screen, 0, 0);
    // The single G is underlined and the 21 reversed, while the common attribute stays plain. The
    // space printed in attribute 15 gets a reset, since blanks are not emphasised.
    std::string const expected = "<0,0>{reset}Today is{reset}{ul}G{reset}OTO{reset}{rev}21{reset} ";
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);

    // Once the attribute is common, it is ordinary text.
    screen.setColor(5);
    screen.printText("many letters", LineEnd::No);
    std::string const repainted = painter.paint(screen, 0, 0);
    // The G is sent again because it loses its underline. The space between the words was already
    // blank, so a move from column 19 to 20 replaces it. No reset is needed, as the last paint
    // ended on plain blanks.
    EXPECT_EQ(repainted, "<0,8>G<0,15>many<0,20>letters");
}

TEST(FramePainter, LeavesTheBottomRightCellAloneWhereWritingItScrolls)
{
    TerminalCodes codes = spelledCodes(ColorDepth::None);
    codes.lastCellScrolls = true;
    FramePainter painter {codes};
    Screen screen;
    std::string const bytes = painter.paint(screen, 0, 0);
    // One space fewer than there are cells: the bottom-right one is left out, and the others are
    // still sent.
    EXPECT_EQ(count(bytes, " "), std::size_t {Screen::rows * Screen::columns - 1});
}

}
