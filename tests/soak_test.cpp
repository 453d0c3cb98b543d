// A long run of random keys with appointments added and erased along the way.
// Nothing may crash or leak, and after every change DATEDATA.DAT holds exactly
// the appointments a plain list of them says it should. A million keys take a
// while, so the soak runs only when DAYWISE_SOAK is set (the sanitizer pass of
// tools/test sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

using console::Key;

constexpr std::size_t soakKeys = 1'000'000;
constexpr std::size_t mostAppointments = 25;
constexpr char const* today = "12-22-2026";

struct Appointment {
    std::string header;
    std::vector<std::string> lines;  // the typed lines, the empty last one included
};

std::string fileForm(std::vector<Appointment> const& appointments)
{
    std::string content;
    for (auto const& appointment : appointments) {
        content += appointment.header + "\r\n";
        for (auto const& line : appointment.lines)
            content += line + "\r\n";
    }
    return content;
}

// Keys that move about, open prompts and pages, and mean nothing; never S,
// which leads to the changes this test makes itself, nor ESC, which leaves.
std::vector<Key> const wanderingKeys = [] {
    std::vector<Key> keys;
    for (char c : std::string {"NnPpBbUuDd56TtGgHhRrCc 0123456789xQ!-.\r\b"})
        keys.emplace_back(1, c);
    for (auto code : {console::ScanCode::Up, console::ScanCode::Down, console::ScanCode::F1, console::ScanCode::Home})
        keys.push_back(console::extendedKey(code));
    return keys;
}();

// Keys made up as the run goes: a burst of wandering keys, or the keys of one
// new appointment or one erase. Between them it waits until the main screen
// is back and checks the file.
class SoakKeys final : public console::KeySource {
public:
    SoakKeys(testing_support::TempDir const& dir, unsigned seed) : dir_ {dir}, random_ {seed} { }

    Key waitKey(console::Screen const& shown) override
    {
        if (given_ == soakKeys)
            throw console::InputEnded {};
        if (queue_.empty())
            plan(shown);
        ++given_;
        Key key = queue_.front();
        queue_.pop_front();
        return key;
    }

    std::size_t changes() const { return changes_; }

private:
    static bool atMainScreen(console::Screen const& shown)
    {
        std::string const bar = shown.rowText(2);
        return bar.find("SETUP-") != std::string::npos && bar.find("ESC=QUIT") != std::string::npos;
    }

    void plan(console::Screen const& shown)
    {
        if (!atMainScreen(shown)) {
            // A prompt, a page or a paused listing: Enter, O and a blank end them.
            if (++settling_ == 40)
                stop(shown, "the main screen does not come back");
            queue_.emplace_back(1, "\rO\r "[settling_ % 4]);
            return;
        }
        settling_ = 0;
        if (changed_ && dir_.read("DATEDATA.DAT") != fileForm(expected_)) {
            EXPECT_EQ(dir_.read("DATEDATA.DAT"), fileForm(expected_));
            stop(shown, "DATEDATA.DAT is not as expected after change " + std::to_string(changes_));
        }
        changed_ = false;
        std::size_t const roll = pick(10);
        if (roll == 0 && expected_.size() < mostAppointments)
            add();
        else if (roll == 1 && !expected_.empty())
            erase();
        else
            for (std::size_t i = pick(400) + 20; i > 0; --i)
                queue_.push_back(wanderingKeys[pick(wanderingKeys.size())]);
    }

    // Ends the run with the screen as it stands.
    [[noreturn]] void stop(console::Screen const& shown, std::string const& why)
    {
        std::string rows;
        for (int row = 1; row <= console::Screen::rows; ++row)
            rows += shown.rowText(row) + "\n";
        ADD_FAILURE() << why << " after " << given_ << " keys; the screen:\n" << rows;
        throw console::InputEnded {};
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t> {0, count - 1}(random_); }

    void type(std::string const& text)
    {
        for (char c : text)
            queue_.emplace_back(1, c);
        queue_.push_back("\r");
    }

    // A line of words as a reply gives it back: no blank at either end, no
    // comma, no quote, no "@" in front; up to 40 characters, stored as 35.
    std::string someLine()
    {
        static std::string const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .:-";
        std::string line;
        for (std::size_t i = pick(41); i > 0; --i)
            line += letters[pick(letters.size())];
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        while (!line.empty() && line.front() == ' ')
            line.erase(0, 1);
        return line;
    }

    static std::string twoDigits(std::size_t value)
    {
        return std::string {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    }

    void add()
    {
        Appointment appointment;
        queue_.push_back(pick(2) ? "S" : "s");
        queue_.push_back(pick(2) ? "N" : "n");
        std::string const kinds = "WDNES";
        char const kind = kinds[pick(kinds.size())];
        queue_.emplace_back(1, pick(2) ? kind : static_cast<char>(kind - 'A' + 'a'));
        if (kind == 'S') {
            std::string const month = twoDigits(pick(12) + 1);
            std::string const day = twoDigits(pick(28) + 1);
            type(month);
            type(day);
            appointment.header = "@" + month + "-" + day + "-" + std::string {today}.substr(6) + ":";
        } else {
            char kindChar = std::string {"?789"}[std::string {"WDNE"}.find(kind)];
            if (kind == 'W') {
                kindChar = static_cast<char>('0' + pick(7));
                queue_.emplace_back(1, kindChar);
            }
            appointment.header = std::string {"@"} + today + kindChar;
        }
        for (std::size_t i = pick(4); i > 0; --i) {
            std::string line = someLine();
            if (line.empty())
                break;
            type(line);
            appointment.lines.push_back(line.substr(0, 35));
        }
        type("");
        appointment.lines.emplace_back();
        expected_.push_back(appointment);
        changed_ = true;
        ++changes_;
    }

    // Erases one appointment, sometimes two in the same visit, and sometimes
    // first answers with a number that names none (a number above the count
    // would end the erase instead).
    void erase()
    {
        queue_.push_back("S");
        queue_.push_back(pick(2) ? "E" : "e");
        if (pick(4) == 0)
            type(pick(2) ? "-1" : "0.5");
        for (std::size_t i = 1 + pick(2); i > 0 && !expected_.empty(); --i) {
            std::size_t const number = pick(expected_.size()) + 1;
            type(std::to_string(number));
            expected_.erase(expected_.begin() + static_cast<long>(number - 1));
        }
        type("0");
        changed_ = true;
        ++changes_;
    }

    testing_support::TempDir const& dir_;
    std::mt19937 random_;
    std::deque<Key> queue_;
    std::vector<Appointment> expected_;
    std::size_t given_ = 0;
    std::size_t settling_ = 0;
    std::size_t changes_ = 0;
    bool changed_ = false;
};

}

TEST(Soak, AMillionRandomKeysWithAppointmentsAddedAndErasedLoseNothing)
{
    if (!std::getenv("DAYWISE_SOAK"))
        GTEST_SKIP() << "set DAYWISE_SOAK to run the soak";
    testing_support::ProgramRun program {today};
    SoakKeys keys {program.dir, 20261222};
    session::Session session {{program.screen, keys, program.clock, program.files, program.programs}};
    session::Outcome const outcome = session::run(session);
    EXPECT_EQ(outcome.status, 0) << program.screen.rowText(2);
    EXPECT_GT(keys.changes(), 100u);
}
