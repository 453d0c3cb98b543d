#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/files.h"

namespace platform {

// The changes of a file of lines that may grow large (the appointments):
// lines added at its end, and lines left out. Each holds the file's lock for
// the whole change and writes the file anew through a ReplacementFile, so
// whatever stops the program, readers and a later start find the old content
// or the whole new one.

// Under the lock, hands the file's lines to compose and adds the lines it
// answers (each ending in its line end) at the end of the file, after a line
// end when the last line has none; a missing file is created.
void appendComposedLines(std::string const& path,
    std::function<std::string(console::LineSource& lines)> const& compose);

// Under the lock, hands the file's lines to change and writes the file anew
// as Files::rewriteLines tells; a missing file is created. Gives whether it
// was written.
bool rewriteComposedLines(std::string const& path,
    std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change);

// Replaces the file by the lines keep answers true for, each byte for byte
// as it stood, once confirm agrees; gives confirm's answer.
bool rewriteKeepingLines(std::string const& path, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm);

}
