/*
 * Builds a document and its MDI child frame from runtime classes and tracks open documents as
 * plain pointers. AddDocument and RemoveDocument change the list and the document's back pointer
 * together, and the destructor of either side breaks the link, so template and document may go in
 * either order. In the multi-document template, a document whose frame fails is deleted directly,
 * while one that fails later goes by way of destroying its frame.
 */
#include "port/ui/DocTemplate.h"

#include "port/afx/MessageBox.h"
#include "port/ui/Document.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/ui/WinApp.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId,
                           CRuntimeClass* docClass,
                           CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    m_strDocStrings.LoadString(resourceId);
}

CDocTemplate::~CDocTemplate()
{
    // The template does not own its documents, so it only unlinks them. A document deleted later
    // would otherwise call RemoveDocument on a template that is gone.
    for (CDocument* doc : m_docs)
        doc->m_pDocTemplate = nullptr;
}

// Steps over index line feeds, then takes the text up to the next one or the end. With
// "\nLog\nNew", index 1 moves start to 1, finds end at 4 and gives "Log"; index 2 starts at 5 and
// gives "New". Too few parts return FALSE, but a part that is present and empty returns TRUE, so
// callers also test for empty text.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    int start = 0;
    for (int part = 0; part < index; ++part) {
        start = m_strDocStrings.Find('\n', start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    int end = m_strDocStrings.Find('\n', start);
    text = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    if (object == nullptr)
        return nullptr;
    auto* doc = static_cast<CDocument*>(object);
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* /*other*/)
{
    if (m_pFrameClass == nullptr || AfxGetMainWnd() == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass->CreateObject();
    if (object == nullptr)
        return nullptr;
    // Both casts are unchecked: the frame class must derive from CMDIChildWnd and the main window
    // must be a CMDIFrameWnd.
    auto* frame = static_cast<CMDIChildWnd*>(object);
    auto* main = static_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!frame->LoadFrame(m_nIDResource, main, &context)) {
        // A frame that made no window deletes itself; one that did goes with it.
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    frame->InitialUpdateFrame(doc, makeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR pathName, CDocument*& match)
{
    match = nullptr;
    const CString path = pathName;
    for (CDocument* doc : m_docs) {
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName() == path) {
            match = doc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    // The extension includes its dot and is compared without case: for ".evt", the last four
    // characters of "a.EVT" match. Without an extension to compare, the answer is
    // yesAttemptForeign.
    if (GetDocString(ext, filterExt) && !ext.IsEmpty() && path.GetLength() >= ext.GetLength() &&
        path.Right(ext.GetLength()).CompareNoCase(ext) == 0)
        return yesAttemptNative;
    return yesAttemptForeign;
}

void CDocTemplate::AddDocument(CDocument* doc)
{
    m_docs.push_back(doc);
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc)
{
    auto it = std::find(m_docs.begin(), m_docs.end(), doc);
    if (it != m_docs.end())
        m_docs.erase(it);
    doc->m_pDocTemplate = nullptr;
}

// A position is the list index plus one, which leaves null free to mean the end: three documents
// give 1, 2, 3, then null. The list must not change during a walk, because a position is not tied
// to its document.
POSITION CDocTemplate::GetFirstDocPosition() const
{
    return m_docs.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CDocument* CDocTemplate::GetNextDoc(POSITION& position) const
{
    auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(position));
    if (index == 0 || index > m_docs.size()) {
        position = nullptr;
        return nullptr;
    }
    CDocument* doc = m_docs[index - 1];
    position = index < m_docs.size() ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1)) : nullptr;
    return doc;
}

void CDocTemplate::CloseAllDocuments(BOOL /*endSession*/)
{
    // Closing a document can delete it and so remove it from m_docs, hence the walk over a copy.
    // The search skips a document that went while an earlier one closed, comparing its pointer
    // without following it.
    for (CDocument* doc : std::vector<CDocument*>(m_docs)) {
        if (std::find(m_docs.begin(), m_docs.end(), doc) != m_docs.end())
            doc->OnCloseDocument();
    }
}

// Stops at the first document that refuses; those saved before it stay saved.
BOOL CDocTemplate::SaveAllModified()
{
    for (CDocument* doc : std::vector<CDocument*>(m_docs)) {
        if (!doc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR pathName, BOOL makeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return nullptr;
    }
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a frame that fails must not take the document with it yet
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete doc;
        return nullptr;
    }
    if (pathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
    } else {
        CWaitCursor wait;
        if (!doc->OnOpenDocument(pathName)) {
            // The frame goes, and the document with its last view.
            frame->DestroyWindow();
            return nullptr;
        }
        // Set only after a successful load, so a file that failed to open does not reach the
        // recent files.
        doc->SetPathName(pathName);
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        name = "Untitled";
    CString title;
    // The number is raised before use, so the first title ends in 1. It is spent even if
    // OnNewDocument then fails.
    title.Format("%s%u", static_cast<LPCTSTR>(name), ++m_nUntitledCount);
    doc->SetTitle(title);
}
