#include "port/win32/SignalDescriptor.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

SignalDescriptor::SignalDescriptor() : fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SignalDescriptor::~SignalDescriptor()
{
    if (fd >= 0)
        ::close(fd);
}

void SignalDescriptor::Follow(bool signalled)
{
    if (fd < 0 || signalled == readable)
        return;
    std::uint64_t value = 1;
    // The counter only moves between 0 and 1, so neither call can block or overflow.
    if (signalled) {
        readable = ::write(fd, &value, sizeof value) == sizeof value;
    } else {
        readable = ::read(fd, &value, sizeof value) != sizeof value;
    }
}
