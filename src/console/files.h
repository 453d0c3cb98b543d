#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Reads a text file line by line from its start without holding it whole.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end (CR LF, or in a file edited
    // elsewhere a bare LF or a bare CR); nullopt once the file is used up. A
    // UTF-8 byte order mark at the start of the file is no part of the first
    // line. A line of more than 16 KiB, possible only in a file edited or
    // damaged elsewhere, gives its first 16 KiB. The view stays valid until
    // the next call.
    virtual std::optional<std::string_view> nextLine() = 0;

    // The next line whose first byte is `first` (no CR or LF), as nextLine
    // would give it, passing over the lines between; nullopt once the file is
    // used up.
    virtual std::optional<std::string_view> nextLineStartingWith(char first) = 0;
};

// The three data files of the current directory. Every operation is one whole
// pass over one file; a failure throws FatalError with the system's message.
class Files {
public:
    virtual ~Files() = default;

    // A missing file is created empty; an existing one is left untouched.
    virtual void ensureFile(std::string const& name) = 0;

    virtual std::unique_ptr<LineSource> readLines(std::string const& name) = 0;

    // The whole content of a small file; the empty text when it is missing.
    virtual std::string readWhole(std::string const& name) = 0;

    // Replaces the content atomically: readers and a crash see the old file or
    // the new one, never a mixture.
    virtual void replaceWhole(std::string const& name, std::string_view content) = 0;

    // Adds whole lines (each already ending in CR LF) in one write. A last line
    // without a line end gets one first, so nothing joins it.
    virtual void appendLines(std::string const& name, std::string_view lines) = 0;

    // Rewrites the file atomically with the lines for which keep answers true,
    // each written back byte for byte with the line end it had; streams, so
    // memory does not grow with the file or its lines. keep sees the lines in
    // file order, as readLines gives them.
    virtual void rewriteKeeping(std::string const& name,
        std::function<bool(std::string_view line)> const& keep)
        = 0;
};

}
