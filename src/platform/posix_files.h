#pragma once
#include <filesystem>

#include "console/files.h"

namespace platform {

// The data files of one directory. Every change, an append included, goes
// through a ReplacementFile: a temporary file beside the file that is flushed
// to disk and renamed over it, so a crash, a kill or a full disk leaves the
// old file or the new one. Only regular files are opened, never waiting on a
// FIFO or a device, and links only as linkedFile allows. Every change of a
// file holds an exclusive lock on it (flock), so two programs working in the
// same directory never lose each other's changes.
class PosixFiles final : public console::Files {
public:
    explicit PosixFiles(std::filesystem::path directory);

    void ensureFile(std::string const& name) override;
    std::unique_ptr<console::LineSource> readLines(std::string const& name) override;
    std::unique_ptr<console::LineSource> readLinesIfPresent(std::string const& name) override;
    void appendLines(std::string const& name, std::string_view lines) override;
    bool rewriteKeepingIf(std::string const& name, std::function<bool(std::string_view line)> const& keep,
        std::function<bool()> const& confirm) override;
    bool rewriteLines(std::string const& name,
        std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change) override;
    std::string changeLocked(std::string const& name,
        std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change) override;
    void appendAfterReading(std::string const& name,
        std::function<std::string(console::LineSource& lines)> const& compose) override;

private:
    std::string pathOf(std::string const& name) const;

    std::filesystem::path directory_;
};

}
