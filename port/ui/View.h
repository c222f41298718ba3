// CView: the window of a document inside a frame. Its widget passes sizes and drops to it; a view
// registered with a COleDropTarget accepts drops.
#pragma once

#include "port/ui/Clipboard.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/Wnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    // Leaves its document, which closes when this was its last view.
    ~CView() override;

    // Makes the view's widget inside the parent's, the document's view.
    virtual BOOL Create(CWnd* parent, CCreateContext* context);
    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    // hint and hintObject as UpdateAllViews was given them.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnSize(UINT type, int cx, int cy);

    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave() {}
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);

    // The view, then its document and template.
    BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false) override;

protected:
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void Unhook();
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

// Makes a view a drop target (at home an OLE object; here the widget's drag and drop events).
class COleDropTarget {
public:
    BOOL Register(CView* view);
};
