// CSplitterWnd: a static splitter, the client of a frame divided into panes that each hold one view.
// Here it is one QSplitter, so its panes lie in one row or in one column; the user drags the bar
// between them.
#pragma once

#include "port/ui/DocTemplate.h"
#include "port/ui/Geometry.h"
#include "port/ui/Wnd.h"

#include <vector>

class CView;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // Makes the splitter the client of the frame; FALSE when neither rows nor cols is 1.
    BOOL CreateStatic(CWnd* parent, int rows, int cols);
    // Makes a view of viewClass in the pane, initialSize wide (a row of panes) or high (a column); the
    // last pane takes the rest of the client. The view joins the frame and the context's document.
    BOOL CreateView(int row, int col, CRuntimeClass* viewClass, CSize initialSize, CCreateContext* context);
    CWnd* GetPane(int row, int col) const;
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }

private:
    int PaneIndex(int row, int col) const;
    void ApplySizes();

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CView*> m_panes;
    std::vector<int> m_sizes;
};
