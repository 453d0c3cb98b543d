#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

    // Passes over lines to the next one whose first byte is `first` (no CR or
    // LF) and gives it, as nextLine would, together with the further lines
    // beginning with `first` that the source holds at hand, in file order;
    // none once the file is used up. The lines between are not split, which
    // is what makes a scan for header lines fast. They stay valid until the
    // next line is read, which comes after the last of them, or after the one
    // named to readOnAfter.
    virtual std::span<std::string_view const> nextLinesStartingWith(char first) = 0;
    // Makes the next line read the one after `line`, one of those the last
    // nextLinesStartingWith gave.
    virtual void readOnAfter(std::string_view line) = 0;
};

// Whether a change of a small file first keeps the old content whole beside
// it, as NAME.BAK or, when that name is taken, as the first free one of
// NAME.BAK.2, NAME.BAK.3, ..., so a copy kept earlier is never overwritten.
enum class KeepOld { No, Yes };

// What a change of a small file does when the file may not be written (its
// mode, a read-only directory or file system): Fail ends with "Permission
// denied"; Leave keeps the file as it is and writes nothing, no copy either,
// for a change that only writes again what was read, in the form daywise
// writes, as a load does.
enum class IfUnwritable { Fail, Leave };

// What a small file becomes.
struct SmallFileChange {
    std::string content;
    KeepOld keepOld = KeepOld::No;
    IfUnwritable ifUnwritable = IfUnwritable::Fail;
};

// The three data files of the current directory. Every operation is one whole
// pass over one file; a failure throws FatalError with the system's message.
class Files {
public:
    virtual ~Files() = default;

    // A missing file is created empty; an existing one is left untouched.
    virtual void ensureFile(std::string const& name) = 0;

    virtual std::unique_ptr<LineSource> readLines(std::string const& name) = 0;
    // As readLines, but nullptr for a file that does not exist.
    virtual std::unique_ptr<LineSource> readLinesIfPresent(std::string const& name) = 0;

    // Adds whole lines (each already ending in CR LF) at the end, all or none:
    // whatever stops the program, the file holds its old content or the whole
    // new one. A last line without a line end gets one first, so nothing joins
    // it.
    virtual void appendLines(std::string const& name, std::string_view lines) = 0;

    // Rewrites the file atomically with the lines for which keep answers true,
    // each written back byte for byte with the line end it had; streams, so
    // memory does not grow with the file or its lines. keep sees the lines in
    // file order, as readLines gives them. Once keep has seen every line,
    // confirm tells whether the rewrite goes ahead; when it answers false the
    // file stays as it is, untouched. The lock is held from the first line
    // read to the end, so what keep saw is what the file holds. Returns
    // confirm's answer.
    virtual bool rewriteKeepingIf(std::string const& name, std::function<bool(std::string_view line)> const& keep,
        std::function<bool()> const& confirm)
        = 0;

    // Changes a small file under an exclusive lock, created empty when it is
    // missing: change reads what the file holds at that moment and gives what
    // it becomes, or nullopt to leave it. The new content replaces the old
    // atomically before the lock goes, and only when its bytes differ, so a
    // file that stays the same is never written (a read-only one can still be
    // read). Returns the name the old content was kept under (KeepOld::Yes
    // and the file replaced), or the empty text when no copy was kept.
    virtual std::string changeLocked(std::string const& name,
        std::function<std::optional<SmallFileChange>(LineSource& current)> const& change)
        = 0;

    // Under the lock an append holds, hands the file's lines to compose, then
    // adds the lines it answers as appendLines does, all or none; a missing
    // file is created. So what is added can depend on what
    // the file holds, with no other append or rewrite in between.
    virtual void appendAfterReading(std::string const& name,
        std::function<std::string(LineSource& lines)> const& compose)
        = 0;
};

}
