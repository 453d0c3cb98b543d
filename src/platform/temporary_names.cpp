#include "platform/temporary_names.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

constexpr std::size_t uniqueLength = 6;
// Digits of the largest process id (2^22 on Linux) with room to spare.
constexpr std::size_t longestProcessId = 9;

std::string prefixOf(std::string const& target)
{
    return "." + std::filesystem::path {target}.filename().string() + ".";
}

bool allOf(std::string_view text, int (*test)(int))
{
    for (char const byte : text)
        if (!test(static_cast<unsigned char>(byte)))
            return false;
    return true;
}

// The process id in a name "<pid>.XXXXXX" that follows the prefix; 0 when the
// name has another form.
pid_t processIdIn(std::string_view rest)
{
    std::size_t const dot = rest.find('.');
    if (dot == 0 || dot > longestProcessId || rest.size() != dot + 1 + uniqueLength)
        return 0;
    std::string_view const digits = rest.substr(0, dot);
    if (!allOf(digits, [](int c) { return c >= '0' && c <= '9' ? 1 : 0; })
        || !allOf(rest.substr(dot + 1), [](int c) { return std::isalnum(c); }))
        return 0;
    pid_t id = 0;
    for (char const digit : digits)
        id = 10 * id + (digit - '0');
    return id;
}

bool hasEnded(pid_t process)
{
    return ::kill(process, 0) < 0 && errno == ESRCH;
}

bool isNamedBy(int descriptor, std::string const& name)
{
    struct stat opened {
    }, named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && isSameFile(opened, named);
}

// Removes a plain file of the directory when no process holds a lock on it.
// The lock is held while the name goes, so a writer that locks it after
// finds it gone.
void removeIfUnlocked(int directory, char const* name)
{
    FileDescriptor const file {::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {
    }, named {};
    if (file.valid() && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode)
        && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && ::fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && isSameFile(named, opened))
        ::unlinkat(directory, name, 0);
}

}

std::string temporaryPatternFor(std::string const& target)
{
    return (std::filesystem::path {directoryOf(target)} / prefixOf(target)).string() + std::to_string(::getpid()) + "."
        + std::string(uniqueLength, 'X');
}

std::pair<std::string, FileDescriptor> createLockedTemporary(std::string const& target)
{
    for (;;) {
        std::string name = temporaryPatternFor(target);
        FileDescriptor file {::mkostemp(name.data(), O_CLOEXEC)};
        if (!file.valid() || retryOnInterrupt([&] { return ::flock(file.get(), LOCK_EX); }) < 0) {
            int const failure = errno;
            if (file.valid())
                ::unlink(name.c_str());
            errno = failure;
            failWithErrno();
        }
        // A sweep may have found the file before the lock was taken and
        // removed it; then another is made.
        if (isNamedBy(file.get(), name))
            return {std::move(name), std::move(file)};
    }
}

void removeLeftoverTemporaries(std::string const& target)
{
    std::string const prefix = prefixOf(target);
    DIR* const directory = ::opendir(directoryOf(target).c_str());
    if (!directory)
        return;
    while (dirent const* entry = ::readdir(directory)) {
        std::string_view const name {entry->d_name};
        if (!name.starts_with(prefix))
            continue;
        pid_t const writer = processIdIn(name.substr(prefix.size()));
        if (writer > 0 && hasEnded(writer))
            removeIfUnlocked(::dirfd(directory), entry->d_name);
    }
    ::closedir(directory);
}

}
