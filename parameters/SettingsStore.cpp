#include "parameters/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fennick {

namespace {

bool WriteAll(int fd, ImageView image)
{
    size_t done = 0;
    while (done < image.size()) {
        const ssize_t wrote = write(fd, image.data() + done, image.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryBeside(const std::string& path, const char* suffix)
{
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + "." + path.substr(start) + suffix;
}

void SyncDirectory(const std::string& path)
{
    const int fd = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Writes the image into a new file there, with the shared access.
bool WriteNew(int fd, ImageView image, const CWorldSecurityAttributes& security, bool durable)
{
    return security.Apply(fd, SharedObjectKind::File) && WriteAll(fd, image) && (!durable || fsync(fd) == 0);
}

}  // namespace

bool ReadUpTo(int fd, void* buffer, size_t size, size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, static_cast<char*>(buffer) + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool ReadImage(const std::string& path, Image& image)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= LargestImage;
    if (ok) {
        // One byte more than the size tells a file that grows while it is read (changed in place by hand).
        image.resize(static_cast<size_t>(st.st_size) + 1);
        size_t got = 0;
        ok = ReadUpTo(fd, image.data(), image.size(), got) && got <= static_cast<size_t>(st.st_size);
        image.resize(got);
    }
    close(fd);
    return ok;
}

bool ReplaceImage(const std::string& path, ImageView image, const CWorldSecurityAttributes& security, bool durable)
{
    // A writer killed before its rename left the temporary file; the write lock says none is at work now.
    const std::string temporary = TemporaryBeside(path, ".new");
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteNew(fd, image, security, durable);
    close(fd);
    // The data reach the disk before the name does, so that a crash leaves the old file or the new one.
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool CreateImage(const std::string& path, ImageView image, const CWorldSecurityAttributes& security)
{
    if (access(path.c_str(), F_OK) == 0)
        return true;
    std::string temporary = TemporaryBeside(path, ".XXXXXX");
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteNew(fd, image, security, true);
    close(fd);
    // link, unlike rename, never replaces: of two processes that create the file at once, one wins.
    const bool linked = written && (link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    unlink(temporary.c_str());
    if (linked)
        SyncDirectory(path);
    return linked;
}

bool IsUsableFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    return regular;
}

void PutBe16(Image& image, unsigned value)
{
    image.push_back(static_cast<unsigned char>(value >> 8));
    image.push_back(static_cast<unsigned char>(value));
}

void PutBe32(Image& image, unsigned value)
{
    PutBe16(image, value >> 16);
    PutBe16(image, value & 0xFFFF);
}

}  // namespace fennick
