#include "port/eventlog/EventLogWatch.h"

#include "port/win32/Events.h"
#include "port/win32/KernelObject.h"
#include "port/win32/WinError.h"

#include <sys/inotify.h>
#include <unistd.h>
#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr std::uint32_t watchedChanges = IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE;

struct Registration {
    int descriptor;  // the directory's watch
    std::string fileName;
    KernelObject* event;
};

class Watcher {
public:
    EventLogWatchId Add(const std::string& path, HANDLE eventHandle, DWORD& error)
    {
        KernelObject* event = KernelObject::FromHandle(eventHandle);
        if (event == nullptr) {
            error = ERROR_INVALID_HANDLE;
            return 0;
        }
        const auto slash = path.rfind('/');
        const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
        const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
        std::lock_guard guard(mutex);
        if (!Started(error))
            return 0;
        const int descriptor = inotify_add_watch(inotifyFd, directory.c_str(), watchedChanges);
        if (descriptor < 0) {
            error = errno == ENOSPC ? ERROR_TOO_MANY_OPEN_FILES : ERROR_PATH_NOT_FOUND;
            return 0;
        }
        event->AddRef();
        const EventLogWatchId id = ++lastId;
        registrations[id] = {descriptor, fileName, event};
        return id;
    }

    void Remove(EventLogWatchId id)
    {
        std::lock_guard guard(mutex);
        const auto found = registrations.find(id);
        if (found == registrations.end())
            return;
        const int descriptor = found->second.descriptor;
        found->second.event->Release();
        registrations.erase(found);
        for (const auto& [other, registration] : registrations)
            if (registration.descriptor == descriptor)
                return;
        inotify_rm_watch(inotifyFd, descriptor);
    }

private:
    bool Started(DWORD& error)
    {
        if (inotifyFd >= 0)
            return true;
        inotifyFd = inotify_init1(IN_CLOEXEC);
        if (inotifyFd < 0) {
            error = ERROR_TOO_MANY_OPEN_FILES;
            return false;
        }
        // The watcher lives as long as the process; it is never destroyed, so exit never races it.
        std::thread([this] { Run(); }).detach();
        return true;
    }

    void Run()
    {
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = read(inotifyFd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            std::lock_guard guard(mutex);
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
                const auto* change = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string name = change->len > 0 ? change->name : "";
                // When the kernel's queue overflowed, any log may have changed.
                const bool overflow = (change->mask & IN_Q_OVERFLOW) != 0;
                for (const auto& [id, registration] : registrations)
                    if (overflow || (registration.descriptor == change->wd && registration.fileName == name))
                        SetEvent(registration.event->AsHandle());
                at += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
            }
        }
    }

    std::mutex mutex;
    int inotifyFd = -1;
    EventLogWatchId lastId = 0;
    std::map<EventLogWatchId, Registration> registrations;
};

Watcher& TheWatcher()
{
    static Watcher* const watcher = new Watcher;
    return *watcher;
}

}  // namespace

EventLogWatchId WatchEventLog(const std::string& path, HANDLE event, DWORD& error)
{
    return TheWatcher().Add(path, event, error);
}

void UnwatchEventLog(EventLogWatchId id)
{
    TheWatcher().Remove(id);
}
