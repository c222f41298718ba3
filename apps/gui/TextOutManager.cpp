/*
 * Puts result texts on screen in text output windows, each owned by a ResultsThread object in a
 * doubly linked chain. Show passes a request to the GUI thread, where ShowOnGuiThread either sends
 * the text to an open window of the same kind or starts a thread and links it at the tail.
 * ExitInstance is the way out: it destroys the window, unlinks the object and deletes it. The
 * chain is walked and changed with "ThreadChain" requested, and a target window is tested and
 * filled with "WinLock" requested.
 */
#include "apps/gui/TextOutManager.h"

#include "apps/gui/TextOutWnd.h"
#include "port/ui/Wnd.h"

namespace {

// Takes a write lock for its lifetime when it can within the bound; without it the work goes on.
class BoundedWriteLock {
public:
    explicit BoundedWriteLock(CSharedLock& lock) : m_lock(lock)
    {
        // Records whether the lock was really taken, so that the destructor does not release one
        // that timed out or could not be opened.
        m_held = m_lock.IsOpen() && m_lock.LockWrite(TEXTOUT_LOCK_WAIT_MS);
    }
    ~BoundedWriteLock()
    {
        if (m_held)
            m_lock.UnlockWrite();
    }
    BoundedWriteLock(const BoundedWriteLock&) = delete;
    BoundedWriteLock& operator=(const BoundedWriteLock&) = delete;

private:
    CSharedLock& m_lock;
    bool m_held;
};

}  // namespace

BOOL ResultsThread::InitInstance(LPCTSTR title, const char* text, DWORD kind, DWORD options)
{
    auto* window = new CTextOutWnd(this, title, text, kind, options);
    // A constructor cannot return a failure, so the alive flag tells whether the window was made.
    if (!window->IsAlive()) {
        window->DestroyWindow();
        return FALSE;
    }
    m_pWnd = window;
    m_dwKind = kind;
    window->ShowFirst();
    return TRUE;
}

void ResultsThread::ExitInstance()
{
    m_bBusy = false;
    // PostNcDestroy calls ExitInstance for a window that still has its thread, so both links are
    // cut before DestroyWindow; otherwise this function would be entered again and delete the
    // object twice.
    if (CTextOutWnd* window = m_pWnd) {
        m_pWnd = nullptr;
        window->DetachThread();
        if (window->IsWindow())
            window->DestroyWindow();
    }
    CSharedLock chainLock("ThreadChain");
    {
        BoundedWriteLock guard(chainLock);
        if (CTextOutManager* manager = m_pManager) {
            bool linked = false;
            // Unlinks only what is found in the chain. Of A, B, C, ending B joins A to C and
            // leaves the head; ending A makes B the head.
            for (ResultsThread* t = manager->m_pHead; t != nullptr && !linked; t = t->m_pNext)
                linked = t == this;
            if (linked) {
                if (m_pPrev != nullptr)
                    m_pPrev->m_pNext = m_pNext;
                if (m_pNext != nullptr)
                    m_pNext->m_pPrev = m_pPrev;
                if (manager->m_pHead == this)
                    manager->m_pHead = m_pNext;
            }
        }
    }
    delete this;
}

CTextOutManager::CTextOutManager() : m_WinLock("WinLock") {}

CTextOutManager::~CTextOutManager()
{
    // Every thread ends now, on the GUI thread: none outlives the frame.
    while (m_pHead != nullptr)
        m_pHead->ExitInstance();
}

void CTextOutManager::Show(LPCTSTR title, const char* text, DWORD kind, DWORD options)
{
    if (text == nullptr)
        return;
    CallOnGuiThread([&] { ShowOnGuiThread(title, text, kind, options); });
}

ResultsThread* CTextOutManager::StartThread(LPCTSTR title, const char* text, DWORD kind, DWORD options)
{
    auto* thread = new ResultsThread(this);
    if (!thread->InitInstance(title, text, kind, options)) {
        delete thread;
        return nullptr;
    }
    return thread;
}

void CTextOutManager::ShowOnGuiThread(LPCTSTR title, const char* text, DWORD kind, DWORD options)
{
    CSharedLock chainLock("ThreadChain");
    BoundedWriteLock chainGuard(chainLock);

    if (m_pHead == nullptr) {
        m_pHead = StartThread(title, text, kind, options);
        return;
    }
    if ((options & TEXTOUT_SAME_WINDOW) != 0 && m_WinLock.IsOpen()) {
        ResultsThread* target = m_pHead;
        // New threads go to the tail, so the first match is the oldest open window of the kind.
        while (target != nullptr && (target->m_bClosing || target->m_dwKind != kind))
            target = target->m_pNext;
        if (target != nullptr) {
            bool taken = false;
            {
                // OnDestroy clears the alive flag under this same lock. If the window is gone by
                // now, the request falls through to a new one.
                BoundedWriteLock winGuard(m_WinLock);
                if (target->m_pWnd != nullptr && target->m_pWnd->IsAlive()) {
                    target->m_bBusy = true;
                    target->m_pWnd->SendMessage(WM_TEXTOUT_TEXT, options, reinterpret_cast<LPARAM>(text));
                    taken = true;
                }
            }
            if (taken)
                return;
        }
    }
    ResultsThread* tail = m_pHead;
    while (tail->m_pNext != nullptr)
        tail = tail->m_pNext;
    // A failed start leaves the chain as it was.
    if (ResultsThread* thread = StartThread(title, text, kind, options)) {
        tail->m_pNext = thread;
        thread->m_pPrev = tail;
    }
}
