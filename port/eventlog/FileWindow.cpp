/*
 * Answers reads at any file offset from one buffered stretch of the file. View and Copy first ask
 * Holds whether the window covers the request and call Load to move it when it does not. A Copy of
 * more than half the window goes through ReadDirect and leaves the window as it was.
 */
#include "port/eventlog/FileWindow.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

// pread may return less than asked, so it repeats until all is read. On an error or the file's
// end, destination may be partly filled.
bool FileWindow::ReadDirect(std::uint64_t offset, BYTE* destination, std::size_t len) const
{
    while (len > 0) {
        const ssize_t got = pread(fd, destination, len, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        destination += got;
        offset += static_cast<std::uint64_t>(got);
        len -= static_cast<std::size_t>(got);
    }
    return true;
}

bool FileWindow::Holds(std::uint64_t offset, std::size_t len) const
{
    // Subtracts instead of adding, so a large offset cannot overflow. After Invalidate the length
    // is 0 and no non-empty request fits.
    return offset >= windowOffset && offset - windowOffset <= windowLength &&
           len <= windowLength - (offset - windowOffset);
}

bool FileWindow::Load(std::uint64_t offset, std::size_t len)
{
    if (!window)
        window.reset(new BYTE[windowCapacity]);
    // The window keeps a margin on the side it came from, so that a record whose end was read last is
    // still whole in it, and walking backwards puts the request near the window's end.
    const std::uint64_t margin = std::max<std::uint64_t>(windowCapacity / 16, 512);
    std::uint64_t from = offset > margin ? offset - margin : 0;
    if (windowLength > 0 && offset < windowOffset)
        from = offset + len > windowCapacity - margin ? offset + len - (windowCapacity - margin) : 0;
    // Rounding down moves the window back by at most 511 bytes, less than the smallest margin, so
    // the request stays inside. With 1 MiB the margin is 65536: a forward request at 200000 gives
    // 134464, rounded to 134144.
    windowOffset = from & ~std::uint64_t{511};
    windowLength = 0;
    while (windowLength < windowCapacity) {
        const ssize_t got = pread(fd,
                                  window.get() + windowLength,
                                  windowCapacity - windowLength,
                                  static_cast<off_t>(windowOffset + windowLength));
        if (got < 0 && errno == EINTR)
            continue;
        // The file's end only shortens the window; the request may still lie in what was read.
        if (got <= 0)
            break;
        windowLength += static_cast<std::size_t>(got);
    }
    return Holds(offset, len);
}

const BYTE* FileWindow::View(std::uint64_t offset, std::size_t len)
{
    if (len == 0 || len > windowCapacity / 2)
        return nullptr;
    if (!Holds(offset, len) && !Load(offset, len))
        return nullptr;
    return window.get() + (offset - windowOffset);
}

bool FileWindow::Copy(std::uint64_t offset, void* destination, std::size_t len)
{
    if (len == 0)
        return true;
    auto* out = static_cast<BYTE*>(destination);
    if (!Holds(offset, len)) {
        if (len > windowCapacity / 2)
            return ReadDirect(offset, out, len);
        if (!Load(offset, len))
            return false;
    }
    std::memcpy(out, window.get() + (offset - windowOffset), len);
    return true;
}
