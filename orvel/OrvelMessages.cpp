// The last error of each thread, and the interactive console.
#include "orvel/Orvel.h"
#include "orvel/engine/EngineConsole.h"
#include "orvel/engine/UserFunctions.h"
#include "port/afx/Threads.h"
#include "port/win32/Threads.h"

namespace {

Orvel* g_consoleOwner = nullptr;  // one console per process

void endConsole()
{
    // FinishInteractive clears the owner, so a later call finds null and does nothing.
    if (g_consoleOwner)
        g_consoleOwner->FinishInteractive();
}

UINT consoleThread(LPVOID)
{
    engine::RunConsole();
    endConsole();  // also at the end of input
    return 0;
}

}  // namespace

// Only result 1 counts as success, and it leaves an earlier stored text in place. Otherwise op
// itself is extended: "Inference" with code 7 becomes "Inference returned an Unknown error code
// 7".
int Orvel::ErrorCheck(CString& op, int result, int code)
{
    if (result == 1)
        return TRUE;
    if (code == -6) {
        op += " returned an error results are unpredictable";
    } else if (code == -5) {
        op += " returned a warning results maybe inaccurate";
    } else {
        CString unknown;
        unknown.Format(" returned an Unknown error code %d", code);
        op += unknown;
    }
    void* key = reinterpret_cast<void*>(static_cast<std::uintptr_t>(GetCurrentThreadId()));
    CSingleLock lock(&m_errorLock, TRUE);
    void* old = nullptr;
    // The map holds bare pointers to strings it owns, so the old text must be deleted before SetAt
    // overwrites its pointer.
    if (m_errorMap.Lookup(key, old))
        delete static_cast<CString*>(old);
    m_errorMap.SetAt(key, new CString(op));
    return FALSE;
}

CString Orvel::GetErrMsg(DWORD threadId)
{
    void* key = reinterpret_cast<void*>(static_cast<std::uintptr_t>(threadId));
    CSingleLock lock(&m_errorLock, TRUE);
    void* stored = nullptr;
    if (!m_errorMap.Lookup(key, stored))
        return CString();
    // Reading a message also removes it, so a second call for the same thread returns an empty
    // string.
    m_errorMap.RemoveKey(key);
    CString* text = static_cast<CString*>(stored);
    CString copy = *text;
    delete text;
    return copy;
}

void Orvel::CommandLoop()
{
    if (m_bInteractive)
        return;
    // Owner and flag are set before the thread starts, because the console may reach its end at
    // once and endConsole needs the owner. A failed start undoes all three settings.
    g_consoleOwner = this;
    m_bInteractive = 1;
    engine::SetConsoleExitHook(engine::RequestConsoleExit);
    if (!AfxBeginThread(consoleThread, nullptr)) {
        m_bInteractive = 0;
        g_consoleOwner = nullptr;
        engine::SetConsoleExitHook(nullptr);
    }
}

void Orvel::FinishInteractive()
{
    engine::RequestConsoleExit();
    engine::SetConsoleExitHook(nullptr);
    m_bInteractive = 0;
    g_consoleOwner = nullptr;
}

int Orvel::ThreadIsActive()
{
    return m_bInteractive;
}
