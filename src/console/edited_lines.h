#pragma once
#include <optional>
#include <string_view>

#include "console/files.h"

namespace console {

// The lines of a small text file that may have been edited by hand elsewhere,
// as the editor meant them: a UTF-8 byte order mark before the first line is
// passed over, and a CR alone ends a line as CR LF and LF do.
class EditedLines {
public:
    explicit EditedLines(LineSource& source) : source_ {source} { }

    // nullopt once the file is used up. The view stays valid until the next call.
    std::optional<std::string_view> next();

private:
    LineSource& source_;
    // What follows a lone CR in the line last read from the source.
    std::optional<std::string_view> rest_;
    bool first_ = true;
};

// True for a line of nothing but blanks and tabs.
bool isBlankLine(std::string_view line);

}
