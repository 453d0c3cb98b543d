#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_source.h"

namespace console {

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

// A change of a file of lines worked out from what it holds: the runs of its
// bytes to leave out, in file order, each from the first byte of a line to the
// first byte after the line end of a later one (UINT64_MAX: the end of the
// file), and the lines to add at its end, each ending in its line end.
struct LinesRewrite {
    struct Dropped {
        std::uint64_t begin;
        std::uint64_t end;
    };
    std::vector<Dropped> dropped;
    std::string added;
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

    // Under the lock, hands the file's lines to change, which finds where they
    // stand through LineSource::offsetOf; unless it answers nullopt, rewrites
    // the file atomically before the lock goes: every byte outside the dropped
    // runs as it stood, then the added lines, after a line end when the kept
    // bytes end without one. Streams as rewriteKeepingIf does; a missing file
    // is created. Returns whether the file was rewritten.
    virtual bool rewriteLines(std::string const& name,
        std::function<std::optional<LinesRewrite>(LineSource& lines)> const& change)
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
