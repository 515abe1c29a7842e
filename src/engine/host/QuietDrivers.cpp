/*
 * Sends the process's standard error to /dev/null for the object's life, then puts back the
 * duplicate kept in the constructor.
 */
#include "engine/host/QuietDrivers.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietDrivers::QuietDrivers() : _terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = _terminal < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietDrivers::~QuietDrivers() {
    if (_terminal < 0) return;
    // Text still buffered must go to /dev/null too, before the terminal returns.
    std::fflush(stderr);
    dup2(_terminal, STDERR_FILENO);
    close(_terminal);
}

}  // namespace engine
