#pragma once
#include <string>

#include "console/files.h"

namespace platform {

// The data files of the current directory that, besides failing as the files
// they stand for do, remember the first failure: which file, in which
// directory and what was being done ("cannot create DATEDATA.DAT in /srv/x:
// Permission denied"). The fatal-error screen shows only the system's message;
// this line goes to standard error once the screen is given back.
class FailureNamingFiles final : public console::Files {
public:
    explicit FailureNamingFiles(console::Files& files) : files_ {files} { }

    // Empty while nothing has failed.
    std::string const& firstFailure() const { return firstFailure_; }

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

    // Whether an operation creates a missing file.
    enum class Creates { No, Yes };

    // What failed on name while doing action ("read", "change"); a file that
    // an operation creates and that is missing after the failure could not
    // be created.
    void noteFailure(std::string const& name, std::string_view action, Creates creates, std::string const& message);

private:
    console::Files& files_;
    std::string firstFailure_;
};

}
