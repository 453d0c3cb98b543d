/*
 * Types key sequences into the whole program and checks the bytes they add to DATEDATA.DAT and
 * what they leave on the screen. Tables of Entry rows go through expectAppended, which starts each
 * row from the same date and stored appointment, so rows do not depend on one another. The prompt
 * tests stop the keys in the middle of an entry and examine the screen left there.
 * screenAtLastWait copies the screen while the program waits, so that two key sequences can be
 * compared at the same question.
 */
#include <memory>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_difference.h"

using testing_support::ProgramRun;

namespace {

colours::ColorSlots const colors {};
std::string const mainMenu = "UP\\DOWN MONTH-  NEXT\\BACK ONE DAY-  GOTO-  SETUP-  HELP-  REGISTER-  ESC=QUIT";
std::string const kindMenu = "WEEKLY(Mondays,etc)-  WEEKDAYS-  WEEKENDS-  SINGLE DAY-  EACH DAY UNTIL DONE";
// The blanks at both ends count: these 78 characters fill columns 3 to 80, while the kind menu
// they replace ends at column 78.
std::string const weekdayMenu = "   DAY OF WEEK:   0=SUN   1=MON   2=TUE   3=WED   4=THUR   5=FRI   6=SAT      ";
// A header is @, a ten-character date and one kind character, here 11-30-1994 and 8. The
// comparison takes in this text too, so a change to what was already stored also fails.
std::string const existing = "@11-30-19948\r\nWeekend walk\r\n\r\n";

// Keys typed into an entry, on 5 December 1994 with one appointment stored,
// and what they leave at the end of DATEDATA.DAT.
struct Entry {
    char const* what;
    std::string keys;
    // Exact bytes, with \r\n line ends; empty when the keys must store nothing.
    std::string appended;
};

// Each entry ends on the main screen with its lines, and only they, added.
void expectAppended(std::span<Entry const> entries)
{
    for (Entry const& entry : entries) {
        ProgramRun program {"12-05-1994"};
        program.dir.write("DATEDATA.DAT", existing);
        program.run(entry.keys);
        EXPECT_EQ(program.dir.read("DATEDATA.DAT"), existing + entry.appended) << entry.what;
        EXPECT_EQ(program.text(2, 2, 78), mainMenu) << entry.what << ": back on the main screen";
    }
}

}

// 5 December 1994 is a Monday.
TEST(AppointmentEntry, EachKindIsAppendedInItsFileForm)
{
    std::string const forty(40, 'x');
    // Weekly stores the weekday digit itself, so W then 2 gives 12-05-19942; D stores 7, N 8 and E
    // 9. A single day stores a colon and the date asked for, in the clock's year. In the bad
    // replies, 13, 0, july and 012 are refused as months before 12 is taken, then 32 and 00 as
    // days before 31. The empty line that ends the text is stored as well.
    Entry const cases[] {
        {"weekly", "SNW2Dentist\r\r", "@12-05-19942\r\nDentist\r\n\r\n"},
        {"weekly, other keys ignored until a digit 0 to 6",
            "sn5w\x1bx79"
            "0Church\r\r",
            "@12-05-19940\r\nChurch\r\n\r\n"},
        {"every weekday", "SNDStand-up\rat nine\r\r", "@12-05-19947\r\nStand-up\r\nat nine\r\n\r\n"},
        {"every weekday, lower case, no text", "snd\r", "@12-05-19947\r\n\r\n"},
        {"every weekend day", "SNnHike\r\r", "@12-05-19948\r\nHike\r\n\r\n"},
        {"each day until done", "SNeCall Bob\r\r", "@12-05-19949\r\nCall Bob\r\n\r\n"},
        {"single day", "SNS07\r04\rParade\r\r", "@07-04-1994:\r\nParade\r\n\r\n"},
        {"single day, one digit each", "SNs7\r4\r\r", "@07-04-1994:\r\n\r\n"},
        {"single day, bad replies asked again", "SNS13\r0\rjuly\r012\r12\r32\r00\r31\r\r", "@12-31-1994:\r\n\r\n"},
        {"single day, a day the month never has asked again", "SNS02\r30\r31\r29\r\r", "@02-29-1994:\r\n\r\n"},
        {"single day, 31 in a month of 30 asked again", "SNS4\r31\r30\r\r", "@04-30-1994:\r\n\r\n"},
        {"a long line is cut to 35", "SND" + forty + "\r\r", "@12-05-19947\r\n" + forty.substr(0, 35) + "\r\n\r\n"},
        {"blanks dropped, quotes keep a comma", "SND  spaced  \r\"a, b\"\r\r",
            "@12-05-19947\r\nspaced\r\na, b\r\n\r\n"},
        {"a line beginning with @ gets a blank", "SND@noon\r\r", "@12-05-19947\r\n @noon\r\n\r\n"},
    };
    expectAppended(cases);
}

TEST(AppointmentEntry, AppointmentsFollowOneAnotherAndTheNewOneIsListedLast)
{
    ProgramRun program {"12-05-1994"};
    // The last stored line has no line end, so the append must supply \r\n first or the new header
    // would run on from the old text.
    program.dir.write("DATEDATA.DAT", "@12-01-19941\r\nno line end at the end");
    program.run("SNW1First\r\rSND"
                "Second\r\r");
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"),
        "@12-01-19941\r\nno line end at the end\r\n"
        "@12-05-19941\r\nFirst\r\n\r\n@12-05-19947\r\nSecond\r\n\r\n");
    EXPECT_EQ(program.text(12, 43, 64), "no line end at the end");
    EXPECT_EQ(program.text(13, 43, 47), "First");
    EXPECT_EQ(program.text(15, 43, 48), "Second");
    // Rows 12 to 16: the old text, First, its empty line, Second, its empty line. All three
    // appointments fall on this date because it is a Monday and a weekday.
    EXPECT_EQ(program.finalState.panelLineCount, 5);
}

TEST(AppointmentEntry, EscapeAtTheKindMenuOrOnAnEmptyLineStoresNothing)
{
    // Esc on an empty line drops the whole appointment, including lines already entered, while on
    // a line with text it clears only that line. Hence typo, Esc, Esc stores nothing, but typo,
    // Esc, right stores right.
    Entry const cases[] {
        {"at the kind menu", "SN9\x1b", ""},
        {"on the empty first line", "SND\x1b", ""},
        {"on an empty later line", "SNW3First\rSecond\r\x1b", ""},
        {"on a single day's empty line", "SNS7\r4\rParade\r\x1b", ""},
        {"once on a line with text, then again", "SNDtypo\x1b\x1b", ""},
        {"on a line with text, which it clears", "SNDtypo\x1bright\r\r", "@12-05-19947\r\nright\r\n\r\n"},
        {"after a reply asked again", "SND\"a\"b\r\x1b", ""},
    };
    expectAppended(cases);
}

TEST(AppointmentEntry, KindMenuAndWeekdayLine)
{
    ProgramRun program;
    program.run("SN");
    EXPECT_EQ(program.text(2, 2, 79), " " + kindMenu + " ");
    for (int column = 2; column <= 78; ++column) {
        // The menu starts at column 3, so these are the letters W, D, N, S and E that choose a
        // kind: the D of WEEKDAYS, for example, is at column 29.
        bool const hot = column == 3 || column == 29 || column == 41 || column == 47 || column == 60;
        EXPECT_EQ(program.attribute({2, column}), hot ? colors.accent() : colors.text()) << "column " << column;
    }
    program.run("SNw");
    EXPECT_EQ(program.text(2, 3, 80), weekdayMenu) << "it covers the whole kind menu";
}

TEST(AppointmentEntry, DatePromptsEndAtColumn61)
{
    ProgramRun program;
    program.run("SNS");
    EXPECT_EQ(program.text(2, 2, 63), "       MONTH (ENTER 0 THEN NUMBER IF UNDER TEN [EX. 05=MAY])? ");
    program.run("SNS5\r");
    EXPECT_EQ(program.text(2, 2, 63), "          DAY OF THE MONTH(ENTER 0 THEN NUMBER IF UNDER TEN)? ");
    program.run("SNS5\r40\r");
    EXPECT_EQ(program.text(2, 12, 63), "DAY OF THE MONTH(ENTER 0 THEN NUMBER IF UNDER TEN)? ")
        << "asked again in place";
    // The refused 40 was typed from column 64 and must be gone when the question returns.
    EXPECT_EQ(program.text(2, 64, 66), "   ");
}

TEST(AppointmentEntry, TextLinePromptAndItsBox)
{
    ProgramRun program;
    program.run("SND");
    EXPECT_EQ(program.text(2, 2, 43), "TYPE LINE 1 THEN ENTER(QUITS IF BLANK):?  ");
    EXPECT_EQ(program.screen.cursor(), (console::TextPos {2, 43}));
    // The four corners, then one point on the top edge and one on the right.
    for (auto corner : {console::PixelPos {334, 7}, {615, 16}, {334, 16}, {615, 7}, {470, 7}, {615, 12}})
        EXPECT_EQ(program.screen.pixel(corner), 1) << corner.x << "," << corner.y;
    EXPECT_EQ(program.screen.paletteEntry(1), colors.text()) << "the box shows in the text colour";

    std::string nineLines;
    for (int i = 1; i <= 9; ++i)
        nineLines += "line\r";
    // The question mark stays at column 41. With a one-digit line number the colon is at column 40
    // and remains visible; with 10 it moves to 41 and is overwritten.
    program.run("SND" + nineLines);
    EXPECT_EQ(program.text(2, 2, 43), "TYPE LINE 10 THEN ENTER(QUITS IF BLANK)?  ")
        << "the \"? \" covers the closing colon";
}

TEST(AppointmentEntry, TheLastLineThatFitsEndsTheText)
{
    ProgramRun program {"12-05-1994"};
    std::string keys = "SND";
    std::string expected = "@12-05-19947\r\n";
    // The keys hold no closing empty line: after the 251st line the entry must end by itself and
    // add that line, or the G below would be taken as text.
    for (int i = 1; i <= 251; ++i) {
        keys += "l" + std::to_string(i) + "\r";
        expected += "l" + std::to_string(i) + "\r\n";
    }
    program.run(keys + "G");
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), expected + "\r\n") << "252 lines with the empty one";
    EXPECT_EQ(program.text(2, 23, 54), "Number of Month to goto(0 = ESC)") << "the next key acts on the main screen";
}

// The screen while the entry waits for its next reply, after the keys.
std::unique_ptr<console::Screen> screenAtLastWait(std::string const& keys)
{
    ProgramRun program {"12-05-1994"};
    testing_support::ScriptedKeys script {keys};
    std::unique_ptr<console::Screen> shown;
    // Each wait replaces the copy before it, so the last one is returned. It must be a copy, as
    // the program may draw on its screen again afterwards. Without a single wait the result is
    // null.
    script.onWait = [&](console::Screen const& screen) { shown = std::make_unique<console::Screen>(screen); };
    program.run(script);
    return shown;
}

TEST(AppointmentEntry, WhatAReplyWritesBelowThePromptRowIsDrawnOverBeforeTheNextQuestion)
{
    struct Case {
        char const* what;
        std::string keys;
        // Keys that reach the same question with short, accepted replies; both screens must then
        // match.
        std::string sameAs;
    };
    Case const cases[] {
        {"a text line that wraps onto the strip", "SND" + std::string(100, 'x') + "\r", "SNDx\r"},
        {"a month refused with Redo from start", "SNSa,b\r" + std::string(70, '1') + "\r07\r", "SNS07\r"},
        {"a day refused with Redo from start",
            "SNS07\r"
            "40\r4\r",
            "SNS07\r04\r"},
    };
    for (Case const& c : cases) {
        std::unique_ptr<console::Screen> const shown = screenAtLastWait(c.keys);
        std::unique_ptr<console::Screen> const expected = screenAtLastWait(c.sameAs);
        EXPECT_EQ(testing_support::screenDifference(*shown, *expected), "") << c.what;
    }
    // The wrapped reply is also stored cut: 35 of its 100 characters.
    ProgramRun program {"12-05-1994"};
    program.run("SND" + std::string(100, 'x') + "\r\r");
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), "@12-05-19947\r\n" + std::string(35, 'x') + "\r\n\r\n");
}
