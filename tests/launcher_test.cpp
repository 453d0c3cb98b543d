/*
 * Tests the program launcher, mostly through ProgramRun, which plays keys into a session whose
 * files live in a temporary directory. LAUNCH.DAT is the state that links the steps: a test writes
 * it, opens the launcher with ESC, and reads back the file, the screen and the outcome that names
 * the program to start. Tests of the actual start run the built binary as a child process instead,
 * since there the launched program takes over. Some tests change the environment or the locale of
 * the whole test process and have to put it back.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;

namespace {

namespace fs = std::filesystem;

// Gives the form in which the launcher writes an entry itself: four quoted texts and a CRLF. That
// makes it usable both as input and as the expected file. Quotes inside a text are not escaped, so
// callers pass none.
std::string entryLine(std::string const& name, std::string const& drive = "C", std::string const& directory = "\\",
    std::string const& program = "P.EXE")
{
    return "\"" + name + "\",\"" + drive + "\",\"" + directory + "\",\"" + program + "\"\r\n";
}

// Measures the script as the key source holds it, so that the result can be compared with waits().
std::size_t keyScriptSize(std::string const& keys)
{
    return testing_support::keyScript(keys).size();
}

// The first line is the number of entries, taken from the list itself, so count and entries always
// agree. The entries differ only in their names.
std::string listOf(std::initializer_list<char const*> names)
{
    std::string content = std::to_string(names.size()) + "\r\n";
    for (char const* name : names)
        content += entryLine(name);
    return content;
}

// A directory as a DOS user types it: upper case, backslashes.
std::string dosTyped(fs::path const& path)
{
    // toupper is defined only for values of unsigned char, so a byte above 127 has to be converted
    // first. Since the names are changed to upper case, a directory is found again only if the
    // launcher matches without regard to case.
    std::string typed = path.string();
    for (char& character : typed)
        character = character == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return typed;
}

// The row from column 29 on, where the numbered menu rows stand.
std::string menuRow(ProgramRun const& program, int row)
{
    // Columns 29 to 80 make 52 characters, the width the callers pad their expected text to.
    return program.text(row, 29, 80);
}

std::string padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Two opposite corners in pixels and the colour slot expected along the lines between them.
struct Box {
    console::PixelPos corner;
    console::PixelPos opposite;
    int attribute;
};

void expectOutline(ProgramRun const& program, Box const& box)
{
    // Samples eight points: the four corners and the middle of each side. For the box from 190,51
    // to 410,211 the middles lie at x 300 and y 131. A side that is missing or in another colour
    // is found without walking each pixel.
    int const middleX = (box.corner.x + box.opposite.x) / 2;
    int const middleY = (box.corner.y + box.opposite.y) / 2;
    for (console::PixelPos at : {box.corner, box.opposite, console::PixelPos {box.corner.x, box.opposite.y},
             console::PixelPos {box.opposite.x, box.corner.y}, console::PixelPos {middleX, box.corner.y},
             console::PixelPos {middleX, box.opposite.y}, console::PixelPos {box.corner.x, middleY},
             console::PixelPos {box.opposite.x, middleY}})
        EXPECT_EQ(program.screen.pixel(at), box.attribute)
            << "box from " << box.corner.x << "," << box.corner.y << " at " << at.x << "," << at.y;
}

TEST(Launcher, FirstOpeningCreatesTheListAndDrawsTheMenu)
{
    ProgramRun program;
    program.run("\x1b");
    // With no file to read, opening alone writes an empty list in the usual form, a zero count and
    // nothing else.
    EXPECT_EQ(program.dir.read("LAUNCH.DAT"), "0\r\n");
    EXPECT_EQ(program.text(6, 30, 45), "PROGRAM LAUNCHER");
    EXPECT_EQ(menuRow(program, 12), padded(" 0 ) DOS", 52));
    // Entry n stands on row 12 + n, and the numbers are shown even when nothing is stored under
    // them.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(menuRow(program, 12 + n), padded(" " + std::to_string(n) + " ) ", 52)) << "row " << 12 + n;
    EXPECT_EQ(program.text(28, 34, 42), "S = SETUP");
    int const accent = 5;
    int const text = 1;
    EXPECT_EQ(program.attribute({6, 30}), text);
    EXPECT_EQ(program.attribute({28, 34}), text);
    EXPECT_EQ(program.attribute({13, 30}), text);
    // One box in the accent colour lies inside the larger ones; each is checked on its own, so a
    // box drawn over another's sampled points would fail.
    for (Box const& box :
        {Box {{190, 51}, {410, 211}, accent}, Box {{170, 35}, {430, 227}, text}, Box {{210, 29}, {390, 57}, text},
            Box {{210, 205}, {390, 234}, text}, Box {{160, 76}, {200, 186}, text}, Box {{400, 76}, {440, 186}, text}})
        expectOutline(program, box);
}

TEST(Launcher, OpeningRewritesTheListInItsOwnForm)
{
    struct Case {
        char const* what;
        std::string before;
        std::string after;
    };
    // The number of entries kept is the smaller of the count and what is there: 5 with one entry
    // becomes 1, while 0 drops the entry that follows. Quotes and CRLF are added where they were
    // missing.
    Case const cases[] {
        {"empty file", "", "0\r\n"},
        {"stray line at the end", listOf({"A"}) + "stray\r\n", listOf({"A"})},
        {"count above the entries", "5\r\n" + entryLine("A"), listOf({"A"})},
        {"entries after a zero count", "0\r\n" + entryLine("A"), "0\r\n"},
        {"unquoted texts", "1\r\nA,C,\\,P.EXE\n", listOf({"A"})},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", c.before);
        program.run("\x1b");
        EXPECT_EQ(program.dir.read("LAUNCH.DAT"), c.after) << c.what;
    }
}

TEST(Launcher, ShowsTheNamesAndIgnoresNumbersWithoutAnEntry)
{
    std::string const longName = "A name of twenty-five ch";
    ProgramRun program;
    // The second name holds a comma, which the quotes must keep from splitting it into two texts.
    program.dir.write("LAUNCH.DAT", "2\r\n" + entryLine(longName) + entryLine("Mail, news"));
    // The literal is split after \x1b because the digits that follow would otherwise be read as
    // part of the hexadecimal escape. The same split appears in other key strings here.
    ScriptedKeys keys {std::string {"\x1b"
                                    "3456789x"}
        + std::string {"\0;", 2}};
    session::Outcome const outcome = program.run(keys);
    // ESC, the seven digits, x and the two-byte key make ten keys; the eleventh wait shows that
    // none of them ended the run.
    EXPECT_EQ(keys.waits(), 11u) << "every key was read by the launcher, and it asked for more";
    EXPECT_EQ(outcome.program, "");
    EXPECT_EQ(menuRow(program, 13), padded(" 1 ) " + longName, 52)) << "a long name is not cut";
    EXPECT_EQ(menuRow(program, 14), padded(" 2 ) Mail, news", 52));
    EXPECT_EQ(menuRow(program, 15), padded(" 3 ) ", 52));
}

TEST(Launcher, ANumberMakesTheDriveAndDirectoryCurrentAndHandsOverToTheProgram)
{
    ProgramRun program;
    fs::create_directories(program.dir / "Work" / "Bin");
    program.dir.write("Work/Bin/Tool.exe", "");
    fs::permissions(program.dir / "Work" / "Bin" / "Tool.exe", fs::perms::owner_all);
    // Each text differs from what is on disk: a small drive letter, the directory in upper case
    // and a program name without its ending. The outcome must still name Work/Bin/Tool.exe exactly
    // as the file system spells it.
    program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Tool", "d", dosTyped(program.dir / "work" / "bin"), "TOOL"));
    session::Outcome const outcome = program.run("\x1b"
                                                 "1");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.program, (program.dir / "Work" / "Bin" / "Tool.exe").string());
    EXPECT_EQ(program.programs.drives().currentDrive(), 'D');
    EXPECT_EQ(program.programs.drives().currentDirectory(), program.dir / "Work" / "Bin");
}

TEST(Launcher, AMissingDriveOrDirectoryIsReportedAndAMissingProgramEndsTheRun)
{
    ProgramRun program;
    // All three parts of the entry are wrong, which shows that a bad drive or directory is
    // reported and passed over, while the missing program is what ends the run with status 1.
    program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Broken", "1", "\\NO\\SUCH\\PLACE", "NOTHERE.EXE"));
    session::Outcome const outcome = program.run("\x1b"
                                                 "1");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.program, "");
    EXPECT_EQ(program.row(22), padded("Invalid drive specification", 80));
    EXPECT_EQ(program.row(23), padded("Invalid directory", 80));
    EXPECT_EQ(program.row(24), padded("File not found", 80));
    EXPECT_EQ(program.row(25), padded("Hit any key to return to system", 80));
}

TEST(Launcher, ZeroAndEscapeEndOnAClearedScreenAndQuitEndsWithTheLauncherShowing)
{
    struct Case {
        char const* keys;
        bool cleared;
    };
    for (Case const& c : {Case {"\x1b\x1b", true},
             Case {"\x1b"
                   "0",
                 true},
             Case {"\x1bs\x1b"
                   "xq",
                 false}}) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", listOf({"A"}));
        // The extra T is a key that must never be asked for. With two keys before it the script
        // has three, and the run has to stop after two waits.
        std::string const script = std::string {c.keys} + "T";
        ScriptedKeys keys {script};
        EXPECT_EQ(program.run(keys).status, 0) << c.keys;
        EXPECT_EQ(keys.waits(), script.size() - 1) << c.keys << ": the program ends at once";
        // A cleared screen has to lose its drawing as well as its text, so a corner of the accent
        // box is checked too.
        if (c.cleared) {
            for (int row = 1; row <= 43; ++row)
                EXPECT_EQ(program.row(row), std::string(80, ' ')) << c.keys << " row " << row;
            EXPECT_EQ(program.screen.pixel({190, 51}), 0) << c.keys;
        } else {
            EXPECT_EQ(program.text(6, 30, 45), "PROGRAM LAUNCHER");
            // Setup ignores ESC and x, so its own prompt is still on the bottom row when Q ends
            // the program.
            EXPECT_EQ(program.text(28, 25, 52), "A = ADD  E = ERASE  Q = QUIT");
        }
    }
}

TEST(Launcher, EraseShiftsTheLaterEntriesUpAndSaves)
{
    struct Case {
        char const* number;
        char const* first;
        char const* second;
    };
    for (Case const& c : {Case {"1", "B", "C"}, Case {"2", "A", "C"}, Case {"3", "A", "B"}}) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", listOf({"A", "B", "C"}));
        // After e the launcher waits for the number of an existing entry: 4, x and ESC are passed
        // over, and the number from the table then erases.
        program.run(std::string {"\x1bse"
                                 "4x\x1b"}
            + c.number);
        EXPECT_EQ(program.dir.read("LAUNCH.DAT"), listOf({c.first, c.second})) << c.number;
        EXPECT_EQ(menuRow(program, 13), padded(std::string {" 1 ) "} + c.first, 52)) << c.number;
        EXPECT_EQ(menuRow(program, 14), padded(std::string {" 2 ) "} + c.second, 52)) << c.number;
        EXPECT_EQ(menuRow(program, 15), padded(" 3 ) ", 52)) << c.number;
        // The main menu's prompt is back, so erasing leaves setup without a further key.
        EXPECT_EQ(program.text(28, 34, 42), "S = SETUP") << c.number;
    }
}

TEST(Launcher, EraseWaitsForANumberAndZeroChangesNothing)
{
    ProgramRun program;
    program.run("\x1bse");
    EXPECT_EQ(program.text(28, 25, 52), "   PRESS NUMBER TO ERASE    ");
    expectOutline(program, {{210, 205}, {390, 234}, 1});

    ProgramRun empty;
    // Eight keys and nine waits: with an empty list 1, 9, ESC and q do nothing, and the 0 at the
    // end returns to the menu instead of ending the program.
    ScriptedKeys keys {"\x1bse"
                       "19\x1bq0"};
    empty.run(keys);
    EXPECT_EQ(keys.waits(), 9u);
    EXPECT_EQ(empty.dir.read("LAUNCH.DAT"), "0\r\n");
    EXPECT_EQ(empty.text(28, 34, 42), "S = SETUP") << "0 leads back to the menu";

    ProgramRun listed;
    listed.dir.write("LAUNCH.DAT", listOf({"A", "B"}));
    listed.run("\x1bse"
               "0");
    EXPECT_EQ(listed.dir.read("LAUNCH.DAT"), listOf({"A", "B"}));
}

TEST(Launcher, AddAsksFourQuestionsAndKeepsTheEntryOnlyAfterYes)
{
    // The quotes let the name contain a comma. They are not part of the answer: the confirmation
    // shows the name without them, and the file adds its own.
    std::string const answers = "\"Mail, news\"\rd\r\\net\rpine\r";
    ProgramRun asking;
    asking.dir.write("LAUNCH.DAT", listOf({"A"}));
    asking.run("\x1bsa" + answers);
    EXPECT_EQ(asking.text(6, 30, 44), "  ADD A PROGRAM");
    EXPECT_EQ(asking.text(12, 28, 48), "ENTER THE SCREEN NAME");
    EXPECT_EQ(asking.text(13, 28, 45), "   FOR NEW PROGRAM");
    EXPECT_EQ(asking.text(14, 28, 43), padded("? Mail, news", 16)) << "the answer as it is stored";
    EXPECT_EQ(asking.text(15, 28, 48), "DRIVE (C OR OTHER)? d");
    EXPECT_EQ(asking.text(16, 28, 47), "DIRECTORY (\\EXAMPLE)");
    EXPECT_EQ(asking.text(17, 28, 33), "? \\net");
    EXPECT_EQ(asking.text(18, 28, 40), "PROGRAM NAME?");
    EXPECT_EQ(asking.text(19, 28, 47), "(.EXE, .COM OR .BAT)");
    EXPECT_EQ(asking.text(20, 28, 33), "? pine");
    EXPECT_EQ(asking.text(28, 24, 53), "IS THIS INFO CORRECT  (Y OR N)");

    ProgramRun yes;
    yes.dir.write("LAUNCH.DAT", listOf({"A"}));
    // x and ESC are neither yes nor no, so the question stays until the capital Y.
    yes.run("\x1bsa" + answers + "x\x1bY");
    EXPECT_EQ(yes.dir.read("LAUNCH.DAT"), "2\r\n" + entryLine("A") + entryLine("Mail, news", "d", "\\net", "pine"));
    EXPECT_EQ(menuRow(yes, 14), padded(" 2 ) Mail, news", 52));

    ProgramRun no;
    no.dir.write("LAUNCH.DAT", listOf({"A"}));
    no.run("\x1bsa" + answers + "n");
    EXPECT_EQ(no.dir.read("LAUNCH.DAT"), listOf({"A"}));
    EXPECT_EQ(menuRow(no, 14), padded(" 2 ) ", 52));

    ProgramRun blank;
    // Four empty answers are accepted and make an entry of four empty texts, which counts like any
    // other.
    blank.run("\x1bsa\r\r\r\ry");
    EXPECT_EQ(blank.dir.read("LAUNCH.DAT"), "1\r\n\"\",\"\",\"\",\"\"\r\n");
}

// A rejected reply leaves nothing behind: the confirmation looks as if the
// accepted answer had been typed at once, and Y stores what it shows.
TEST(Launcher, ARejectedAddAnswerLeavesNoTraceAndTheConfirmationShowsWhatIsStored)
{
    std::vector<std::string> const answers {"x", "d", "\\net", "pine"};
    // Puts "a,b", an answer with a comma outside quotes, before the accepted answer of one
    // question. An index equal to the number of questions matches none of them and gives the
    // script without a rejected reply.
    auto const typed = [&](std::size_t rejectedAt) {
        std::string keys = "\x1bsa";
        for (std::size_t question = 0; question < answers.size(); ++question)
            keys += (question == rejectedAt ? "a,b\r" : "") + answers[question] + "\r";
        return keys;
    };
    ProgramRun clean;
    clean.run(typed(answers.size()));
    for (std::size_t rejectedAt = 0; rejectedAt < answers.size(); ++rejectedAt) {
        ProgramRun program;
        program.run(typed(rejectedAt));
        // The whole screen is compared with the run that had no rejected reply, so a leftover
        // message or a prompt moved down a row would be found wherever it is.
        for (int row = 1; row <= 43; ++row)
            EXPECT_EQ(program.row(row), clean.row(row)) << "question " << rejectedAt + 1 << ", row " << row;
        program.run(typed(rejectedAt) + "y");
        EXPECT_EQ(program.dir.read("LAUNCH.DAT"), "1\r\n" + entryLine("x", "d", "\\net", "pine"))
            << "question " << rejectedAt + 1;
    }
    EXPECT_EQ(clean.text(14, 1, 80), padded(std::string(27, ' ') + "? x", 80));
    // The first 27 columns lie to the left of the questions, where text running over from the row
    // above would land.
    for (int row = 15; row <= 27; ++row)
        EXPECT_EQ(clean.text(row, 1, 27), std::string(27, ' ')) << "row " << row;
}

TEST(Launcher, AddIsIgnoredWhenTheListIsFull)
{
    ProgramRun program;
    // Nine entries use up the numbers 1 to 9. Both a and A must then leave setup as it is, which
    // the q after them proves by still ending the run.
    std::string const full = listOf({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    program.dir.write("LAUNCH.DAT", full);
    EXPECT_EQ(program.run("\x1bsaAq").status, 0);
    EXPECT_EQ(program.text(6, 30, 45), "PROGRAM LAUNCHER");
    EXPECT_EQ(program.text(28, 25, 52), "A = ADD  E = ERASE  Q = QUIT");
    EXPECT_EQ(program.dir.read("LAUNCH.DAT"), full);
}

// A second copy of the program in the same directory, run until its keys are
// used up.
void runSecondCopy(fs::path const& directory, std::string const& keys)
{
    // Has its own screen, keys and clock and shares nothing with the first copy but the directory,
    // so the file is the one place where the two can meet.
    console::Screen screen;
    ScriptedKeys script {keys};
    testing_support::FixedClock clock {"12-22-2026"};
    platform::PosixFiles files {directory};
    handover::PosixPrograms programs {directory};
    session::Session session {{screen, script, clock, files, programs}};
    session::run(session);
}

TEST(Launcher, TwoCopiesChangeTheListAsTheFileHoldsIt)
{
    std::string const addNew = "\x1bsaNew\rc\r\\\rN.EXE\ry";
    struct Case {
        char const* what;
        std::string keys;  // this copy's; the other runs while it waits for the last key
        std::string otherKeys;
        std::string after;
        std::string firstRow;  // the menu's entry 1 at the end
    };
    // Each change must be made to the list as it is in the file at that moment. While the first
    // copy still shows A and B and waits for a number, the other adds New; erasing 1 then has to
    // leave B and New. In the last case the other copy has already erased A, and the same 1 must
    // not take B, which has moved up into its place.
    Case const cases[] {
        {"an erase keeps the other's add", "\x1bse1", addNew,
            "2\r\n" + entryLine("B") + entryLine("New", "c", "\\", "N.EXE"), " 1 ) B"},
        {"an add keeps the other's add", addNew, addNew,
            "4\r\n" + entryLine("A") + entryLine("B") + entryLine("New", "c", "\\", "N.EXE")
                + entryLine("New", "c", "\\", "N.EXE"),
            " 1 ) A"},
        {"an erase of an entry the other erased first", "\x1bse1", "\x1bse1", listOf({"B"}), " 1 ) B"},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", listOf({"A", "B"}));
        ScriptedKeys keys {c.keys};
        std::size_t const lastWait = keyScriptSize(c.keys);
        // With four keys the fourth wait is the one before the last key, so the other copy starts
        // and finishes while this one has already drawn its list but not yet made its change.
        keys.onWait = [&](console::Screen const&) {
            if (keys.waits() == lastWait)
                runSecondCopy(program.dir.path(), c.otherKeys);
        };
        program.run(keys);
        EXPECT_EQ(program.dir.read("LAUNCH.DAT"), c.after) << c.what;
        EXPECT_EQ(menuRow(program, 13), padded(c.firstRow, 52)) << c.what;
    }
}

TEST(Launcher, AHandEditedListIsReadAndKeptWholeWhenARewriteWouldLoseAnything)
{
    std::string const two = listOf({"A", "B"});
    std::string const earlier = "earlier\r\n";
    struct Case {
        char const* what;
        std::string before;
        std::string after;
        std::string keptAs;                  // empty when nothing is kept
        // Lets a case start with names already taken, to see which one is chosen next.
        std::vector<std::string> copies {};  // kept before, holding `earlier`
    };
    // A byte order mark, other line ends and blank lines at the end can go without losing content,
    // so no copy is made. Anything else the rewrite would drop is first kept whole. The name is
    // the first free one: with LAUNCH.DAT.BAK and LAUNCH.DAT.BAK.3 taken it is LAUNCH.DAT.BAK.2. A
    // first line that is not a plain count gives an empty list, although entries follow it.
    Case const cases[] {
        {"byte order mark", "\xEF\xBB\xBF" + two, two, ""},
        {"CR alone", "2\r\"A\",\"C\",\"\\\",\"P.EXE\"\r\"B\",\"C\",\"\\\",\"P.EXE\"\r", two, ""},
        {"blank lines at the end", two + "\r\n \t\r\n", two, ""},
        {"stray line at the end", two + "stray\r\n", two, "LAUNCH.DAT.BAK"},
        {"comment at the end", two + "; my comment\r\n", two, "LAUNCH.DAT.BAK"},
        {"tab before an entry", "2\r\n\t" + entryLine("A") + entryLine("B"), two, "LAUNCH.DAT.BAK"},
        {"comment before the count", "; mine\r\n" + two, "0\r\n", "LAUNCH.DAT.BAK"},
        {"NUL after the count", std::string {"2\0\r\n", 4} + entryLine("A") + entryLine("B"), "0\r\n",
            "LAUNCH.DAT.BAK"},
        {"count above the entries", "3\r\n" + entryLine("A") + entryLine("B"), two, "LAUNCH.DAT.BAK"},
        {"a copy kept before", two + ";\r\n", two, "LAUNCH.DAT.BAK.2", {"LAUNCH.DAT.BAK"}},
        {"two copies kept before", two + ";\r\n", two, "LAUNCH.DAT.BAK.3", {"LAUNCH.DAT.BAK", "LAUNCH.DAT.BAK.2"}},
        {"the first free name", two + ";\r\n", two, "LAUNCH.DAT.BAK.2", {"LAUNCH.DAT.BAK", "LAUNCH.DAT.BAK.3"}},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", c.before);
        for (std::string const& copy : c.copies)
            program.dir.write(copy, earlier);
        program.run("\x1b");
        EXPECT_EQ(program.dir.read("LAUNCH.DAT"), c.after) << c.what;
        // Holds for the numbered names too, because their cases begin with LAUNCH.DAT.BAK in
        // place.
        EXPECT_EQ(program.dir.exists("LAUNCH.DAT.BAK"), !c.keptAs.empty()) << c.what;
        if (!c.keptAs.empty()) {
            EXPECT_EQ(program.dir.read(c.keptAs), c.before) << c.what;
        }
        // A copy kept earlier may be the last trace of someone's list, so it must never be written
        // over.
        for (std::string const& copy : c.copies)
            EXPECT_EQ(program.dir.read(copy), earlier) << c.what << ": " << copy << " stays";
        std::string const notice = c.keptAs.empty() ? "" : "LAUNCH.DAT was not understood; kept as " + c.keptAs;
        EXPECT_EQ(program.text(32, 1, 80), padded(std::string(13, ' ') + notice, 80)) << c.what;
        if (c.after == two) {
            EXPECT_EQ(menuRow(program, 14), padded(" 2 ) B", 52)) << c.what;
        }
        // The first opening left the file in its own form, so the second finds nothing to keep and
        // the notice row stays blank.
        program.run("\x1b");
        EXPECT_EQ(program.row(32), std::string(80, ' ')) << c.what << ": said once";
    }
}

TEST(Launcher, OpeningLeavesAListInItsOwnFormUnwritten)
{
    ProgramRun program;
    program.dir.write("LAUNCH.DAT", listOf({"A"}));
    auto const before = fs::last_write_time(program.dir / "LAUNCH.DAT");
    struct stat held { };
    ::stat((program.dir / "LAUNCH.DAT").c_str(), &held);
    program.run("\x1bse0");
    struct stat after { };
    ::stat((program.dir / "LAUNCH.DAT").c_str(), &after);
    // Either check alone could miss a rewrite: replacing the file by a new one gives another inode
    // even if the time is carried over, and writing in place keeps the inode but changes the time.
    EXPECT_EQ(after.st_ino, held.st_ino);
    EXPECT_EQ(fs::last_write_time(program.dir / "LAUNCH.DAT"), before);
}

// Entry texts are data: no drive or directory reaches a command interpreter.
TEST(Launcher, HostileDriveAndDirectoryTextsRunNothing)
{
    testing_support::TempDir const victim;
    // The path is absolute, so the file would appear in victim whatever directory was current when
    // the text got run.
    std::string const touch = "touch " + (victim / "PWN").string();
    struct Case {
        std::string drive;
        std::string directory;
        // The other part of each entry is valid, so exactly one message comes before "File not
        // found" and it stands on row 22.
        int messageRow;
        char const* message;
    };
    Case const cases[] {
        {"C;" + touch + ";", "\\", 22, "Invalid drive specification"},
        {"C", ";" + touch, 22, "Invalid directory"},
        {"C", "$(" + touch + ")", 22, "Invalid directory"},
        {"C", "`" + touch + "`", 22, "Invalid directory"},
        {"C", "|" + touch, 22, "Invalid directory"},
        {"C", "&& " + touch, 22, "Invalid directory"},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Bad", c.drive, c.directory, "NOTHERE.EXE"));
        EXPECT_EQ(program
                      .run("\x1b"
                           "1")
                      .status,
            1)
            << c.directory;
        EXPECT_FALSE(victim.exists("PWN")) << c.drive << " " << c.directory;
        EXPECT_EQ(program.row(c.messageRow), padded(c.message, 80)) << c.drive << " " << c.directory;
        EXPECT_EQ(program.row(c.messageRow + 1), padded("File not found", 80)) << c.directory;
        EXPECT_EQ(program.row(c.messageRow + 2), padded("Hit any key to return to system", 80));
    }
}

TEST(Launcher, ADirectoryWithoutABackslashIsBelowTheCurrentOne)
{
    ProgramRun program;
    // Starts the program lookup in the test's own directory, so that "sub" is resolved there and
    // not below the directory the tests run in.
    program.programs = handover::PosixPrograms {program.dir.path()};
    fs::create_directories(program.dir / "Sub");
    program.dir.write("Sub/Tool.exe", "");
    fs::permissions(program.dir / "Sub" / "Tool.exe", fs::perms::owner_all);
    program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Tool", "c", "sub", "TOOL"));
    session::Outcome const outcome = program.run("\x1b"
                                                 "1");
    EXPECT_EQ(outcome.program, (program.dir / "Sub" / "Tool.exe").string());
    EXPECT_EQ(program.programs.drives().currentDirectory(), program.dir / "Sub");
}

// Runs the built program headless in a directory with the keys as its input;
// returns its exit status.
int runHeadless(fs::path const& directory, std::string const& keys)
{
    // The stream is a temporary that is closed at the end of the statement, so the keys are on
    // disk before the shell opens them.
    std::ofstream {directory / "keys"} << keys;
    // Changing directory first makes LAUNCH.DAT, screen.txt and keys relative to the same place.
    std::string const command
        = "cd '" + directory.string() + "' && '" DAYWISE_BINARY "' --headless --dump screen.txt < keys";
    int const status = std::system(command.c_str());
    // A child ended by a signal has no exit status and gives -1, which no expected status matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Launcher, AnEntryStartsItsProgramInItsDirectory)
{
    fs::perms const readable = fs::perms::owner_read | fs::perms::owner_write;
    struct Case {
        char const* what;
        char const* file;
        char const* typed;
        fs::perms permissions;
        // Exit status 3 is one that the launcher does not give in these tests, so seeing it proves
        // that the program took over. The marker records the directory it was started in.
        char const* content = "#!/bin/sh\npwd > marker\nexit 3\n";
    };
    // A batch file without execute permission has to go through the shell, while the plain
    // executable is started directly. Both DOS line ends and CRs alone must work: a CR left on the
    // line would become part of the file name "marker" or of the exit status.
    Case const cases[] {
        {"batch file through the shell", "Mark.bat", "MARK", readable},
        {"executable started itself", "stamp", "STAMP", fs::perms::owner_all},
        {"batch file with DOS line ends", "DOS.BAT", "DOS.BAT", readable, "echo Hello\r\npwd > marker\r\nexit 3\r\n"},
        {"batch file with CRs alone", "MAC.BAT", "mac", readable, "pwd > marker\rexit 3\r"},
    };
    for (Case const& c : cases) {
        testing_support::TempDir const data;
        testing_support::TempDir const target;
        // The blank in the name must come through as part of one path.
        fs::create_directory(target / "Run Here");
        fs::path const script = target / "Run Here" / c.file;
        std::ofstream {script} << c.content;
        fs::permissions(script, c.permissions);
        data.write("LAUNCH.DAT", "1\r\n" + entryLine("Marker", "c", dosTyped(target / "run here"), c.typed));
        EXPECT_EQ(runHeadless(data.path(),
                      "\x1b"
                      "1"),
            3)
            << c.what << ": the program took over";
        EXPECT_EQ(target.read("Run Here/marker"), (target / "Run Here").string() + "\n") << c.what;
        EXPECT_NE(data.read("screen.txt").find("PROGRAM LAUNCHER"), std::string::npos) << c.what;
        EXPECT_EQ(target.read(fs::path {"Run Here"} / c.file), c.content) << c.what << ": the file stays as it was";
        // The two files are the script and its marker. A converted copy of the batch file left in
        // the directory would make three.
        EXPECT_EQ(std::distance(fs::directory_iterator {target / "Run Here"}, fs::directory_iterator {}), 2)
            << c.what << ": nothing written beside it";
    }
}

// The launcher as a user without rights of its own: permission cases mean
// nothing to root, so a run as root drops to nobody, who is given the files.
constexpr uid_t nobody = 65534;

testing_support::Finished runLauncherEntry(fs::path const& directory, std::vector<std::string> const& environment = {})
{
    std::vector<std::string> command {DAYWISE_BINARY, "--headless", "--dump", "screen.txt"};
    // Root could enter a directory without search permission, and the case for that would fail.
    // The iterator leaves out the directory itself, hence the separate chown, and lchown changes a
    // link rather than its target.
    if (::geteuid() == 0) {
        for (auto const& entry : fs::recursive_directory_iterator {directory})
            EXPECT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
        EXPECT_EQ(::chown(directory.c_str(), nobody, nobody), 0);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    return testing_support::runProgram(command, directory, "\x1b" "1", environment);
}

// What stops a program from starting is named as it is: on the screen while
// the program is still looked for, on standard error once the screen is
// given back and the exec fails.
TEST(Launcher, AProgramThatCannotStartSaysWhatFailed)
{
    // A directory that can be listed but not entered: the name of the program can be seen, yet the
    // file cannot be reached.
    fs::perms const searchless = fs::perms::owner_read | fs::perms::owner_write;
    struct Case {
        char const* what;
        char const* file;
        char const* content;
        fs::perms directoryPermissions;
        char const* onScreen;  // the fatal message, or nullptr when the exec fails
        char const* error;     // the end of the line on standard error
    };
    // The first case is found out while the launcher still looks for the program, so its message
    // is on the screen. The other two files exist and are executable, so only the attempt to run
    // them fails, after the screen has been given up.
    Case const cases[] {
        {"a directory without search permission", "prog", "#!/bin/sh\n", searchless, "Permission denied", ""},
        {"no program this machine runs", "prog", "not a program\n", fs::perms::owner_all, nullptr,
            ": Bad file format\n"},
        {"a missing interpreter", "prog", "#!/no/such/shell\n", fs::perms::owner_all, nullptr, ": File not found\n"},
    };
    for (Case const& c : cases) {
        testing_support::TempDir const data;
        fs::create_directory(data / "Tools");
        data.write(fs::path {"Tools"} / c.file, c.content);
        fs::permissions(data / "Tools" / c.file, fs::perms::owner_all);
        data.write("LAUNCH.DAT", "1\r\n" + entryLine("Tool", "C", "TOOLS", c.file));
        // Changed only now, since the program file could not be put into the directory afterwards,
        // and given back right after the run so that the directory can be entered again.
        fs::permissions(data / "Tools", c.directoryPermissions);
        testing_support::Finished const run = runLauncherEntry(data.path());
        fs::permissions(data / "Tools", fs::perms::owner_all);
        EXPECT_EQ(run.status, 1) << c.what;
        if (c.onScreen) {
            EXPECT_NE(data.read("screen.txt").find(c.onScreen), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(run.errors, "daywise: " + (data / "Tools" / c.file).string() + c.error) << c.what;
        }
    }
}

TEST(Launcher, AFailedStartShowsThePathWithItsControlCharactersAsQuestionMarks)
{
    testing_support::TempDir const parent;
    // runLauncherEntry hands over only data and what is below it. The parent needs search
    // permission for others, or the user it drops to could not get to data.
    fs::permissions(parent.path(), fs::perms::others_exec, fs::perm_options::add);
    // The name holds an ESC and a BEL, which a terminal would act on if they were printed. In the
    // expected line each has become one "?" and the rest of the path is unchanged.
    fs::path const data = parent / "d\x1b]2;PWNED\x07";
    fs::create_directory(data);
    std::ofstream {data / "prog"} << "not a program\n";
    fs::permissions(data / "prog", fs::perms::owner_all);
    std::ofstream {data / "LAUNCH.DAT"} << "1\r\n" + entryLine("Tool", "C", ".", "PROG");
    testing_support::Finished const run = runLauncherEntry(data);
    EXPECT_EQ(run.errors, "daywise: " + (parent / "d?]2;PWNED?" / "prog").string() + ": Bad file format\n");
}

// Sets an environment variable for the life of the object.
class EnvironmentSetting {
public:
    // The old value is copied, because the pointer from getenv may no longer be good once setenv
    // has replaced the variable.
    EnvironmentSetting(char const* name, std::string const& value) : name_ {name}
    {
        if (char const* before = std::getenv(name))
            before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty, as programs can tell
    // the two apart.
    ~EnvironmentSetting()
    {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the old value a second time, possibly while the first object is still
    // meant to be in force.
    EnvironmentSetting(EnvironmentSetting const&) = delete;
    EnvironmentSetting& operator=(EnvironmentSetting const&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    char const* name_;
    std::optional<std::string> before_;
};

// The entry's texts are code page 437; the file system's names are those of
// the locale's character set.
TEST(Launcher, AnEntrysCodePage437NamesReachTheFileSystemInTheLocalesCharacterSet)
{
    struct Case {
        char const* locale;
        std::string directoryOnDisk;
        std::string programOnDisk;
    };
    // Code page 437 has ü at 0x81. It is the two bytes C3 BC on disk under UTF-8 and the single
    // byte FC under ISO 8859-1, so the same entry has to find differently named files.
    Case const cases[] {
        {"C.UTF-8", "M\xC3\xBCll", "Gr\xC3\xBCn"},
        {"de_DE.ISO-8859-1", "M\xFCll", "Gr\xFCn"},
    };
    // The 8-bit locale is built here, as few machines have it.
    testing_support::TempDir const locales;
    if (std::system(("localedef -i de_DE -f ISO-8859-1 " + (locales / "de_DE.ISO-8859-1").string() + " 2>/dev/null")
                        .c_str())
        != 0)
        GTEST_SKIP() << "localedef cannot build de_DE.ISO-8859-1";
    // Makes the C library look for locales in the temporary directory. It is declared before the
    // loop, so each LC_ALL setting is undone while the directory is still named.
    EnvironmentSetting const localePath {"LOCPATH", locales.path().string()};
    for (Case const& c : cases) {
        EnvironmentSetting const locale {"LC_ALL", c.locale};
        ProgramRun program;
        // Created inside the loop, after LC_ALL has been set for the case.
        program.programs = handover::PosixPrograms {program.dir.path()};
        fs::create_directory(program.dir / c.directoryOnDisk);
        fs::path const tool = program.dir / c.directoryOnDisk / c.programOnDisk;
        std::ofstream {tool} << "#!/bin/sh\n";
        fs::permissions(tool, fs::perms::owner_all);
        program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Tool", "C", "M\x81LL", "gr\x81n"));
        session::Outcome const outcome = program.run("\x1b"
                                                     "1");
        EXPECT_EQ(outcome.program, tool.string()) << c.locale;
    }
    // The locale belongs to the whole process, and restoring the environment variables does not
    // change it back, so tests that run later would see it.
    std::setlocale(LC_CTYPE, "C");
}

// PATH is looked at as DOS names are: a DOS program name finds the Linux
// program, in any case; a relative directory on it is passed over, since the
// entry's directory would change what it means.
TEST(Launcher, ADosProgramNameFindsTheLinuxProgramOnPath)
{
    testing_support::TempDir const tools;
    fs::create_directory(tools / "bin");
    for (char const* name : {"date", "bin/reltool"}) {
        std::ofstream {tools / name} << "#!/bin/sh\n";
        fs::permissions(tools / name, fs::perms::owner_all);
    }
    // The relative path really leads to reltool from where the test runs. If the program is not
    // found, it is because the entry was passed over and not because the path was wrong.
    std::string const relative = fs::relative(tools / "bin", fs::current_path()).string();
    EnvironmentSetting const path {"PATH", relative + ":" + tools.path().string()};
    struct Case {
        char const* typed;
        std::string found;  // empty when it is not found
    };
    // The DOS ending is dropped for a Linux program that has none, so DATE.EXE and Date.Com both
    // lead to date. reltool lies only in the relative directory and must stay unfound.
    Case const cases[] {
        {"DATE.EXE", (tools / "date").string()},
        {"Date.Com", (tools / "date").string()},
        {"DATE", (tools / "date").string()},
        {"reltool", ""},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("LAUNCH.DAT", "1\r\n" + entryLine("Tool", "C", "\\", c.typed));
        session::Outcome const outcome = program.run("\x1b"
                                                     "1");
        EXPECT_EQ(outcome.program, c.found) << c.typed;
        if (c.found.empty()) {
            // Either row is accepted, since the message moves down by one when another is shown
            // before it.
            EXPECT_TRUE(program.screen.rowText(22) == padded("File not found", 80)
                || program.screen.rowText(23) == padded("File not found", 80))
                << c.typed;
        }
    }
}

}
