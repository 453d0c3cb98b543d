#include "appointments/appointment_erase.h"

#include <optional>
#include <string>

#include "appointments/appointment_file.h"
#include "appointments/erase_rules.h"
#include "console/prompt.h"

namespace appointments {

using console::LineEnd;

namespace {

constexpr std::string_view question = "          NUMBER OF APPOINTMENT TO DELETE (0 = NONE/RETURN)";
constexpr std::string_view continuePrompt = "                        PRESS  C  TO CONTINUE LISTINGS";

// The first page holds 35 rows and every later one 36.
constexpr int rowsPerPage = 36;

void printEmptyLines(console::Screen& screen, int count)
{
    for (int i = 0; i < count; ++i)
        screen.printText("", LineEnd::Yes);
}

// Prints the list a page at a time and gives the count of appointments listed.
class ListPrinter {
public:
    explicit ListPrinter(console::Console& console) : console_ {console} { }

    // Each header opens a row; the line after it ends that row, or, when it is
    // another header or there is none, the row ends after its label.
    void take(std::string_view line)
    {
        if (isHeaderLine(line)) {
            if (rowOpen_)
                endRow({});
            beginRow(line);
        } else if (rowOpen_) {
            endRow(line);
        }
    }

    int finish()
    {
        if (rowOpen_)
            endRow({});
        return listed_;
    }

private:
    void beginRow(std::string_view header)
    {
        console::Screen& screen = console_.screen;
        ++listed_;
        ++pageRows_;
        screen.printText("      (", LineEnd::No);
        screen.printNumber(static_cast<float>(listed_), LineEnd::No);
        screen.printText(kindLabel(header), LineEnd::No);
        rowOpen_ = true;
    }

    // A line longer than the rest of the row is cut there, so that every
    // appointment keeps to one row.
    void endRow(std::string_view firstLine)
    {
        console::Screen& screen = console_.screen;
        auto const room = static_cast<std::size_t>(console::Screen::columns - screen.cursorColumn() + 1);
        screen.printText(firstLine.substr(0, room), LineEnd::Yes);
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
    int listed_ = 0;
    int pageRows_ = 1;
    bool rowOpen_ = false;
};

// Lists the file as it stands and gives the count of appointments.
int listAppointments(console::Console& console)
{
    console.screen.clear();
    printEmptyLines(console.screen, 2);
    ListPrinter printer {console};
    auto lines = console.files.readLines(appointmentFileName);
    while (std::optional<std::string_view> line = lines->nextLine())
        printer.take(*line);
    return printer.finish();
}

}

void eraseAppointments(console::Console& console)
{
    for (;;) {
        int const count = listAppointments(console);
        printEmptyLines(console.screen, 2);
        float const chosen = console::promptNumber(console, question);
        if (chosen == 0 || chosen > static_cast<float>(count))
            break;
        AppointmentRemoval removal {chosen};
        console.files.rewriteKeeping(appointmentFileName, [&](std::string_view line) { return removal.keeps(line); });
    }
    console.screen.clear();
}

}
