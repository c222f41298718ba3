/*
 * Runs either a dialog or a task, and Start picks which by m_pTask. Without a task it calls
 * InitInstance directly on the caller's thread; with one it creates a thread and blocks until
 * InitInstance has set m_StartedEvent. InitInstance takes a reference on the shared object and
 * ExitInstance gives it back, reached from Run for a task and from EndThread's queued call for a
 * dialog.
 */
#include "apps/gui/UIThread.h"

#include "apps/gui/RefCountedSync.h"
#include "port/afx/MessageBox.h"
#include "port/ui/Dialogs.h"
#include "port/ui/UiIds.h"
#include "port/win32/Waits.h"

IMPLEMENT_DYNCREATE(CUIThread, CWinThread)

CUIThread::CUIThread() = default;

CUIThread::CUIThread(CRuntimeClass* dialogClass, UINT templateId, CRefCountedSync* shared)
    : m_pDialogClass(dialogClass), m_nTemplateId(templateId), m_pShared(shared)
{
}

CUIThread::CUIThread(CUITask* task, CRefCountedSync* shared) : m_pTask(task), m_pShared(shared) {}

CUIThread::~CUIThread()
{
    // Covers a task that never ran; Run nulls the pointer after its own delete.
    delete m_pTask;
}

void CUIThread::SetDialogClass(CRuntimeClass* dialogClass, UINT templateId)
{
    m_pDialogClass = dialogClass;
    m_nTemplateId = templateId;
}

BOOL CUIThread::Start()
{
    if (m_pTask == nullptr) {
        // A logical thread: its initialisation runs here and is over when Start returns.
        m_bAutoDelete = FALSE;
        if (!InitInstance()) {
            ExitInstance();
            return FALSE;
        }
        return TRUE;
    }
    m_bAutoDelete = FALSE;
    if (!CreateThread())
        return FALSE;
    WaitUntilStarted();
    return TRUE;
}

void CUIThread::WaitUntilStarted()
{
    // The flag spares later callers a wait on an event that an earlier wait may have reset.
    if (!m_bStarted.load())
        WaitForSingleObject(m_StartedEvent, INFINITE);
}

BOOL CUIThread::InitInstance()
{
    if (m_pDialogClass != nullptr) {
        auto* dialog = dynamic_cast<CDialog*>(m_pDialogClass->CreateObject());
        if (dialog == nullptr || !dialog->Create(m_nTemplateId, nullptr, TRUE)) {
            delete dialog;
            AfxMessageBox("Failed to create template windows class", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        m_pDialog = dialog;
        m_pMainWnd = dialog;
        dialog->ShowWindow(SW_SHOW);
        dialog->UpdateWindow();
    } else if (m_pTask == nullptr) {
        return FALSE;
    }
    if (m_pShared != nullptr) {
        m_pShared->AddRef();
        m_bHoldsShared = true;
    }
    m_bStarted.store(1);
    m_StartedEvent.SetEvent();
    return TRUE;
}

int CUIThread::Run()
{
    if (m_pTask == nullptr)
        return 0;
    m_pTask->Run();
    delete m_pTask;
    m_pTask = nullptr;
    // Signalled after the task is destroyed but before ExitInstance drops the reference that keeps
    // the shared object usable here.
    if (m_pShared != nullptr && m_pShared->GetEvent() != nullptr)
        m_pShared->GetEvent()->SetEvent();
    return ExitInstance();
}

int CUIThread::ExitInstance()
{
    delete m_pDialog;
    m_pDialog = nullptr;
    m_pMainWnd = nullptr;
    if (m_bHoldsShared)
        CRefCountedSync::Release(m_pShared);
    m_bHoldsShared = false;
    return 0;
}

void CUIThread::EndThread()
{
    // A second request would queue a second delete of the same object.
    if (m_bEnding)
        return;
    m_bEnding = true;
    PostToGuiThread([this] {
        ExitInstance();
        delete this;
    });
}
