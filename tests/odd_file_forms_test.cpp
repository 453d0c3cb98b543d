// DATEDATA.DAT as other editors leave it: a UTF-8 byte order mark before the
// first header, or a bare CR after every line. Every appointment is shown by
// the panel, the erase list, the agenda and the export, and an erase writes
// every kept byte back as it stood.
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"
#include "support/program_run.h"

using testing_support::ProgramRun;

namespace {

struct Form {
    char const* what;
    std::string start;  // the bytes before the first header
    std::string end;    // the line end
};

Form const forms[] {
    {"byte order mark", "\xEF\xBB\xBF", "\r\n"},
    {"bare CR", "", "\r"},
};

// Three Tuesday appointments in the form's line ends; 22 December 2026 is a Tuesday.
std::string appointment(Form const& form, std::string const& text)
{
    return "@12-05-19942" + form.end + text + form.end + form.end;
}

std::string threeAppointments(Form const& form)
{
    return form.start + appointment(form, "Dentist") + appointment(form, "Choir") + appointment(form, "Gym");
}

std::string trimmed(std::string text)
{
    return text.erase(text.find_last_not_of(' ') + 1);
}

}

TEST(OddFileForms, ThePanelAndTheEraseListShowEveryAppointment)
{
    for (Form const& form : forms) {
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", threeAppointments(form));
        program.run("");
        EXPECT_EQ(trimmed(program.text(12, 43, 80)), "Dentist") << form.what;
        EXPECT_EQ(trimmed(program.text(14, 43, 80)), "Choir") << form.what;
        EXPECT_EQ(trimmed(program.text(16, 43, 80)), "Gym") << form.what;
        program.run("SE");
        EXPECT_EQ(trimmed(program.row(3)), "      ( 1 )     Every Tuesday:         Dentist") << form.what;
        EXPECT_EQ(trimmed(program.row(5)), "      ( 3 )     Every Tuesday:         Gym") << form.what;
        EXPECT_EQ(trimmed(program.row(6)), "") << form.what;
    }
}

TEST(OddFileForms, AnEraseRemovesOneAppointmentAndKeepsEveryOtherByte)
{
    for (Form const& form : forms) {
        for (auto const& [keys, kept] : {std::pair {"SE1\r0\r", appointment(form, "Choir") + appointment(form, "Gym")},
                 {"SE2\r0\r", appointment(form, "Dentist") + appointment(form, "Gym")}}) {
            ProgramRun program;
            program.dir.write("DATEDATA.DAT", threeAppointments(form));
            program.run(keys);
            EXPECT_EQ(program.dir.read("DATEDATA.DAT"), form.start + kept) << form.what << ", " << keys;
        }
    }
}

TEST(OddFileForms, TheAgendaAndTheExportShowTheFirstAppointment)
{
    for (Form const& form : forms) {
        testing_support::TempDir dir;
        dir.write("DATEDATA.DAT", threeAppointments(form));
        auto const agenda = testing_support::runProgram(
            {DAYWISE_BINARY, "-C", dir.path().string(), "--agenda", "--date", "12-22-2026"}, dir.path());
        EXPECT_EQ(agenda.status, 0) << form.what << agenda.errors;
        EXPECT_EQ(agenda.output, "Tuesday, December 22, 2026\nDentist\n\nChoir\n\nGym\n\n") << form.what;
        auto const calendar
            = testing_support::runProgram({DAYWISE_BINARY, "-C", dir.path().string(), "--ics"}, dir.path());
        EXPECT_NE(calendar.output.find("SUMMARY:Dentist"), std::string::npos) << form.what;
        EXPECT_NE(calendar.output.find("SUMMARY:Gym"), std::string::npos) << form.what;
    }
}
