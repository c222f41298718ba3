// CTextWnd: a top-level window that draws its own fixed-pitch text, with a caret and two scroll bars,
// over a QAbstractScrollArea. The owner lays the text out; this layer only turns Qt's events into the
// window's handlers and its drawing calls into QPainter calls.
#pragma once

#include "port/ui/Resources.h"
#include "port/ui/Wnd.h"

#include <vector>

class QFont;
class QPainter;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;

// A font description as the registry keeps it: height in logical units (negative: character height).
struct CTextFont {
    CString faceName;
    LONG height = 0;
    BYTE charSet = 0;
};

// Drawing of one paint: text cells on the window's background, or selected.
class CTextPaint {
public:
    explicit CTextPaint(QPainter& painter, int lineHeight, int ascent)
        : m_painter(painter), m_nLineHeight(lineHeight), m_nAscent(ascent)
    {
    }
    void FillBackground(const CRect& rect);
    void DrawText(int x, int y, const char* text, int length, int width, bool selected);

private:
    QPainter& m_painter;
    int m_nLineHeight;
    int m_nAscent;
};

struct CTextMenuItem {
    UINT id;
    const char* text;
};

class CTextWnd : public CWnd {
    DECLARE_DYNAMIC(CTextWnd)
public:
    CTextWnd();
    ~CTextWnd() override;

    // A parentless window at rect (screen coordinates, right = x + width), or where the system puts it.
    BOOL Create(LPCTSTR title, const CRect* rect);

    // The font: the described one when its face exists, else the system's fixed font; FALSE when the
    // description was not taken.
    BOOL SetTextFont(const CTextFont* font);
    CTextFont GetTextFont() const;
    int GetCharWidth() const { return m_nCharWidth; }
    int GetLineHeight() const { return m_nLineHeight; }

    void SetScrollRange(int bar, int maximum, int page);
    void SetScrollPos(int bar, int position);
    void CreateSolidCaret(int width, int height);
    void SetCaretPos(int x, int y);
    CPoint GetCaretPos() const;
    // The width in pixels of 8-bit text in the window's font.
    int GetTextExtent(const char* text, int length) const;
    void ShowCaret(BOOL show);

    // The text's client area (inside the scroll bars and the menu), from 0, 0.
    CRect GetTextArea() const;
    CRect GetWindowRect() const;
    void SetWindowSize(int width, int height);
    void MoveWindowTo(int x, int y);
    CRect GetWorkArea() const;
    int GetMenuBarHeight() const;
    void AttachMenu(const char* title, const std::vector<CTextMenuItem>& items);
    BOOL HasMenu() const { return m_bMenu; }
    BOOL IsForeground() const;
    // The number of lines that screenshot mode tells.
    void SetDescribedLines(int count);
    // Repaints at once (a full repaint outside the paint message).
    void RepaintNow();

    // Handlers, on the GUI thread.
    virtual void OnPaint(CTextPaint& paint) = 0;
    virtual void OnSize(int clientWidth, int clientHeight) = 0;
    virtual void OnMove() {}
    virtual void OnScroll(int bar, UINT code, int position) = 0;
    virtual void OnKeyDown(UINT key, BOOL control, BOOL shift) = 0;
    virtual void OnKeyUp(UINT key) = 0;
    virtual void OnLButtonDown(CPoint point, BOOL shift) = 0;
    virtual void OnLButtonUp(CPoint point, BOOL shift) = 0;
    virtual void OnMouseMove(CPoint point, BOOL buttonDown) = 0;
    virtual void OnRButtonDown(CPoint point) = 0;
    virtual void OnActivate(BOOL active) = 0;

private:
    class Area;
    friend class Area;
    Area* m_pArea = nullptr;
    int m_nCharWidth = 1;
    int m_nLineHeight = 1;
    BOOL m_bMenu = FALSE;
};
