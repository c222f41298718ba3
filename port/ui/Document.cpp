/*
 * Carries a document from load or creation through saving to closing, and keeps its list of views.
 * Save commands run through DoSave to OnSaveDocument, and closing commands ask SaveModified before
 * OnCloseDocument. Views and document point at each other, and AddView, RemoveView and the
 * destructor keep both ends in step. Losing the last view closes an auto-deleting document, so
 * m_bClosing and m_bAutoDelete together keep that path from running again while a close is
 * destroying the frames.
 */
#include "port/ui/Document.h"

#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/afx/MessageBox.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/SafeSave.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/ui/WinApp.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// Accepts both separators and cuts after the later one: in "logs\old/app.evt" they are at 4 and 8,
// so the name starts at 9. With neither, both searches give -1 and the whole path is the name.
CString FileNameOf(const CString& path)
{
    int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views may outlive the document, so their pointers are cleared directly. Going through
    // RemoveView would call OnChangedViewList during destruction.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCTSTR pathName, BOOL addToMRU)
{
    m_strPathName = pathName;
    SetTitle(FileNameOf(m_strPathName));
    if (addToMRU && AfxGetApp() != nullptr)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view)
{
    if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    // Must stay the last step: when the last view goes, this call may delete the document.
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // The last view gone closes the document.
    if (m_views.empty() && m_bAutoDelete && !m_bClosing) {
        OnCloseDocument();
        // The document may already be deleted here, so no member can be touched after the call.
        return;
    }
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& position) const
{
    auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(position));
    if (index == 0 || index > m_views.size()) {
        position = nullptr;
        return nullptr;
    }
    CView* view = m_views[index - 1];
    position = index < m_views.size() ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1)) : nullptr;
    return view;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // Walks a copy, so a view that adds or removes views in OnUpdate does not upset the loop. A
    // null sender leaves no view out.
    for (CView* view : std::vector<CView*>(m_views)) {
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // With no path, the first save asks for a name.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR pathName)
{
    CFile file;
    CFileException error;
    if (!file.Open(pathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(pathName, &error, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    try {
        // The archive lives inside the try block, so it is gone before the handler aborts the
        // file, which is declared outside. bNoFlushOnDelete keeps its destructor from flushing
        // when an exception unwinds it.
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_strFileName = pathName;
        CWaitCursor wait;
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        file.Abort();
        // Drops whatever part of the file was read before the failure.
        DeleteContents();
        ReportSaveLoadException(pathName, e, FALSE, 0);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR pathName)
{
    CSafeSave save(pathName);
    if (save.Descriptor() < 0) {
        CFileException error(CFileException::generic, -1, pathName);
        ReportSaveLoadException(pathName, &error, TRUE, 0);
        return FALSE;
    }
    try {
        CFile file(save.Descriptor());
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_strFileName = pathName;
        CWaitCursor wait;
        Serialize(ar);
        // The order matters: closing the archive passes its buffered bytes to the file, Flush
        // passes them on, and only then may Commit put the result in place. A failed Commit is
        // thrown so that it is reported like a write error.
        ar.Close();
        file.Flush();
        if (!save.Commit())
            AfxThrowFileException(CFileException::diskFull, -1, pathName);
    } catch (CException* e) {
        ReportSaveLoadException(pathName, e, TRUE, 0);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR pathName, CException* e, BOOL saving, UINT /*defaultPromptId*/)
{
    CString text;
    // An archive error while loading means the content did not parse, so it gets a fixed text.
    // Other cases name the path and add the exception's reason if it gives one.
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CArchiveException)) && !saving) {
        text = "Unexpected file format.";
    } else {
        char reason[512] = "";
        if (e != nullptr)
            e->GetErrorMessage(reason, sizeof reason);
        text.Format(saving ? "Failed to save document \"%s\"." : "Failed to open document \"%s\".", pathName);
        if (reason[0] != '\0')
            text += CString("\n") + reason;
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the frames going must not delete the document under us
    // Frames are collected first, each once, because destroying one can change m_views. Two views
    // in one frame must not destroy it twice.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames)
        frame->DestroyWindow();
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // A document that is not auto-deleted stays usable, so the closing mark is taken back for the
    // next close.
    if (m_bAutoDelete)
        delete this;
    else
        m_bClosing = false;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt;
    prompt.Format("Save changes to %s?", static_cast<LPCTSTR>(name));
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A cancelled file name prompt or a failed write also returns FALSE, so the caller does
        // not go on to close and lose the changes.
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame)
{
    // Another frame keeps the document open.
    for (CView* view : m_views) {
        if (view->GetParentFrame() != frame)
            return TRUE;
    }
    return SaveModified();
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

BOOL CDocument::DoSave(LPCTSTR pathName, BOOL replace)
{
    CString newName = pathName;
    // An empty name leads to the prompt, which starts from the current path, or else from the
    // title plus the template's extension: "Log1" and ".evt" offer "Log1.evt".
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (newName.IsEmpty()) {
            newName = m_strTitle;
            CString ext;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                !ext.IsEmpty())
                newName += ext;
        }
        if (AfxGetApp() == nullptr || !AfxGetApp()->DoPromptFileName(newName, "Save As", FALSE, m_pDocTemplate))
            return FALSE;
    }
    // Stored before the save because OnSaveDocument may replace it through SetSavedName;
    // SetPathName below then takes the replaced name.
    m_strSavedName = newName;
    if (!OnSaveDocument(newName))
        return FALSE;
    if (replace)
        SetPathName(m_strSavedName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

// The document's own message map comes first; what it does not handle goes to the template, if
// there is one.
BOOL CDocument::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (DispatchCmdMsg(id, code, ui, probe))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(id, code, ui, probe);
}
