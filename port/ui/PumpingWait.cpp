// The GUI thread's wait for a worker: a nested event loop woken by the object's descriptor, which the
// port layer keeps readable while the object is signalled.
#include "port/ui/Screenshot.h"
#include "port/ui/Wnd.h"
#include "port/win32/KernelObject.h"
#include "port/win32/Waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>

BOOL WaitPumping(HANDLE object)
{
    KernelObject* kernel = KernelObject::Reference(object);
    if (kernel == nullptr)
        return FALSE;
    const int fd = kernel->WaitDescriptor();
    QCoreApplication* app = QCoreApplication::instance();
    BOOL taken = FALSE;
    if (fd < 0) {
        taken = FALSE;
    } else if (app == nullptr || QThread::currentThread() != app->thread()) {
        taken = WaitForSingleObject(object, INFINITE) == WAIT_OBJECT_0 ? TRUE : FALSE;
    } else {
        CWorkerWaitScope waiting;
        while (WaitForSingleObject(object, 0) != WAIT_OBJECT_0) {
            QEventLoop loop;
            QSocketNotifier readable(fd, QSocketNotifier::Read);
            QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
            // Signalled between the test and the notifier's start: the descriptor is readable already,
            // so the loop wakes at once. While the program is quitting no loop runs: events are still
            // served, between short waits, so that a worker's blocking call cannot hang the end.
            if (loop.exec() < 0) {
                QCoreApplication::processEvents();
                if (WaitForSingleObject(object, 10) == WAIT_OBJECT_0)
                    break;
            }
        }
        taken = TRUE;
    }
    kernel->Release();
    return taken;
}
