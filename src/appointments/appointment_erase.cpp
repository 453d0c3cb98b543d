#include "appointments/appointment_erase.h"

#include <optional>
#include <string>

#include "appointments/appointment_file.h"
#include "appointments/appointment_lines.h"
#include "appointments/erase_rules.h"
#include "console/number_text.h"
#include "console/prompt.h"

namespace appointments {

using console::LineEnd;

namespace {

constexpr std::string_view question = "          NUMBER OF APPOINTMENT TO DELETE (0 = NONE/RETURN)";
constexpr std::string_view continuePrompt = "                        PRESS  C  TO CONTINUE LISTINGS";
// Above the question when the chosen appointment was no longer the one listed.
constexpr std::string_view listChangedNotice = "The list changed; nothing was erased";

// The first page holds 35 rows and every later one 36.
constexpr int rowsPerPage = 36;

void printEmptyLines(console::Screen& screen, int count)
{
    for (int i = 0; i < count; ++i)
        screen.printText("", LineEnd::Yes);
}

// Prints the list a page at a time.
class ListPrinter {
public:
    explicit ListPrinter(console::Console& console) : console_ {console} { }

    // Each header opens a row; the line after it ends that row, or, when it is
    // another header or there is none, the row ends after its label.
    void take(std::string_view line)
    {
        if (lines_.take(line).opensAppointment) {
            if (rowOpen_)
                endRow({});
            beginRow(line);
        } else if (rowOpen_) {
            endRow(line);
        }
    }

    void finish()
    {
        if (rowOpen_)
            endRow({});
    }

private:
    void beginRow(std::string_view header)
    {
        console::Screen& screen = console_.screen;
        ++pageRows_;
        screen.printText("      (", LineEnd::No);
        screen.printNumber(static_cast<float>(lines_.count()), LineEnd::No);
        screen.printText(kindLabel(header), LineEnd::No);
        rowOpen_ = true;
    }

    // A line longer than the rest of the row is cut there, so that every
    // appointment keeps to one row.
    void endRow(std::string_view firstLine)
    {
        console::Screen& screen = console_.screen;
        int const room = console::Screen::columns - screen.cursorColumn() + 1;
        screen.printText(firstLine.substr(0, static_cast<std::size_t>(room)), LineEnd::Yes);
        rowOpen_ = false;
        if (pageRows_ == rowsPerPage)
            pause();
    }

    void pause()
    {
        console::Screen& screen = console_.screen;
        pageRows_ = 0;
        printEmptyLines(screen, 1);
        screen.printText(continuePrompt, LineEnd::Yes);
        for (console::Key key = console_.waitKey(); !console::isKey(key, "Cc"); key = console_.waitKey()) { }
        screen.clear();
        printEmptyLines(screen, 2);
    }

    console::Console& console_;
    AppointmentLines lines_;
    int pageRows_ = 1;
    bool rowOpen_ = false;
};

// Lists the file as it stands and gives the fingerprints of the appointments
// listed.
ListedAppointments listAppointments(console::Console& console)
{
    console.screen.clear();
    printEmptyLines(console.screen, 2);
    ListPrinter printer {console};
    ListedAppointments listed;
    auto lines = console.files.readLines(appointmentFileName);
    while (std::optional<std::string_view> line = lines->nextLine()) {
        printer.take(*line);
        listed.take(*line);
    }
    printer.finish();
    return listed;
}

// Removes the appointment at that number, under the file's lock, only when
// its lines are still those listed there; false, with nothing changed, when
// another program has changed the file since.
bool eraseAsListed(console::Console& console, ListedAppointments const& listed, std::size_t number)
{
    AppointmentRemoval removal {static_cast<float>(number)};
    return console.files.rewriteKeepingIf(
        appointmentFileName, [&](std::string_view line) { return removal.keeps(line); },
        [&] { return removal.removedFingerprint() == listed.fingerprintOf(number); });
}

}

void eraseAppointments(console::Console& console)
{
    for (bool changed = false;;) {
        ListedAppointments const listed = listAppointments(console);
        printEmptyLines(console.screen, changed ? 1 : 2);
        if (changed)
            console.screen.printText(listChangedNotice, LineEnd::Yes);
        float const chosen = console::promptNumber(console, question);
        if (chosen == 0 || chosen > static_cast<float>(listed.count()))
            break;
        // A negative or fractional number names no appointment: the list is
        // shown again.
        changed = console::isWhole(chosen) && chosen > 0
            && !eraseAsListed(console, listed, static_cast<std::size_t>(chosen));
    }
    console.screen.clear();
}

}
