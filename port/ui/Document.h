// CDocument: the data of one or more views. It keeps its title, path and modified flag, tells its views
// of changes, and opens and saves itself through its archive form; a save writes a temporary file beside
// the target and renames it over the target, so a failed save leaves the old file as it was.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Position.h"
#include "port/ui/CmdTarget.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the path and, as the title, its file name; adds it to the recent files.
    virtual void SetPathName(LPCTSTR pathName, BOOL addToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR pathName);
    virtual BOOL OnSaveDocument(LPCTSTR pathName);
    // Closes every frame of the document, then deletes it when m_bAutoDelete.
    virtual void OnCloseDocument();
    // Asks whether to save a modified document: FALSE when the user cancels or the save fails.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    virtual void OnChangedViewList();
    virtual void ReportSaveLoadException(LPCTSTR pathName, CException* e, BOOL saving, UINT defaultPromptId);
    // Saves under pathName, or asks for a name when it is null; replace makes it the document's path.
    virtual BOOL DoSave(LPCTSTR pathName, BOOL replace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false) override;

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    // A save may change the name it was given (a form that writes a shorter name); DoSave then takes
    // that name as the document's path.
    void SetSavedName(LPCTSTR pathName) { m_strSavedName = pathName; }

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CView*> m_views;
    CString m_strSavedName;
    bool m_bClosing = false;
};
