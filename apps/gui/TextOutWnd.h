// CTextOutWnd: one text output window. It keeps the whole text with its line table and draws it line by
// line in a fixed-pitch font; the user scrolls, moves a caret, selects, copies, finds and saves.
#pragma once

#include "apps/gui/TextLines.h"
#include "common/SharedLock.h"
#include "port/ui/Dialogs.h"
#include "port/ui/TextWnd.h"

#include <memory>

class ResultsThread;

// Option bits of a text window request.
constexpr DWORD TEXTOUT_SAME_WINDOW = 0x001;
constexpr DWORD TEXTOUT_CLEAR = 0x002;
constexpr DWORD TEXTOUT_SHRINK = 0x004;
constexpr DWORD TEXTOUT_EXPAND = 0x008;
constexpr DWORD TEXTOUT_LAST_SIZE = 0x010;
constexpr DWORD TEXTOUT_LAST_POSITION = 0x020;
constexpr DWORD TEXTOUT_MENU = 0x040;
constexpr DWORD TEXTOUT_STATUS_BAR = 0x080;
constexpr DWORD TEXTOUT_DEFAULT_FONT = 0x100;

// The message that hands a window more text: wParam the option bits, lParam the NUL-terminated text.
constexpr UINT WM_TEXTOUT_TEXT = WM_USER;

constexpr UINT ID_TEXT_COPY = 32818;
constexpr UINT ID_TEXT_SAVE_AS = 32819;
constexpr UINT ID_TEXT_SELECT_ALL = 32820;
constexpr UINT ID_TEXT_FIND = 32822;

// Window size in cells after fitting to the text (options shrink and expand).
struct TextFit {
    int rows;
    int columns;
    bool changed;
};
TextFit FitTextToWindow(int rows,
                        int columns,
                        int lineCount,
                        int textWidth,
                        int maxRows,
                        int maxColumns,
                        DWORD options,
                        int charWidth,
                        int lineHeight);

class CTextOutWnd : public CTextWnd {
    DECLARE_DYNAMIC(CTextOutWnd)
public:
    CTextOutWnd(ResultsThread* thread, LPCTSTR title, const char* text, DWORD kind, DWORD options);
    ~CTextOutWnd() override;

    BOOL IsAlive() const { return m_bAlive; }
    DWORD GetKind() const { return m_dwKind; }
    // The thread is ending on its own: the window no longer ends it.
    void DetachThread() { m_pThread = nullptr; }
    // The thread's first show: caret allowed, the menu, the placement saved.
    void ShowFirst();

    const TextLines& Lines() const { return m_Lines; }
    TextLines::Position Caret() const { return m_Caret; }
    TextLines::Position SelectionStart() const { return m_SelStart; }
    TextLines::Position SelectionEnd() const { return m_SelEnd; }
    int TopLine() const { return m_nTopLine; }
    int LeftColumn() const { return m_nLeftColumn; }
    int VisibleRows() const { return m_nRows; }
    int VisibleColumns() const { return m_nColumns; }
    std::string SelectedText() const { return m_Lines.Selection(m_SelStart, m_SelEnd); }

    // The find dialog's text search (what Find Next does), for the dialog and for tests.
    void FindNext(const CString& what, BOOL down, BOOL matchCase);

    void OnPaint(CTextPaint& paint) override;
    void OnSize(int clientWidth, int clientHeight) override;
    void OnMove() override;
    void OnScroll(int bar, UINT code, int position) override;
    void OnKeyDown(UINT key, BOOL control, BOOL shift) override;
    void OnKeyUp(UINT key) override;
    void OnLButtonDown(CPoint point, BOOL shift) override;
    void OnLButtonUp(CPoint point, BOOL shift) override;
    void OnMouseMove(CPoint point, BOOL buttonDown) override;
    void OnRButtonDown(CPoint point) override;
    void OnActivate(BOOL active) override;

protected:
    void OnCopy();
    void OnSaveAs();
    void OnSelectAll();
    void OnFind();
    LRESULT OnTakeText(WPARAM options, LPARAM text);
    LRESULT OnFindReplace(WPARAM, LPARAM lParam);
    void OnDestroy() override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void SetUpFontAndSize(BOOL placed);
    void Measure();
    // The text's width in columns, as scrolling and fitting count it.
    void MeasureTextWidth();
    // The pixels of columns from to to of a line, and the caret's x for a position.
    int Extent(int line, int from, int to) const;
    int CaretX(TextLines::Position at) const;
    void UpdateScrollBars();
    void SavePlacement();
    void PlaceCaret();
    void MoveCaret(TextLines::Position to);
    void ScrollTo(int top, int left);
    void EnsureCaretVisible();
    // Ctrl+Up and Ctrl+Down: the view scrolls over one line height pixel by pixel (direction -1: up).
    void SmoothScrollLine(int direction);
    TextLines::Position CellAt(CPoint point) const;
    int LastVisibleLine() const;

    ResultsThread* m_pThread;
    DWORD m_dwKind;
    DWORD m_dwOptions;
    BOOL m_bAlive = FALSE;
    BOOL m_bCaretAllowed = FALSE;
    BOOL m_bSelecting = FALSE;
    BOOL m_bClearHighlight = FALSE;
    BOOL m_bButtonDown = FALSE;
    TextLines m_Lines;
    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nTopLine = 0;
    int m_nLeftColumn = 0;
    int m_nTextWidth = 0;
    // The view's vertical shift in pixels while a line scrolls smoothly (positive: moved down).
    int m_nPixelOffset = 0;
    TextLines::Position m_Caret;
    int m_nDesiredColumn = 0;
    TextLines::Position m_SelStart;
    TextLines::Position m_SelEnd;
    TextLines::Position m_Anchor;
    UINT m_nLastKey = 0;
    CSharedLock m_Lock;
    std::unique_ptr<CFileDialog> m_pSaveDialog;
    CFindReplaceDialog* m_pFindDialog = nullptr;
};
