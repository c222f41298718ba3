/*
 * Finds the analysis and working directories from the environment and the program's own location,
 * and provides the lock and the copying that working files need. Failures are reported in three
 * ways: WorkingDirectory fills a text, the copy functions leave errno, and a lock has to be asked
 * through Held().
 */
#include "common/AnalysisFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace analysisfiles {

namespace {

// Works on the text alone: "/opt/bin" gives "/opt", "/bin" gives "/", and a name without a slash
// gives ".".
std::string Parent(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string InstallDirectory()
{
    char self[PATH_MAX];
    // readlink adds no terminating zero, so one byte is kept back for it.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return ".";
    self[n] = 0;
    // Two steps up: /opt/sorvik/bin/program gives /opt/sorvik.
    return Parent(Parent(self));
}

// Makes the directory (mode 0700) unless it exists.
bool MakeDirectory(const std::string& path)
{
    // EEXIST also comes back for a file or a link, so success does not prove a directory;
    // IsPrivateDirectory settles that.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// The directory is a real directory of this user that no one else can enter or write.
bool IsPrivateDirectory(const std::string& path)
{
    struct stat st {};
    // lstat keeps a link from passing as its target. Mode 0750 leaves 050 under the mask and is
    // refused.
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::string AnalysisDirectory()
{
    const char* configured = std::getenv("SORVIK_ANALYSIS_DIR");
    if (configured && *configured)
        return configured;
    return InstallDirectory() + "/Analysis";
}

std::string WorkingDirectory(const char* program, std::string& error)
{
    std::string base;
    // A relative path is passed over like an unset one, and HOME is tried next.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        base = std::string(home) + "/.local";
        MakeDirectory(base);
        base += "/state";
    } else {
        error = "no working directory for the analysis: neither XDG_STATE_HOME nor HOME is set";
        return {};
    }
    // The result is not needed here: if base is missing, making the directory below it fails and
    // is reported.
    MakeDirectory(base);
    const std::string sorvik = base + "/sorvik";
    const std::string own = sorvik + "/" + program;
    // Both levels are checked, because whoever can write in the outer directory could replace the
    // inner one.
    if (!MakeDirectory(sorvik) || !MakeDirectory(own) || !IsPrivateDirectory(sorvik) || !IsPrivateDirectory(own)) {
        error = "the analysis working directory " + own + " is not a directory of this user's own (mode 0700)";
        return {};
    }
    return own;
}

WorkingLock::WorkingLock(const std::string& lockFile)
{
    m_fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The lock belongs to this opening of the file, so a second WorkingLock in the same process is
    // turned away too.
    if (m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

WorkingLock::~WorkingLock()
{
    // Closing gives up the lock; the lock file stays in place.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CopyReplacing(const std::string& from, const std::string& to)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // The temporary file sits beside the target because rename cannot cross file systems. mkostemp
    // creates it with mode 0600, which the copy keeps whatever the source's mode.
    std::string temporary = to + ".XXXXXX";
    const int out = mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // write may take only part of the buffer; if it takes 4096 of 65536 bytes, the next call
        // starts at 4096.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    // Saved now, because the close calls below may change errno.
    int error = ok ? 0 : errno;
    ::close(in);
    // A delayed write error can first show up in close, so the rename waits for its result.
    if (::close(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary.c_str(), to.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        // unlink may have changed errno, so the first error is put back; EIO stands in where no
        // error code was set.
        errno = error ? error : EIO;
    }
    return ok;
}

bool CopyIfMissing(const std::string& from, const std::string& to)
{
    struct stat st {};
    // lstat counts a dangling link as present, so it is left alone.
    if (lstat(to.c_str(), &st) == 0)
        return true;
    return CopyReplacing(from, to);
}

}  // namespace analysisfiles
