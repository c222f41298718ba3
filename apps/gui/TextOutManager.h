// The text output windows' manager and their threads. Each ResultsThread is a logical thread on the GUI
// thread that lives while its window does; the chain of them is guarded across instances by the
// "ThreadChain" lock, a window's alive test and its destruction by "WinLock".
#pragma once

#include "common/SharedLock.h"
#include "port/afx/CString.h"

#include <atomic>

class CTextOutManager;
class CTextOutWnd;

// Window kinds: translations and hex dumps, findings, the engine's output.
constexpr DWORD TEXTOUT_KIND_EVENT = 4096;
constexpr DWORD TEXTOUT_KIND_ANALYSIS = 4097;
constexpr DWORD TEXTOUT_KIND_DEBUG = 4098;

// How long a wait for a machine-wide lock lasts before the work goes on without it: an instance that
// died holding one must not hang every other.
constexpr DWORD TEXTOUT_LOCK_WAIT_MS = 5000;

class ResultsThread {
public:
    explicit ResultsThread(CTextOutManager* manager) : m_pManager(manager) {}
    ResultsThread(const ResultsThread&) = delete;
    ResultsThread& operator=(const ResultsThread&) = delete;

    // Builds and shows the window of the request; FALSE when it could not be made.
    BOOL InitInstance(LPCTSTR title, const char* text, DWORD kind, DWORD options);
    // Ends the thread: its window goes, it leaves the chain, and it is deleted.
    void ExitInstance();

    CTextOutManager* m_pManager;
    CTextOutWnd* m_pWnd = nullptr;
    DWORD m_dwKind = 0;
    std::atomic<bool> m_bBusy = false;
    std::atomic<bool> m_bClosing = false;
    ResultsThread* m_pNext = nullptr;
    ResultsThread* m_pPrev = nullptr;
};

class CTextOutManager {
public:
    CTextOutManager();
    // Ends every text window's thread.
    ~CTextOutManager();
    CTextOutManager(const CTextOutManager&) = delete;
    CTextOutManager& operator=(const CTextOutManager&) = delete;

    // Shows text in a new or, with option 0x001, the oldest open window of the kind. From a worker it
    // runs whole on the GUI thread while the worker waits.
    void Show(LPCTSTR title, const char* text, DWORD kind, DWORD options);

    ResultsThread* Head() const { return m_pHead; }

private:
    friend class ResultsThread;
    void ShowOnGuiThread(LPCTSTR title, const char* text, DWORD kind, DWORD options);
    ResultsThread* StartThread(LPCTSTR title, const char* text, DWORD kind, DWORD options);

    CSharedLock m_WinLock;
    ResultsThread* m_pHead = nullptr;
};
