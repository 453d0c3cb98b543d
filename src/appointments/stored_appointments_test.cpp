/*
 * Runs the reader over file contents held in memory and flattens each appointment into one string,
 * so that a case compares as a plain list.
 */
#include "appointments/stored_appointments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each appointment of the content as its header, then its lines after "|".
std::vector<std::string> appointmentsOf(std::string const& content)
{
    console::LineSource source {std::make_unique<console::MemoryBytes>(content)};
    appointments::StoredAppointments stored {source};
    std::vector<std::string> found;
    while (std::optional<appointments::StoredAppointment> const appointment = stored.next()) {
        std::string text = appointment->header;
        // An empty text line still adds its bar: @12-05-19942|club| stands for two lines, club and
        // an empty one.
        for (std::string const& line : appointment->lines)
            text += "|" + line;
        found.push_back(text);
    }
    return found;
}

}

TEST(StoredAppointments, AHeaderOpensAnAppointmentThatHoldsTheLinesUpToTheNext)
{
    struct Case {
        char const* what;
        std::string content;
        std::vector<std::string> appointments;
    };
    // The cases cover both ends of a file and the header test itself: @ alone opens an
    // appointment, a blank before it makes the line text, and @1 straight before @2 yields an
    // appointment without lines.
    Case const cases[] {
        {"an empty file holds none", "", {}},
        {"lines before the first header belong to none", "stray\r\n\r\n@12-05-19942\r\nclub\r\n\r\n",
            {"@12-05-19942|club|"}},
        {"a header straight after another", "@1\r\n@2\r\nsecond\r\n", {"@1", "@2|second"}},
        {"the last line without a line end", "@12-22-2026:\nparty", {"@12-22-2026:|party"}},
        {"a header of no kind is an appointment too", "@\r\nnot one\r\n", {"@|not one"}},
        {"a line starting with a blank and @ is a text line", "@1\r\n @home\r\n", {"@1| @home"}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(appointmentsOf(c.content), c.appointments) << c.what;
}
