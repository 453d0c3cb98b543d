/*
 * Turns the names of data files into paths in one directory and passes each operation on to the
 * functions that read or change a file. Reads open the file directly and hand its descriptor to a
 * line source. Changes go by path, with the caller's callback deciding the new content, so the
 * opening is left to the function called.
 */
#include "platform/posix_files.h"

#include <cerrno>
#include <string>

#include <fcntl.h>

#include "platform/failure_message.h"
#include "platform/line_file_changes.h"
#include "platform/descriptor_bytes.h"
#include "platform/regular_file.h"
#include "platform/small_file_change.h"
#include "platform/temporary_names.h"

namespace platform {

PosixFiles::PosixFiles(std::filesystem::path directory) : directory_ {std::move(directory)}
{
}

// An absolute name would replace directory_ altogether, as the / of std::filesystem::path does.
std::string PosixFiles::pathOf(std::string const& name) const
{
    return (directory_ / name).string();
}

void PosixFiles::ensureFile(std::string const& name)
{
    std::string const path = pathOf(name);
    // An existing file needs no access rights, so a read-only calendar can be
    // browsed; only a missing one is created.
    FileDescriptor file = openRegularFile(path, O_PATH);
    // There is no O_TRUNC, so a file another program creates between the two opens keeps its
    // content.
    if (!file.valid() && errno == ENOENT)
        file = openRegularFile(path, O_WRONLY | O_CREAT);
    if (!file.valid())
        failWithErrno();
    removeLeftoverTemporaries(path);
}

std::unique_ptr<console::LineSource> PosixFiles::readLines(std::string const& name)
{
    return std::make_unique<console::LineSource>(linesOf(openRegularFileOrFail(pathOf(name), O_RDONLY)));
}

std::unique_ptr<console::LineSource> PosixFiles::readLinesIfPresent(std::string const& name)
{
    FileDescriptor file = openRegularFile(pathOf(name), O_RDONLY);
    if (!file.valid()) {
        // errno is still that of the open, so nothing that may change it can come between. Only a
        // missing file gives nullptr; one that may not be read throws.
        if (errno == ENOENT)
            return nullptr;
        failWithErrno();
    }
    return std::make_unique<console::LineSource>(linesOf(std::move(file)));
}

void PosixFiles::appendLines(std::string const& name, std::string_view lines)
{
    // The lines do not depend on what the file holds, so the source is ignored.
    appendComposedLines(pathOf(name), [&](console::LineSource&) { return std::string {lines}; });
}

void PosixFiles::appendAfterReading(std::string const& name,
    std::function<std::string(console::LineSource& lines)> const& compose)
{
    appendComposedLines(pathOf(name), compose);
}

bool PosixFiles::rewriteKeepingIf(std::string const& name, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm)
{
    return rewriteKeepingLines(pathOf(name), keep, confirm);
}

bool PosixFiles::rewriteLines(std::string const& name,
    std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change)
{
    return rewriteComposedLines(pathOf(name), change);
}

std::string PosixFiles::changeLocked(std::string const& name,
    std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change)
{
    return changeSmallFile(pathOf(name), change);
}

}
