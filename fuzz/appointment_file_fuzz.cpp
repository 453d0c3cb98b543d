// DATEDATA.DAT as any bytes at all, read by the day panel through the real
// file reader: the panel must show exactly the text lines of the appointments
// that fall on the date, cut to the panel's width, and touch nothing outside
// the panel.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "appointments/day_panel.h"
#include "platform/posix_files.h"
#include "support/fixed_clock.h"
#include "support/refusing_programs.h"
#include "support/scratch_dir.h"

namespace {

// Answers every paging prompt with C, so the listing always runs to the end.
class ContinueKeys final : public console::KeySource {
public:
    console::Key waitKey(console::Screen const&) override { return "C"; }
};

// The text lines the panel lists, read the plain way: the whole content split
// at LF, CR LF or a lone CR, a byte order mark at the start passed over.
std::vector<std::string> listedLines(std::string const& content, appointments::PanelDate const& date)
{
    std::vector<std::string> listed;
    bool listing = false;
    std::size_t start = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        else if (content[end] == '\r' && next < content.size() && content[next] == '\n')
            ++next;
        std::string const line = content.substr(start, end - start);
        start = next;
        if (appointments::isHeaderLine(line))
            listing = appointments::ListingDay {date.shown, date.shownWeekday, date.today}.fallsOn(line);
        else if (listing)
            listed.push_back(line);
    }
    return listed;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    FuzzedDataProvider data {bytes, size};
    appointments::PanelDate date {};
    date.shown = {data.ConsumeIntegralInRange(1901, 2099), data.ConsumeIntegralInRange(1, 12),
        data.ConsumeIntegralInRange(1, 31)};
    date.shownWeekday = data.ConsumeIntegralInRange(0, 6);
    date.today = data.ConsumeBool() ? date.shown : appointments::Date {2026, 12, 22};
    std::string const content = data.ConsumeRemainingBytesAsString();

    testing_support::ScratchDir const& dir = testing_support::ScratchDir::instance();
    dir.write(appointments::appointmentFileName, content);
    platform::PosixFiles files {dir.path()};
    console::Screen screen;
    ContinueKeys keys;
    testing_support::FixedClock clock {"12-22-2026"};
    testing_support::RefusingPrograms programs;
    console::Console io {screen, keys, clock, files, programs};
    appointments::clearPanel(screen);
    appointments::PanelListing const listing = appointments::listDayAppointments(io, date, colours::defaultColorSlots);
    check(!listing.key);

    std::vector<std::string> const listed = listedLines(content, date);
    std::size_t shown = listed.size() % 30;
    check(static_cast<std::size_t>(listing.lineCount) == shown);
    std::size_t const first = listed.size() - shown;
    for (int row = 1; row <= 43; ++row) {
        std::string expected(80, ' ');
        std::size_t const index = first + static_cast<std::size_t>(row - 12);
        if (row >= 12 && row < 12 + static_cast<int>(shown)) {
            std::string const text = listed[index].substr(0, 37);
            expected.replace(42, text.size(), text);
        }
        if (screen.rowText(row) != expected) {
            std::fprintf(stderr, "row %d shows\n[%s]\ninstead of\n[%s]\n", row, screen.rowText(row).c_str(),
                expected.c_str());
            std::abort();
        }
    }
    return 0;
}
