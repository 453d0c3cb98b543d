#pragma once
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// Whether a symbolic link in the directory may be followed. In a directory
// anyone may write, another user can put a link in the place of a data file
// to make daywise read, copy or overwrite a file of the one who runs it. So
// there a link is followed only when it is owned by the user running daywise
// or by the directory's owner: the kernel's protected_symlinks rule, here for
// every directory anyone may write, sticky or not, whatever the system's
// setting and for root too.
bool mayFollowLink(uid_t linkOwner, struct stat const& directory, uid_t user);

// The file a data file's name stands for, symbolic links followed.
struct LinkedFile {
    // The name itself when it is no link; otherwise the name at the end of
    // the links, which need not exist.
    std::string path;
    bool throughLink = false;
};

// Follows the links of the name, each only as mayFollowLink allows; a link
// that may not be followed throws FatalError with "Permission denied".
LinkedFile linkedFile(std::string const& path);

}
