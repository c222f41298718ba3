// Buffered positional reads of a file through one large window, so that walking many small records
// costs one system call per window and not one per record.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdint>
#include <memory>

class FileWindow {
public:
    // A writer that looks at a few words only asks for a small window.
    explicit FileWindow(int fd, std::size_t capacity = 1 << 20)
        : fd(fd), windowCapacity(capacity < 4096 ? 4096 : capacity)
    {
    }

    // Copies len bytes at offset; false when the file does not hold all of them.
    bool Copy(std::uint64_t offset, void* destination, std::size_t len);
    // The len bytes at offset in the window, valid until the next call; null when the file does not hold
    // all of them, or when they take more than half the window (Copy reads those).
    const BYTE* View(std::uint64_t offset, std::size_t len);
    // The window's bytes are stale once the file was written.
    void Invalidate() { windowLength = 0; }

private:
    bool Holds(std::uint64_t offset, std::size_t len) const;
    // Reads the window around a request it does not hold; whether it holds it then.
    bool Load(std::uint64_t offset, std::size_t len);
    bool ReadDirect(std::uint64_t offset, BYTE* destination, std::size_t len) const;

    int fd;
    std::size_t windowCapacity;
    std::unique_ptr<BYTE[]> window;  // left uninitialised: only what pread fills is ever read
    std::uint64_t windowOffset = 0;
    std::size_t windowLength = 0;
};
