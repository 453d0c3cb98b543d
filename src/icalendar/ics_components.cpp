/*
 * Cuts a byte stream into components with a small state machine. addByte joins folded physical
 * lines into content lines, endContentLine passes each finished one to readLine, and readLine
 * counts BEGIN and END to find where a component closes. Once a component is refused its lines are
 * dropped, but its depth is still counted so that reading can resume after its END. The take or
 * refuse callback runs when the depth returns to 0, and finish has to follow the last feed to
 * settle what is still open.
 */
#include "icalendar/ics_components.h"

#include <algorithm>

namespace icalendar {

namespace {

enum class LineKind { Begin, End, Other };

// Only the line's letters are raised to upper case, so name has to be given in upper case. The
// colon must follow directly: "begin:vevent" matches BEGIN, "BEGINS:x" does not.
bool startsWithName(std::string_view line, std::string_view name)
{
    return line.size() > name.size() && line[name.size()] == ':'
        && std::equal(name.begin(), name.end(), line.begin(),
            [](char a, char b) { return a == (b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b); });
}

LineKind kindOf(std::string_view line)
{
    if (startsWithName(line, "BEGIN"))
        return LineKind::Begin;
    if (startsWithName(line, "END"))
        return LineKind::End;
    return LineKind::Other;
}

bool namesCalendar(std::string_view line)
{
    std::string_view const name = line.substr(line.find(':') + 1);
    // The length is tested first because std::equal then reads as many characters from the literal
    // as name has.
    return name.size() == 9 && std::equal(name.begin(), name.end(), "VCALENDAR", [](char a, char b) {
        return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
    });
}

std::string lineText(std::uint64_t line)
{
    return "line " + std::to_string(line);
}

}

ComponentSplitter::ComponentSplitter(TakeComponent take, RefuseComponent refuse)
    : take_ {std::move(take)},
      refuse_ {std::move(refuse)}
{
}

void ComponentSplitter::feed(std::string_view bytes)
{
    for (char const byte : bytes) {
        addByte(byte);
        // Raised after the byte is handled, so offsets in messages count from 0.
        ++offset_;
    }
}

void ComponentSplitter::finish()
{
    // The last line may lack a line end and would otherwise be lost, perhaps the very END that
    // closes the component.
    endContentLine();
    if (depth_ == 0)
        return;
    if (refusal_.empty())
        refuse("no END before the end of the input");
    refuse_(componentStart_, refusal_);
    depth_ = 0;
}

void ComponentSplitter::addByte(char byte)
{
    if (byte == '\n') {
        // A CR is added like any other byte, since only the LF after it shows that it was part of
        // the line end. A CR elsewhere in the line stays.
        if (crAdded_)
            contentLine_.pop_back();
        // An empty line, CR LF alone included, ends the content line before it.
        if (physicalBytes_ == (lastWasCr_ ? 1u : 0u))
            endContentLine();
        endPhysicalLine();
        return;
    }
    ++physicalBytes_;
    lastWasCr_ = byte == '\r';
    if (atLineStart_) {
        // The continuation's first blank is dropped and nothing else: "a", CR LF and two blanks
        // before "b" unfold to "a b". After an empty line pending_ is false, so a line starting
        // with a blank begins a content line of its own.
        atLineStart_ = false;
        // A line that starts with a blank or a tab continues the one before.
        if ((byte == ' ' || byte == '\t') && pending_)
            return;
        endContentLine();
        pending_ = true;
        contentStart_ = physicalLine_;
    }
    crAdded_ = false;
    // After the first problem the rest of the content line is skipped, continuations included, so
    // it takes no more memory and the first reason is kept.
    if (!lineProblem_.empty())
        return;
    if (byte == '\0') {
        lineProblem_ = "a NUL byte at offset " + std::to_string(offset_);
        return;
    }
    if (contentLine_.size() == longestContentLine) {
        lineProblem_ = "a line longer than " + std::to_string(longestContentLine >> 20) + " MiB";
        return;
    }
    contentLine_ += byte;
    crAdded_ = byte == '\r';
}

void ComponentSplitter::endPhysicalLine()
{
    atLineStart_ = true;
    crAdded_ = false;
    lastWasCr_ = false;
    physicalBytes_ = 0;
    ++physicalLine_;
}

void ComponentSplitter::endContentLine()
{
    // A line with a problem refuses the component it is in. Outside every component it is simply
    // dropped, and in a component already refused the earlier reason stands.
    if (pending_ && !contentLine_.empty() && lineProblem_.empty())
        readLine(contentLine_, contentStart_);
    else if (pending_ && !lineProblem_.empty() && depth_ > 0 && refusal_.empty())
        refuse(lineProblem_ + " (" + lineText(contentStart_) + ")");
    pending_ = false;
    // readLine may have moved the string away; clearing gives it a known empty state again.
    contentLine_.clear();
    lineProblem_.clear();
}

void ComponentSplitter::readLine(std::string& line, std::uint64_t lineNumber)
{
    LineKind const kind = kindOf(line);
    if (depth_ == 0) {
        // With ten calendars open, a further BEGIN:VCALENDAR fails this test and falls through to
        // startComponent, which refuses it as nested too deep.
        if (kind == LineKind::Begin && namesCalendar(line) && calendars_ < deepestNesting) {
            foundBegin_ = true;
            ++calendars_;
        } else if (kind == LineKind::End && namesCalendar(line)) {
            // A stray END:VCALENDAR must not push the count below 0, which would allow deeper
            // nesting later.
            calendars_ = std::max(calendars_ - 1, 0);
        } else if (kind == LineKind::Begin) {
            startComponent(line, lineNumber);
        }
        return;
    }
    // The increment comes first in the condition so that it happens even in a refused component;
    // otherwise its inner END lines would close it too early.
    if (kind == LineKind::Begin && ++depth_ + calendars_ > deepestNesting && refusal_.empty())
        refuse("nesting deeper than " + std::to_string(deepestNesting) + " (" + lineText(lineNumber) + ")");
    // The name after END is not compared: whichever END comes closes the innermost open level.
    if (kind == LineKind::End)
        --depth_;
    if (refusal_.empty()) {
        componentBytes_ += line.size();
        // Tested before the line is stored, so the kept lines never exceed the limit.
        if (componentBytes_ > largestComponent)
            refuse("a component larger than " + std::to_string(largestComponent >> 20) + " MiB");
        else
            lines_.push_back(std::move(line));
    }
    if (depth_ > 0)
        return;
    if (refusal_.empty())
        take_(lines_, componentStart_);
    else
        refuse_(componentStart_, refusal_);
    lines_.clear();
    refusal_.clear();
}

void ComponentSplitter::startComponent(std::string& line, std::uint64_t lineNumber)
{
    foundBegin_ = true;
    depth_ = 1;
    componentStart_ = lineNumber;
    componentBytes_ = line.size();
    lines_.clear();
    if (calendars_ + depth_ > deepestNesting)
        refuse("nesting deeper than " + std::to_string(deepestNesting) + " (" + lineText(lineNumber) + ")");
    else
        lines_.push_back(std::move(line));
}

void ComponentSplitter::refuse(std::string reason)
{
    refusal_ = std::move(reason);
    // Frees the collected lines at once instead of holding them until the component's END.
    lines_ = {};
}

}
