/*
 * Passes each file operation on to files_ and, when one throws FatalError, composes a line about
 * it before the exception goes on. The operations run through noting, which calls noteFailure with
 * the name, the verb for the message and whether the operation creates a missing file. Results and
 * exceptions reach the caller unchanged.
 */
#include "platform/failure_naming_files.h"

#include <filesystem>

#include "console/fatal_error.h"

namespace platform {

namespace {

using Creates = FailureNamingFiles::Creates;

// Carries out an operation on the file name, noting a failure in files.
template<typename Operation>
auto noting(FailureNamingFiles& files, std::string const& name, std::string_view action, Creates creates,
    Operation const& operation)
{
    try {
        return operation();
    } catch (console::FatalError const& error) {
        files.noteFailure(name, action, creates, error.message);
        // Rethrown as it came, so the caller handles it as it would without the wrapper.
        throw;
    }
}

}

void FailureNamingFiles::noteFailure(std::string const& name, std::string_view action, Creates creates,
    std::string const& message)
{
    // When an operation's callback fails on another file, the inner failure is noted first and the
    // outer one leaves it in place.
    if (!firstFailure_.empty())
        return;
    std::error_code unknown;
    // symlink_status looks at the name itself, so a link whose target is missing counts as present
    // and the action's verb stays. For a missing DATEDATA.DAT, a failed ensureFile says "cannot
    // create", not "cannot open".
    bool const missing
        = creates == Creates::Yes && !std::filesystem::exists(std::filesystem::symlink_status(name, unknown));
    std::string const directory = std::filesystem::current_path(unknown).string();
    firstFailure_ = "cannot " + std::string {missing ? "create" : action} + " " + name + " in "
        + (directory.empty() ? "." : directory) + ": " + message;
}

void FailureNamingFiles::ensureFile(std::string const& name)
{
    noting(*this, name, "open", Creates::Yes, [&] { files_.ensureFile(name); });
}

std::unique_ptr<console::LineSource> FailureNamingFiles::readLines(std::string const& name)
{
    return noting(*this, name, "open", Creates::No, [&] { return files_.readLines(name); });
}

std::unique_ptr<console::LineSource> FailureNamingFiles::readLinesIfPresent(std::string const& name)
{
    return noting(*this, name, "open", Creates::No, [&] { return files_.readLinesIfPresent(name); });
}

void FailureNamingFiles::appendLines(std::string const& name, std::string_view lines)
{
    noting(*this, name, "add to", Creates::Yes, [&] { files_.appendLines(name, lines); });
}

bool FailureNamingFiles::rewriteKeepingIf(std::string const& name,
    std::function<bool(std::string_view line)> const& keep, std::function<bool()> const& confirm)
{
    // With Creates::No a missing file is still reported as "cannot rewrite", whereas rewriteLines
    // would say "cannot create".
    return noting(*this, name, "rewrite", Creates::No, [&] { return files_.rewriteKeepingIf(name, keep, confirm); });
}

bool FailureNamingFiles::rewriteLines(std::string const& name,
    std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change)
{
    return noting(*this, name, "rewrite", Creates::Yes, [&] { return files_.rewriteLines(name, change); });
}

std::string FailureNamingFiles::changeLocked(std::string const& name,
    std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change)
{
    return noting(*this, name, "change", Creates::Yes, [&] { return files_.changeLocked(name, change); });
}

void FailureNamingFiles::appendAfterReading(std::string const& name,
    std::function<std::string(console::LineSource& lines)> const& compose)
{
    noting(*this, name, "add to", Creates::Yes, [&] { files_.appendAfterReading(name, compose); });
}

}
