/*
 * Maps errno values to the console's fixed messages, several numbers sharing one, and throws them
 * as FatalError.
 */
#include "platform/failure_message.h"

#include <cerrno>

#include "console/fatal_error.h"

namespace platform {

std::string failureMessage(int errorNumber)
{
    using namespace console::failure;
    switch (errorNumber) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ELOOP: return pathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return permissionDenied;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return diskNotReady;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return badFileName;
    case ENOEXEC: return badFileFormat;
    default: return accessError;
    }
}

void failWithErrno()
{
    // errno is read only here, so a caller must make no other call between the failure and this
    // one.
    throw console::FatalError {failureMessage(errno)};
}

}
