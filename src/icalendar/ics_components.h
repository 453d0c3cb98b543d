#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace icalendar {

// The bounds of what an import reads, so that no input, however large or
// odd, makes it hold more than one component at a time.
// An unfolded content line longer than this is refused.
inline constexpr std::size_t longestContentLine = std::size_t {1} << 20;
// A component whose lines, unfolded, hold more bytes than this is refused.
inline constexpr std::size_t largestComponent = std::size_t {8} << 20;
// Components nested deeper than this, the VCALENDARs around them counted,
// are refused: a VALARM in a VEVENT in a VCALENDAR is 3 deep.
inline constexpr int deepestNesting = 10;

// Cuts an iCalendar text, fed in pieces of any size, into its components:
// each VEVENT, VTODO, VTIMEZONE and any other component with all it holds,
// as its unfolded content lines from BEGIN to END. VCALENDAR is no component
// here but what holds them: every VCALENDAR of the text is read, one nested
// in another included, and a component outside any VCALENDAR as well. Lines
// outside every component are passed over. Only the component being read is
// kept, so memory stays within largestComponent whatever the input.
class ComponentSplitter {
public:
    // A whole component, and the input line its BEGIN is on, counting from 1.
    // The lines may be taken.
    using TakeComponent = std::function<void(std::vector<std::string>& lines, std::uint64_t line)>;
    // A component that cannot be read, the line its BEGIN is on and why.
    using RefuseComponent = std::function<void(std::uint64_t line, std::string const& reason)>;

    ComponentSplitter(TakeComponent take, RefuseComponent refuse);

    void feed(std::string_view bytes);
    // After the last piece.
    void finish();
    // Whether any BEGIN was read: a text without one is no iCalendar.
    bool foundBegin() const { return foundBegin_; }

private:
    void addByte(char byte);
    void endPhysicalLine();
    void endContentLine();
    void readLine(std::string& line, std::uint64_t lineNumber);
    void startComponent(std::string& line, std::uint64_t lineNumber);
    void refuse(std::string reason);

    TakeComponent take_;
    RefuseComponent refuse_;
    // Bytes fed so far, and the number of the physical line being read.
    std::uint64_t offset_ = 0;
    std::uint64_t physicalLine_ = 1;
    bool atLineStart_ = true;
    // Bytes of the physical line so far, and whether the last was a CR.
    std::size_t physicalBytes_ = 0;
    bool lastWasCr_ = false;
    // The content line being unfolded, the physical line it starts on, and
    // what is wrong with it; empty when nothing is.
    std::string contentLine_;
    std::uint64_t contentStart_ = 0;
    bool pending_ = false;
    std::string lineProblem_;
    // The CR just added may be the first half of a CR LF line end.
    bool crAdded_ = false;
    // VCALENDARs around the component, and how deep in it reading is: 0
    // outside every component.
    int calendars_ = 0;
    int depth_ = 0;
    std::vector<std::string> lines_;
    std::size_t componentBytes_ = 0;
    std::uint64_t componentStart_ = 0;
    // Why the component being read is refused; its lines are no longer kept.
    std::string refusal_;
    bool foundBegin_ = false;
};

}
