/*
 * Opens the erase list on prepared DATEDATA.DAT contents and checks the rows shown, the pauses in
 * long lists and the bytes left after an answer. An appointment runs from its @ header to the next
 * header, and its number is its place in the file, so numbers shift after each removal. Most tests
 * type all their keys and look at the end state. The last one acts through the onWait callback,
 * changing the file between the drawing of the list and the answer.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appointments/erase_rules.h"
#include "support/program_run.h"

using namespace std::string_literals;
using testing_support::ProgramRun;

namespace {

std::string const mainMenu = "UP\\DOWN MONTH-  NEXT\\BACK ONE DAY-  GOTO-  SETUP-  HELP-  REGISTER-  ESC=QUIT";
// Ends in a blank, which listed cuts off; comparisons with listed therefore drop the last
// character.
std::string const question = "          NUMBER OF APPOINTMENT TO DELETE (0 = NONE/RETURN)? ";
std::string const continuePrompt = "                        PRESS  C  TO CONTINUE LISTINGS";

// A row as the list shows it: the row's text up to its last non-blank.
std::string listed(ProgramRun const& program, int row)
{
    std::string text = program.row(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Each appointment takes three lines in the file but one row in the list, so count is also the
// number of rows.
std::string numberedAppointments(int count)
{
    std::string file;
    for (int i = 1; i <= count; ++i)
        file += "@12-05-19947\r\nitem " + std::to_string(i) + "\r\n\r\n";
    return file;
}

}

TEST(AppointmentErase, ListsEveryAppointmentWithItsNumberKindAndFirstLine)
{
    ProgramRun program;
    // Covers the edges of the format: text before the first header gets no number, a header may be
    // followed at once by another, and the last one has no line end. The kind ; and the header too
    // short to hold a kind are still numbered.
    program.dir.write("DATEDATA.DAT",
        "before any header\r\n"
        "@12-05-19943\r\nChoir\r\nsecond line not listed\r\n\r\n"
        "@12-05-19940\r\nChurch\r\n\r\n"
        "@12-05-19947\r\nWork\r\n\r\n"
        "@12-05-19948\r\nHike\r\n\r\n"
        "@12-05-19949\r\nCall Bob\r\n\r\n"
        "@07-04-1994:\r\nParade\r\n\r\n"
        "@12-05-1994;\r\nUnknown kind\r\n\r\n"
        "@short\r\nToo short for a kind\r\n\r\n"
        "@12-05-19947\r\n\r\n"
        "@12-05-19941\r\n"
        "@12-05-19946\r\n"
            + std::string(60, 'L')
            + "\r\n"
              "@12-05-19942");
    program.run("SE");
    // Entry i is screen row i + 1, so the list starts at row 3. Rows 7 and 8 have no kind to name
    // and go straight from number to text. The 60 letters of number 11 are cut to 40.
    std::vector<std::string> const rows {
        "",
        "",
        "      ( 1 )     Every Wednesday:       Choir",
        "      ( 2 )     Every Sunday:          Church",
        "      ( 3 )     Every Weekday:         Work",
        "      ( 4 )     Each Weekend day:      Hike",
        "      ( 5 )     Each day until done:   Call Bob",
        "      ( 6 )     Single day (07-04):    Parade",
        "      ( 7 Unknown kind",
        "      ( 8 Too short for a kind",
        "      ( 9 )     Every Weekday:",
        "      ( 10 )     Every Monday:",
        "      ( 11 )     Every Saturday:        " + std::string(40, 'L'),
        "      ( 12 )     Every Tuesday:",
        "",
        "",
        question.substr(0, question.size() - 1),
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(listed(program, static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
}

TEST(AppointmentErase, PausesAfter35RowsAndThenEvery36)
{
    struct Case {
        int appointments;
        std::vector<int> pauseRows;  // row of the continue prompt at each pause
        // Zero when that page has no list row.
        int lastRowShown;            // last list row on the page with the question
        int questionRow;
    };
    // A page starts at row 3 and the question comes three rows after its last row: 34 appointments
    // end at row 36 and ask at row 39. With 35 the first page is full, so the prompt comes at row
    // 39 and the next page has only the question, at row 5. The second page holds 36, so 71 = 35 +
    // 36 pauses twice and 72 leaves one row, at row 3, with the question at row 6.
    Case const cases[] {
        {34, {}, 36, 39},
        {35, {39}, 0, 5},
        {36, {39}, 3, 6},
        {71, {39, 40}, 0, 5},
        {72, {39, 40}, 3, 6},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", numberedAppointments(c.appointments));
        std::string keys = "SE";
        for (int pauseRow : c.pauseRows) {
            // Every run starts again from the main screen, so keys holds a c for each pause
            // already passed. The added x, Enter and 0 must not continue the list.
            program.run(keys + "x\r0");
            EXPECT_EQ(listed(program, pauseRow), continuePrompt) << c.appointments << ", other keys wait";
            EXPECT_EQ(listed(program, pauseRow - 1), "") << c.appointments;
            keys += "c";
        }
        program.run(keys);
        EXPECT_EQ(program.row(c.questionRow), question + std::string(80 - question.size(), ' ')) << c.appointments;
        if (c.lastRowShown > 0) {
            EXPECT_EQ(listed(program, c.lastRowShown),
                "      ( " + std::to_string(c.appointments) + " )     Every Weekday:         item "
                    + std::to_string(c.appointments))
                << c.appointments;
        }
    }
}

TEST(AppointmentErase, RemovesTheChosenAppointmentWithAllItsLines)
{
    std::string const stray = "kept stray line\r\n";
    // The header's date is no date and the text holds bytes outside ASCII; both must be copied
    // unchanged when another appointment is erased.
    std::string const first = "@xx-yy-zzzz3\r\nBytes \x80\xff\x01 as they were\r\n\r\n";
    std::string const middle = "@12-05-19947\r\nMiddle\r\nmore\r\n\r\n";
    std::string const last = "@07-04-1994:\r\nLast\r\n\r\n";
    struct Case {
        char const* what;
        std::string before;
        char const* keys;
        std::string after;
    };
    // The list returns after a valid number, and also after 1.5 or -1, so those rows need a 0 to
    // leave it. A number beyond the last leaves at once, which is why that row types SE again. In
    // two in a row, the second 1 names the middle appointment, renumbered after the first was
    // erased.
    Case const cases[] {
        {"the first", stray + first + middle + last, "SE1\r0\r", stray + middle + last},
        {"a middle one", first + middle + last, "SE2\r0\r", first + last},
        {"the last", first + middle + last, "SE3\r0\r", first + middle},
        {"the only one", stray + last, "SE1\r0\r", stray},
        {"two in a row", first + middle + last, "SE1\r1\r0\r", last},
        {"a header straight after another", "@12-05-19941\r\n" + middle, "SE2\r0\r", "@12-05-19941\r\n"s},
        {"1.5 names none", first + middle, "SE1.5\r0\r", first + middle},
        {"-1 names none", first + middle, "SE-1\r0\r", first + middle},
        {"beyond the last returns", first + middle, "SE3\rSE0\r", first + middle},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", c.before);
        program.run(c.keys);
        EXPECT_EQ(program.dir.read("DATEDATA.DAT"), c.after) << c.what;
        EXPECT_EQ(program.text(2, 2, 78), mainMenu) << c.what;
    }
}

TEST(AppointmentErase, TheListIsShownAgainRenumbered)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", numberedAppointments(3));
    // The keys stop at the question under the new list. Two rows are left, so it moves up to row
    // 7; with three it is at row 8.
    program.run("SE2\r");
    EXPECT_EQ(listed(program, 3), "      ( 1 )     Every Weekday:         item 1");
    EXPECT_EQ(listed(program, 4), "      ( 2 )     Every Weekday:         item 3");
    EXPECT_EQ(listed(program, 5), "");
    EXPECT_EQ(listed(program, 7), question.substr(0, question.size() - 1));

    ProgramRun unchanged;
    unchanged.dir.write("DATEDATA.DAT", numberedAppointments(3));
    unchanged.run("SE1.5\r");
    EXPECT_EQ(listed(unchanged, 5), "      ( 3 )     Every Weekday:         item 3") << "nothing removed";
    EXPECT_EQ(listed(unchanged, 8), question.substr(0, question.size() - 1));
}

TEST(AppointmentErase, ReturningRedrawsTheStripAndTheHighlightedCell)
{
    // Day 23 has two digits, so the highlighted cell's column must be lowered
    // again for the next day step to rewrite the right cell.
    ProgramRun reference;
    // The reference takes the same two day steps without opening the list between them, so any
    // difference comes from the visit.
    reference.dir.write("DATEDATA.DAT", numberedAppointments(2));
    reference.run("NN");
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", numberedAppointments(2));
    program.run("NSE0\rN");
    for (int row = 1; row <= 43; ++row)
        EXPECT_EQ(program.row(row), reference.row(row)) << "row " << row;
    for (int y = 0; y < console::Screen::height; ++y)
        for (int x = 0; x < console::Screen::width; ++x)
            ASSERT_EQ(program.screen.pixel({x, y}), reference.screen.pixel({x, y})) << "pixel " << x << "," << y;
    EXPECT_EQ(program.finalState.calendar.markedColumn, reference.finalState.calendar.markedColumn);
}

TEST(AppointmentErase, AnEmptyFileListsNothing)
{
    ProgramRun program;
    program.run("SE");
    EXPECT_EQ(listed(program, 3), "");
    EXPECT_EQ(listed(program, 5), question.substr(0, question.size() - 1));
    // With no appointments, 7 is beyond the last, so it returns to the main screen without a 0.
    program.run("SE7\r");
    EXPECT_EQ(program.text(2, 2, 78), mainMenu);
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), "");
}

// Another copy of the program changes the file while this one's list waits
// for its answer: the appointment erased must be the one the user saw at the
// number typed, or none.
TEST(AppointmentErase, AListMadeStaleByAnotherCopyErasesNothingAndIsShownAgain)
{
    std::string const a = "@12-05-19947\r\nA\r\n\r\n";
    std::string const b = "@12-05-19947\r\nB\r\n\r\n";
    std::string const c = "@12-05-19947\r\nC\r\n\r\n";
    std::string const d = "@12-05-19947\r\nD\r\n\r\n";
    struct Case {
        char const* what;
        // Gets the directory for a plain overwrite and a second PosixFiles on it for changes made
        // as the program makes them.
        std::function<void(testing_support::TempDir const& dir, platform::PosixFiles& other)> change;
        std::string after;
        std::vector<std::string> shownAgain;  // rows 3 to 7 at the next question
    };
    std::string const notice = "The list changed; nothing was erased";
    std::string const asked = question.substr(0, question.size() - 1);
    // The answer is 2, for B. With A gone, number 2 would be C, and an edited B is not the text
    // the user saw, so both are refused with the notice two rows below the list. An addition at
    // the end leaves number 2 as it was, so B is erased and no notice appears.
    Case const cases[] {{"the first erased by the other copy",
                            [](testing_support::TempDir const&, platform::PosixFiles& other) {
                                appointments::AppointmentRemoval removal {1};
                                other.rewriteKeepingIf(
                                    "DATEDATA.DAT", [&](std::string_view line) { return removal.keeps(line); },
                                    [] { return true; });
                            },
                            b + c,
                            {"      ( 1 )     Every Weekday:         B", "      ( 2 )     Every Weekday:         C", "",
                                notice, asked}},
        {"the chosen one edited by hand",
            [&](testing_support::TempDir const& dir, platform::PosixFiles&) {
                dir.write("DATEDATA.DAT", a + "@12-05-19947\r\nB, later\r\n\r\n" + c);
            },
            a + "@12-05-19947\r\nB, later\r\n\r\n" + c,
            {"      ( 1 )     Every Weekday:         A", "      ( 2 )     Every Weekday:         B, later",
                "      ( 3 )     Every Weekday:         C", "", notice}},
        {"one added at the end",
            [&](testing_support::TempDir const&, platform::PosixFiles& other) { other.appendLines("DATEDATA.DAT", d); },
            a + c + d,
            {"      ( 1 )     Every Weekday:         A", "      ( 2 )     Every Weekday:         C",
                "      ( 3 )     Every Weekday:         D", "", ""}}};
    for (Case const& test : cases) {
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", a + b + c);
        platform::PosixFiles other {program.dir.path()};
        testing_support::ScriptedKeys keys {"SE2\r0\r"};
        std::vector<std::string> shownAgain;
        // The keys S, E, 2, Enter, 0, Enter are waited for one by one. By the third wait the list
        // is drawn but not answered; a change made sooner would already be in it.
        keys.onWait = [&](console::Screen const& screen) {
            // The third wait is the first key of the answer, the fifth the
            // answer after the list was shown again.
            if (keys.waits() == 3)
                test.change(program.dir, other);
            if (keys.waits() == 5)
                for (int row = 3; row <= 7; ++row) {
                    std::string text = screen.rowText(row);
                    shownAgain.push_back(text.erase(text.find_last_not_of(' ') + 1));
                }
        };
        program.run(keys);
        EXPECT_EQ(program.dir.read("DATEDATA.DAT"), test.after) << test.what;
        // If the question never came back, shownAgain would be empty and this would fail.
        EXPECT_EQ(shownAgain, test.shownAgain) << test.what;
    }
}
