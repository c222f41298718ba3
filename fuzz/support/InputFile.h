// Readers that take a path get the fuzz input as a file: an anonymous in-memory file, refilled for every
// input and opened by its /proc path, so that the disk is never touched.
#pragma once

#include <sys/mman.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

class InputFile {
public:
    InputFile() : fd(memfd_create("fuzz-input", 0))
    {
        if (fd < 0)
            std::abort();
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { close(fd); }

    void Hold(const std::uint8_t* data, std::size_t size)
    {
        if (ftruncate(fd, 0) != 0)
            std::abort();
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0)
                std::abort();
            done += static_cast<std::size_t>(n);
        }
    }

    const char* Path() const { return path.c_str(); }

private:
    int fd;
    std::string path;
};
