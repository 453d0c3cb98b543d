/*
 * Checks the three parts an erase relies on: the labels of the list, the choice of lines to drop
 * and the fingerprints by which an appointment is recognised. The last two are fed small files
 * line by line, with a stray line in front to show that it belongs to no appointment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appointments/erase_rules.h"

TEST(EraseRules, KindLabels)
{
    struct Case {
        char const* header;
        std::string label;
    };
    // The unlabelled rows lie just outside what is accepted: ';' gives code 11 and '/' gives -1,
    // on either side of 0 ... 10, while "@07-4-1994:" has 11 characters, one too few for a kind.
    Case const cases[] {
        {"@12-05-19940", ")     Every Sunday:  " + std::string(8, ' ')},
        {"@12-05-19943", ")     Every Wednesday:  " + std::string(5, ' ')},
        {"@12-05-19946", ")     Every Saturday:  " + std::string(6, ' ')},
        {"@12-05-19947", ")     Every Weekday:         "},
        {"@12-05-19948", ")     Each Weekend day:      "},
        {"@12-05-19949", ")     Each day until done:   "},
        {"@07-04-1994:", ")     Single day (07-04):    "},
        {"@12-05-1994;", ""},
        {"@12-05-1994/", ""},
        {"@07-4-1994:", ""},
        {"@", ""},
    };
    for (Case const& c : cases) {
        std::string const label = appointments::kindLabel(c.header);
        EXPECT_EQ(label, c.label) << c.header;
        // A header without a label gives an empty string, so the width of 29 is asked only of the
        // others.
        if (!label.empty()) {
            EXPECT_EQ(label.size(), 29u) << c.header;
        }
    }
}

TEST(EraseRules, RemovalDropsExactlyTheChosenAppointment)
{
    // Lines before the first header, a header straight after another and a
    // header as the last line: each header still counts as one appointment.
    std::vector<std::string> const file {"stray", "@12-05-19941", "a", "", "@12-05-19942", "@12-05-19943", "c", "c2",
        "", "@12-05-19944"};
    struct Case {
        float chosen;
        char const* kept;  // one letter per line of the file: k kept, - dropped
    };
    // Number 1 drops its header, "a" and the empty line, stopping at the next header; 2 and 4 are
    // headers alone. Number 0 must still keep "stray", which is counted under 0, and 1.5 must not
    // be rounded to a neighbour.
    Case const cases[] {
        {1, "k---kkkkkk"},
        {2, "kkkk-kkkkk"},
        {3, "kkkkk----k"},
        {4, "kkkkkkkkk-"},
        {0, "kkkkkkkkkk"},
        {5, "kkkkkkkkkk"},
        {1.5f, "kkkkkkkkkk"},
        {-1, "kkkkkkkkkk"},
    };
    for (Case const& c : cases) {
        // The removal counts headers as it goes, so each case needs a fresh one, given every line
        // from the start.
        appointments::AppointmentRemoval removal {c.chosen};
        std::string kept;
        for (std::string const& line : file)
            kept += removal.keeps(line) ? 'k' : '-';
        EXPECT_EQ(kept, c.kept) << "number " << c.chosen;
    }
}

TEST(EraseRules, ListedFingerprintsTakeEachAppointmentsHeaderAndTextLines)
{
    appointments::ListedAppointments listed;
    for (char const* line : {"stray", "@12-05-19941", "a", "", "@12-05-19942", "@12-05-19943", "c"})
        listed.take(line);
    // A wrong count ends the test here, because fingerprintOf indexes without a range check.
    ASSERT_EQ(listed.count(), 3u);
    // Hashes the expected lines directly, apart from the splitting under test.
    auto const fingerprintOf = [](std::initializer_list<std::string_view> lines) {
        appointments::LinesFingerprint fingerprint;
        for (std::string_view const line : lines)
            fingerprint.add(line);
        return fingerprint.value();
    };
    // The empty line is part of the appointment and adds its line end to the fingerprint; "stray"
    // is in none of the three.
    EXPECT_EQ(listed.fingerprintOf(1), fingerprintOf({"@12-05-19941", "a", ""}));
    EXPECT_EQ(listed.fingerprintOf(2), fingerprintOf({"@12-05-19942"}));
    EXPECT_EQ(listed.fingerprintOf(3), fingerprintOf({"@12-05-19943", "c"}));
    // FNV-1a of "a" and a line end: the value must not change between runs
    // or builds.
    EXPECT_EQ(fingerprintOf({"a"}), 0x089BDC07B544E7B2u);
}
