/*
 * Saves a file by way of a temporary beside the target, which Commit flushes and renames over it
 * and the destructor removes if no commit succeeded.
 */
#include "port/ui/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

CSafeSave::CSafeSave(LPCTSTR target) : m_strTarget(target)
{
    // Room for ".XXXXXX" (7) and the final null: "a.txt" needs 5 + 8 = 13.
    std::vector<char> name(static_cast<std::size_t>(m_strTarget.GetLength()) + 8);
    std::snprintf(name.data(), name.size(), "%s.XXXXXX", static_cast<LPCTSTR>(m_strTarget));
    m_fd = ::mkstemp(name.data());
    if (m_fd < 0)
        return;
    m_strTemporary = name.data();
    // The file the save replaces keeps its mode; a new one gets the mode the umask gives.
    struct stat old {};
    mode_t mode;
    if (::stat(m_strTarget, &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once; 022 gives 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
}

CSafeSave::~CSafeSave()
{
    CloseDescriptor();
    if (!m_bCommitted && !m_strTemporary.IsEmpty())
        std::remove(m_strTemporary);
}

bool CSafeSave::CloseDescriptor()
{
    if (m_fd < 0)
        return true;
    bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return closed;
}

BOOL CSafeSave::Commit()
{
    if (m_strTemporary.IsEmpty())
        return FALSE;
    bool whole = true;
    if (m_fd >= 0) {
        whole = ::fsync(m_fd) == 0;
        // The close comes first in the expression so that it happens even when fsync failed.
        whole = CloseDescriptor() && whole;
    } else {
        // The descriptor was closed earlier, so the file is reopened just to flush it.
        int fd = ::open(m_strTemporary, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        whole = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!whole || std::rename(m_strTemporary, m_strTarget) != 0)
        return FALSE;
    m_bCommitted = true;
    return TRUE;
}
