#include "agenda/agenda_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "appointments/appointment_file.h"
#include "appointments/stored_appointments.h"
#include "console/cp437.h"

namespace agenda {

namespace {

// The lower-case letter of a capital one among the letters code page 437
// holds (Latin, Latin-1 and Greek); any other character as it is.
char32_t lowerCase(char32_t point)
{
    bool const capital = (point >= U'A' && point <= U'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7)
        || (point >= 0x391 && point <= 0x3A9);
    return capital ? point + 0x20 : point;
}

// By byte: the byte of its lower-case letter when code page 437 has it.
std::array<unsigned char, 256> const& foldTable()
{
    static std::array<unsigned char, 256> const table = [] {
        std::array<unsigned char, 256> folded {};
        for (unsigned byte = 0; byte < 256; ++byte) {
            auto const lower
                = console::cp437ByteOf(lowerCase(console::cp437CodePoint(static_cast<unsigned char>(byte))));
            folded[byte] = lower.value_or(static_cast<unsigned char>(byte));
        }
        return folded;
    }();
    return table;
}

// The kind in words, from the erase list's label: ")     Every Monday:   "
// gives "Every Monday", ")     Single day (" gives "Single day".
std::string kindInWords(std::string_view header)
{
    std::optional<appointments::HeaderFields> const fields = appointments::readHeader(header);
    appointments::KindFacts const* const facts = fields ? appointments::kindFacts(fields->code) : nullptr;
    if (!facts)
        return "Unknown kind";
    std::string_view words = facts->label.substr(facts->label.find_first_not_of(") "));
    words = words.substr(0, words.find_last_not_of(" :(") + 1);
    return std::string {words};
}

// The first date from today on which the appointment of the header falls;
// none within the eight years that hold every month and day (29 February
// included) means none at all.
std::optional<Day> nextDate(std::string_view header, Day today)
{
    Day day = today;
    for (int step = 0; step < 8 * 366 + 1; ++step, day = nextDay(day))
        if (appointments::ListingDay {appointmentDate(day), weekdayNumber(day), appointmentDate(today)}.fallsOn(header))
            return day;
    return std::nullopt;
}

class SearchPrinter {
public:
    SearchPrinter(std::string_view text, Day today, TextSpelling const& spelling, console::TextOutput& out)
        : text_ {foldedCase(text)},
          today_ {today},
          spelling_ {spelling},
          out_ {out}
    {
    }

    // Prints the appointment when one of its lines holds the text.
    void take(appointments::StoredAppointment const& appointment)
    {
        if (std::ranges::none_of(appointment.lines,
                [&](std::string const& line) { return foldedCase(line).find(text_) != std::string::npos; }))
            return;
        if (printed_ > 0)
            out_.write("\n");
        ++printed_;
        std::optional<Day> const next = nextDate(appointment.header, today_);
        out_.write(kindInWords(appointment.header) + (next ? ", next " + dayText(*next) : ", on no date") + "\n");
        bool blank = false;
        for (std::string const& line : appointment.lines) {
            if (!line.empty() && blank)
                out_.write("\n");
            blank = line.empty();
            if (!blank) {
                spelled_.clear();
                spelling_.append(spelled_, line);
                out_.write(spelled_);
                out_.write("\n");
            }
        }
    }

    std::size_t printed() const { return printed_; }

private:
    std::string const text_;
    Day const today_;
    TextSpelling const& spelling_;
    console::TextOutput& out_;
    std::size_t printed_ = 0;
    std::string spelled_;
};

}

std::string foldedCase(std::string_view text)
{
    std::array<unsigned char, 256> const& table = foldTable();
    std::string folded {text};
    for (char& letter : folded)
        letter = static_cast<char>(table[static_cast<unsigned char>(letter)]);
    return folded;
}

std::size_t printSearch(console::Files& files, std::string_view text, Day today, TextSpelling const& spelling,
    console::TextOutput& out)
{
    auto source = files.readLinesIfPresent(appointments::appointmentFileName);
    if (!source)
        return 0;
    SearchPrinter printer {text, today, spelling, out};
    appointments::StoredAppointments stored {*source};
    while (std::optional<appointments::StoredAppointment> const appointment = stored.next())
        printer.take(*appointment);
    return printer.printed();
}

}
