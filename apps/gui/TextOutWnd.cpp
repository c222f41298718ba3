/*
 * Shows text in a scrolling window with a caret, selection, search, copy and save. TextLines holds
 * the text; this code keeps the view (top line, left column, whole rows and columns), the caret
 * and the selection, and turns columns into pixels. Input handlers move the caret or the view and
 * then call PlaceCaret, which confines the caret to the view and derives the selection from the
 * anchor. The constructor sets the text before the font and size, as sizing depends on it. At the
 * end OnDestroy marks the window dead, and PostNcDestroy ends its thread and deletes it.
 */
#include "apps/gui/TextOutWnd.h"

#include "apps/gui/TextOutManager.h"
#include "port/afx/MessageBox.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/Clipboard.h"
#include "port/ui/SafeSave.h"
#include "port/ui/UiIds.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CTextOutWnd, CTextWnd)

namespace {

// The number of this message is assigned at run time, so the message map takes it from this
// variable.
const UINT findMessage = RegisterWindowMessage(FINDMSGSTRING);

const std::vector<CTextMenuItem> textMenu = {
    {ID_TEXT_FIND, "&Find\tCtrl+F"},
    {ID_TEXT_SELECT_ALL, "Select &All\tCtrl+A"},
    {ID_TEXT_COPY, "&Copy\tCtrl+C"},
    {ID_TEXT_SAVE_AS, "&Save As...\tCtrl+S"},
};

// Builds one value name per window kind and edge: kind 4096 with 'L' gives "TxtWin00001000L".
CString PlacementName(DWORD kind, char side)
{
    CString name;
    name.Format("TxtWin%08x%c", static_cast<unsigned>(kind), side);
    return name;
}

// Needs all four edges and leaves rect untouched otherwise. The casts through int32_t bring back
// negative coordinates: 0xFFFFFFFB is read as -5.
bool ReadPlacement(DWORD kind, CRect& rect)
{
    DWORD l = 0, r = 0, t = 0, b = 0;
    if (!RegGetSpecDWORD(PlacementName(kind, 'L'), &l) || !RegGetSpecDWORD(PlacementName(kind, 'R'), &r) ||
        !RegGetSpecDWORD(PlacementName(kind, 'T'), &t) || !RegGetSpecDWORD(PlacementName(kind, 'B'), &b))
        return false;
    rect = CRect(static_cast<LONG>(static_cast<int32_t>(l)),
                 static_cast<LONG>(static_cast<int32_t>(t)),
                 static_cast<LONG>(static_cast<int32_t>(r)),
                 static_cast<LONG>(static_cast<int32_t>(b)));
    return true;
}

// Strict reading order: equal positions are not before each other.
bool Before(TextLines::Position a, TextLines::Position b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

}  // namespace

// Works in character cells: shrinks, then expands, then applies a lower bound. For a window of 25
// rows by 80 columns with cells of 8 by 16 pixels, shrinking to 3 lines of width 10 first gives 3
// by 12. That is 96 by 48 pixels, below the minimum, so the result is 6 rows by 25 columns.
TextFit FitTextToWindow(int rows,
                        int columns,
                        int lineCount,
                        int textWidth,
                        int maxRows,
                        int maxColumns,
                        DWORD options,
                        int charWidth,
                        int lineHeight)
{
    TextFit fit{rows, columns, false};
    if ((options & TEXTOUT_SHRINK) != 0) {
        if (textWidth < columns)
            fit.columns = textWidth + 2;
        if (lineCount < rows)
            fit.rows = lineCount;
    }
    if ((options & TEXTOUT_EXPAND) != 0) {
        // Grows to the text or to the maximum, and leaves a window already at or above the maximum
        // alone. With a maximum of 200, a window of 80 columns becomes 120 for text 120 wide and
        // 200 for text 300 wide.
        if (textWidth > columns) {
            if (textWidth <= maxColumns)
                fit.columns = textWidth;
            else if (columns < maxColumns)
                fit.columns = maxColumns;
        }
        if (lineCount > rows) {
            if (lineCount <= maxRows)
                fit.rows = lineCount;
            else if (rows < maxRows)
                fit.rows = maxRows;
        }
    }
    // Decided before the lower bound, so a small window whose size needs no change is not enlarged
    // by it.
    fit.changed = fit.rows != rows || fit.columns != columns;
    if (fit.changed) {
        if (fit.columns * charWidth < 200)
            fit.columns = 200 / charWidth;
        if (fit.rows * lineHeight < 100)
            fit.rows = 100 / lineHeight;
    }
    return fit;
}

BEGIN_MESSAGE_MAP(CTextOutWnd, CTextWnd)
ON_COMMAND(ID_TEXT_COPY, OnCopy)
ON_COMMAND(ID_TEXT_SAVE_AS, OnSaveAs)
ON_COMMAND(ID_TEXT_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_TEXT_FIND, OnFind)
ON_MESSAGE(WM_TEXTOUT_TEXT, OnTakeText)
ON_REGISTERED_MESSAGE(findMessage, OnFindReplace)
END_MESSAGE_MAP()

CTextOutWnd::CTextOutWnd(ResultsThread* thread, LPCTSTR title, const char* text, DWORD kind, DWORD options)
    : m_pThread(thread), m_dwKind(kind), m_dwOptions(options), m_Lock("WinLock")
{
    CRect saved;
    const bool havePlacement = ReadPlacement(kind, saved);
    // The stored rectangle is used whole only if both options ask for it; SetUpFontAndSize handles
    // the case of one option.
    const BOOL placed = (options & TEXTOUT_LAST_POSITION) != 0 && (options & TEXTOUT_LAST_SIZE) != 0 && havePlacement;
    // Returning here skips setting m_bAlive, which is how InitInstance learns of the failure.
    if (!Create(title, placed ? &saved : nullptr))
        return;
    // A string_view must not be built from a null pointer, so null becomes an empty view.
    m_Lines.Set(text != nullptr ? std::string_view(text) : std::string_view());
    SetUpFontAndSize(placed);
    // The caret is as high as a line, so the font has to be set by now.
    CreateSolidCaret(2, GetLineHeight());
    PlaceCaret();
    // Set last: until then SavePlacement does nothing and OnSize leaves the caret alone, so sizing
    // during construction does not overwrite the stored placement.
    m_bAlive = TRUE;
}

CTextOutWnd::~CTextOutWnd() = default;

void CTextOutWnd::SetUpFontAndSize(BOOL placed)
{
    BOOL fontSet = FALSE;
    if ((m_dwOptions & TEXTOUT_DEFAULT_FONT) == 0) {
        CTextFont font;
        DWORD height = 0, charSet = 0;
        // The stored font is used only if all three values are present; if one is missing or
        // SetTextFont refuses the font, the call with nullptr below takes over.
        if (RegGetString("TextOutWinFontName", &font.faceName) && RegGetSpecDWORD("TextOutWinFontHeight", &height) &&
            RegGetSpecDWORD("TextOutWinFontCharSet", &charSet)) {
            font.height = static_cast<LONG>(static_cast<int32_t>(height));
            font.charSet = static_cast<BYTE>(charSet & 0xFF);
            fontSet = SetTextFont(&font);
        }
    }
    if (!fontSet)
        SetTextFont(nullptr);

    CRect saved;
    // When both options apply, placed is already TRUE, so at most one of the two branches is
    // wanted here.
    if (!placed && ReadPlacement(m_dwKind, saved)) {
        if ((m_dwOptions & TEXTOUT_LAST_POSITION) != 0)
            MoveWindowTo(saved.left, saved.top);
        else if ((m_dwOptions & TEXTOUT_LAST_SIZE) != 0)
            SetWindowSize(saved.Width(), saved.Height());
    }
    // Taken after the font and any move or resize, since both change how many cells fit.
    Measure();
    MeasureTextWidth();

    const int cw = GetCharWidth();
    const int lh = GetLineHeight();
    const CRect work = GetWorkArea();
    const TextFit fit = FitTextToWindow(m_nRows,
                                        m_nColumns,
                                        m_Lines.LineCount(),
                                        m_nTextWidth,
                                        work.Height() / lh,
                                        work.Width() / cw,
                                        m_dwOptions,
                                        cw,
                                        lh);
    if (fit.changed) {
        const CRect window = GetWindowRect();
        // Cell differences become pixels, with two more when the width changes: from 80 to 42
        // columns of 8 pixels is -38 * 8 + 2 = -302.
        const int dx = (fit.columns - m_nColumns) * cw + (fit.columns != m_nColumns ? 2 : 0);
        int dy = (fit.rows - m_nRows) * lh;
        // ShowFirst attaches the menu later, so its height is added now; otherwise it would come
        // out of the text rows.
        if ((m_dwOptions & TEXTOUT_MENU) != 0)
            dy += GetMenuBarHeight();
        SetWindowSize(std::min<int>(window.Width() + dx, work.Width()),
                      std::min<int>(window.Height() + dy, work.Height()));
        // The fitted size may have been cut to the work area, so the cells are counted again
        // before the scroll bars use them.
        Measure();
    }
    UpdateScrollBars();
}

// Counts whole cells, rounding down: 330 pixels with lines of 16 are 20 rows. OnPaint draws one
// row and one column more to cover the remainder.
void CTextOutWnd::Measure()
{
    const CRect client = GetTextArea();
    m_nRows = client.Height() / GetLineHeight();
    m_nColumns = client.Width() / GetCharWidth();
}

void CTextOutWnd::MeasureTextWidth()
{
    if (!m_Lines.DoubleByte()) {
        m_nTextWidth = m_Lines.Width();
        return;
    }
    // A line with double-byte characters is as wide as its measured pixels in character cells.
    const int cw = GetCharWidth();
    m_nTextWidth = 0;
    for (int line = 0; line < m_Lines.LineCount(); ++line) {
        int width = m_Lines.LineLength(line);
        if (m_Lines.LineDoubleByte(line)) {
            const std::string_view text = m_Lines.Line(line);
            // Rounds up so that the end of the line can be scrolled into view: 85 pixels in cells
            // of 8 are (85 + 7) / 8 = 11.
            width = (GetTextExtent(text.data(), static_cast<int>(text.size())) + cw - 1) / cw;
        }
        m_nTextWidth = std::max(m_nTextWidth, width);
    }
}

// Gives the pixels between two columns of a line. Lines without double-byte characters use the
// fixed cell, and the result is negative if to is before from. Other lines are measured by bytes:
// in a line of a single-byte, a double-byte and a single-byte character, columns 1 to 2 are bytes
// 1 to 3.
int CTextOutWnd::Extent(int line, int from, int to) const
{
    if (!m_Lines.LineDoubleByte(line) || to <= from)
        return (to - from) * GetCharWidth();
    const int begin = m_Lines.ByteOffset(line, from);
    return GetTextExtent(m_Lines.Line(line).data() + begin, m_Lines.ByteOffset(line, to) - begin);
}

// Measured from the left edge of the view. A caret scrolled out to the left gets a negative x in
// plain cells: column 7 with left column 10 and cells of 8 gives -24.
int CTextOutWnd::CaretX(TextLines::Position at) const
{
    return at.column >= m_nLeftColumn ? Extent(at.line, m_nLeftColumn, at.column)
                                      : (at.column - m_nLeftColumn) * GetCharWidth();
}

void CTextOutWnd::UpdateScrollBars()
{
    SetDescribedLines(m_Lines.LineCount());
    // The vertical range ends at the last line's index, the horizontal one at the last text
    // column; the page is what the view holds.
    SetScrollRange(SB_VERT, std::max(0, m_Lines.LineCount() - 1), m_nRows);
    SetScrollRange(SB_HORZ, std::max(0, m_nTextWidth - 1), m_nColumns);
    SetScrollPos(SB_VERT, m_nTopLine);
    SetScrollPos(SB_HORZ, m_nLeftColumn);
}

void CTextOutWnd::ShowFirst()
{
    // OnActivate shows the caret only once this is set, so it has to come before ShowWindow.
    m_bCaretAllowed = TRUE;
    ShowWindow(SW_SHOWNORMAL);
    if ((m_dwOptions & TEXTOUT_MENU) != 0 && !HasMenu())
        AttachMenu("Text", textMenu);
    ShowCaret(TRUE);
    SavePlacement();
}

void CTextOutWnd::SavePlacement()
{
    // Skips the moves and sizes that arrive before construction is complete or after OnDestroy.
    if (!m_bAlive)
        return;
    const CRect r = GetWindowRect();
    // Stops at the first failed write.
    RegSetDWORD(PlacementName(m_dwKind, 'L'), static_cast<DWORD>(r.left)) &&
        RegSetDWORD(PlacementName(m_dwKind, 'R'), static_cast<DWORD>(r.right)) &&
        RegSetDWORD(PlacementName(m_dwKind, 'T'), static_cast<DWORD>(r.top)) &&
        RegSetDWORD(PlacementName(m_dwKind, 'B'), static_cast<DWORD>(r.bottom));
}

int CTextOutWnd::LastVisibleLine() const
{
    return std::max(0, std::min(m_nTopLine + std::max(m_nRows, 1) - 1, m_Lines.LineCount() - 1));
}

// Brings the caret into the view and updates the selection. While selecting, the selection spans
// anchor and caret; otherwise it collapses onto the caret. Callers that want the view to follow
// the caret must scroll first, as MoveCaret does.
void CTextOutWnd::PlaceCaret()
{
    if (m_Lines.Empty()) {
        m_Caret = {};
    } else {
        // std::clamp needs its lower bound not above its upper one, so code that sets m_nTopLine
        // has to keep it within the text.
        m_Caret.line = std::clamp(m_Caret.line, m_nTopLine, LastVisibleLine());
        // The line's length is applied again after the clamp to the view, since the clamp may push
        // the column past the end. With left column 10, desired column 30 and a line of 5
        // characters, the column goes to 5, then 10, then back to 5.
        m_Caret.column = std::min(m_nDesiredColumn, m_Lines.LineLength(m_Caret.line));
        m_Caret.column = std::clamp(m_Caret.column, m_nLeftColumn, m_nLeftColumn + m_nColumns);
        m_Caret.column = std::min(m_Caret.column, m_Lines.LineLength(m_Caret.line));
    }
    SetCaretPos(CaretX(m_Caret), (m_Caret.line - m_nTopLine) * GetLineHeight());
    if (m_bSelecting) {
        // m_SelStart is kept the earlier end, whichever way the caret moved from the anchor.
        if (Before(m_Caret, m_Anchor)) {
            m_SelStart = m_Caret;
            m_SelEnd = m_Anchor;
        } else {
            m_SelStart = m_Anchor;
            m_SelEnd = m_Caret;
        }
        Invalidate();
    } else {
        // Repaints only if a highlight has to go; a plain caret move costs no repaint here.
        if (m_bClearHighlight || m_SelStart != m_SelEnd)
            Invalidate();
        m_bClearHighlight = FALSE;
        m_SelStart = m_SelEnd = m_Anchor = m_Caret;
    }
}

// Scrolls without moving the caret; callers follow with PlaceCaret or MoveCaret. Targets out of
// range are allowed and clamped so that the last page stays full: 100 lines with 25 rows give a
// highest top line of 75.
void CTextOutWnd::ScrollTo(int top, int left)
{
    const int maxTop = std::max(0, m_Lines.LineCount() - m_nRows);
    const int maxLeft = std::max(0, m_nTextWidth - m_nColumns);
    top = std::clamp(top, 0, maxTop);
    left = std::clamp(left, 0, maxLeft);
    if (top == m_nTopLine && left == m_nLeftColumn)
        return;
    m_nTopLine = top;
    m_nLeftColumn = left;
    SetScrollPos(SB_VERT, m_nTopLine);
    SetScrollPos(SB_HORZ, m_nLeftColumn);
    Invalidate();
}

void CTextOutWnd::EnsureCaretVisible()
{
    int top = m_nTopLine;
    int left = m_nLeftColumn;
    if (m_Caret.line < top)
        top = m_Caret.line;
    else if (m_nRows > 0 && m_Caret.line >= top + m_nRows)
        top = m_Caret.line - m_nRows + 1;
    if (m_Caret.column < left)
        left = m_Caret.column;
    else if (m_Caret.column > left + m_nColumns)
        left = m_Caret.column - m_nColumns;
    // The caret may sit one past the last column: the view need not scroll for the end of a line.
    m_nTopLine = std::clamp(top, 0, std::max(0, m_Lines.LineCount() - 1));
    m_nLeftColumn = std::max(0, left);
    SetScrollPos(SB_VERT, m_nTopLine);
    SetScrollPos(SB_HORZ, m_nLeftColumn);
    Invalidate();
}

// Accepts any position and clamps it to the text, so callers may overshoot, as the page keys do.
void CTextOutWnd::MoveCaret(TextLines::Position to)
{
    if (m_Lines.Empty())
        return;
    to.line = std::clamp(to.line, 0, m_Lines.LineCount() - 1);
    to.column = std::clamp(to.column, 0, m_Lines.LineLength(to.line));
    m_Caret = to;
    m_nDesiredColumn = to.column;
    // Must come before PlaceCaret, which would otherwise pull the caret back into the old view.
    EnsureCaretVisible();
    PlaceCaret();
}

void CTextOutWnd::OnPaint(CTextPaint& paint)
{
    paint.FillBackground(GetTextArea());
    const int cw = GetCharWidth();
    const int lh = GetLineHeight();
    TextLines::Position from = m_SelStart, to = m_SelEnd;
    if (Before(to, from))
        std::swap(from, to);
    const bool hasSelection = from != to;
    const int count = m_Lines.LineCount();
    // While a line scrolls pixel by pixel the row above the view comes into it from the top.
    for (int row = m_nPixelOffset > 0 ? -1 : 0; row <= m_nRows && m_nTopLine + row < count; ++row) {
        const int line = m_nTopLine + row;
        // The extra row above the view has no line when the view is at the top of the text.
        if (line < 0)
            continue;
        std::string_view text = m_Lines.Line(line);
        const int first = m_nLeftColumn;
        // One column beyond the whole cells, for the partly visible one at the right edge.
        const int last = std::min(m_Lines.LineLength(line), m_nLeftColumn + m_nColumns + 1);
        if (last <= first)
            continue;
        // Both ends at last mean nothing is selected: the first draw call then paints the whole
        // piece.
        int selFrom = last, selTo = last;
        if (hasSelection && line >= from.line && line <= to.line) {
            selFrom = std::clamp(line == from.line ? from.column : 0, first, last);
            selTo = std::clamp(line == to.line ? to.column : last, first, last);
        }
        const int y = row * lh + m_nPixelOffset;
        // Columns a to b; a line with double-byte characters is drawn by the bytes of its characters.
        const bool wide = m_Lines.LineDoubleByte(line);
        auto draw = [&](int a, int b, bool selected) {
            if (b <= a)
                return;
            if (!wide) {
                paint.DrawText((a - first) * cw, y, text.data() + a, b - a, (b - a) * cw, selected);
                return;
            }
            // This is a byte offset and hides the selection's from. The x position comes from
            // measured text, since double-byte characters need not fill whole cells.
            const int from = m_Lines.ByteOffset(line, a);
            paint.DrawText(Extent(line, first, a),
                           y,
                           text.data() + from,
                           m_Lines.ByteOffset(line, b) - from,
                           Extent(line, a, b),
                           selected);
        };
        draw(first, selFrom, false);
        draw(selFrom, selTo, true);
        draw(selTo, last, false);
    }
}

void CTextOutWnd::OnSize(int clientWidth, int clientHeight)
{
    m_nRows = clientHeight / GetLineHeight();
    m_nColumns = clientWidth / GetCharWidth();
    UpdateScrollBars();
    ScrollTo(m_nTopLine, m_nLeftColumn);
    if (m_bAlive)
        PlaceCaret();
    SavePlacement();
}

void CTextOutWnd::OnMove()
{
    SavePlacement();
}

// Works out a target that may lie outside the text, as SB_BOTTOM does, and leaves the limits to
// ScrollTo.
void CTextOutWnd::OnScroll(int bar, UINT code, int position)
{
    const bool vertical = bar == SB_VERT;
    const int current = vertical ? m_nTopLine : m_nLeftColumn;
    const int page = std::max(1, vertical ? m_nRows : m_nColumns);
    int target = current;
    switch (code) {
    case SB_LINEUP:
        target = current - 1;
        break;
    case SB_LINEDOWN:
        target = current + 1;
        break;
    case SB_PAGEUP:
        target = current - page;
        break;
    case SB_PAGEDOWN:
        target = current + page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        target = position;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = vertical ? m_Lines.LineCount() : m_nTextWidth;
        break;
    default:
        return;
    }
    if (vertical)
        ScrollTo(target, m_nLeftColumn);
    else
        ScrollTo(m_nTopLine, target);
    // The view may have left the caret behind; this moves it to the nearest visible line.
    PlaceCaret();
}

void CTextOutWnd::OnKeyDown(UINT key, BOOL control, BOOL shift)
{
    // The previous key is kept so that a second Home or End can go further than the first.
    const UINT lastKey = m_nLastKey;
    m_nLastKey = key;
    if (key == VK_SHIFT) {
        // A held Shift repeats its key-down message, so the anchor is set only on the first one.
        if (!m_bSelecting) {
            m_bSelecting = TRUE;
            m_Anchor = m_SelStart = m_SelEnd = m_Caret;
        }
        return;
    }
    if (key == VK_ESCAPE) {
        OnClose();
        return;
    }
    // Ends a selection whose Shift release did not arrive here. A drag with the mouse is left
    // alone; OnLButtonUp ends that.
    if (!shift && m_bSelecting && !m_bButtonDown) {
        m_bSelecting = FALSE;
        m_bClearHighlight = TRUE;
    }
    // These commands come before the test for empty text, so Ctrl+S and Ctrl+F work in an empty
    // window too.
    if (control) {
        switch (key) {
        case 'A':
            OnSelectAll();
            return;
        case 'C':
            OnCopy();
            return;
        case 'F':
            OnFind();
            return;
        case 'S':
            OnSaveAs();
            return;
        default:
            break;
        }
    }
    if (m_Lines.Empty())
        return;
    TextLines::Position caret = m_Caret;
    const int lastLine = m_Lines.LineCount() - 1;
    switch (key) {
    case VK_PRIOR:
        // View and caret move by the same number of lines, so the caret keeps its row: with 25
        // rows, top 50 and caret 60 become 25 and 35.
        ScrollTo(m_nTopLine - m_nRows, m_nLeftColumn);
        MoveCaret({caret.line - m_nRows, m_nDesiredColumn});
        return;
    case VK_NEXT:
        ScrollTo(m_nTopLine + m_nRows, m_nLeftColumn);
        MoveCaret({caret.line + m_nRows, m_nDesiredColumn});
        return;
    case VK_HOME:
        if (control) {
            ScrollTo(0, 0);
            // Home goes to the start of the line, pressed again at column 0 to the first visible
            // line, and with Ctrl to the start of the text. End mirrors this.
            MoveCaret({0, 0});
        } else if (caret.column == 0 && lastKey == VK_HOME) {
            MoveCaret({m_nTopLine, 0});
        } else {
            MoveCaret({caret.line, 0});
        }
        return;
    case VK_END:
        if (control) {
            const int length = m_Lines.LineLength(lastLine);
            // Scrolls sideways just far enough for the end of the last line: length 100 in 80
            // columns asks for left column 20.
            ScrollTo(m_Lines.LineCount() - m_nRows, std::max(0, length - m_nColumns));
            MoveCaret({lastLine, length});
        } else if (caret.column == m_Lines.LineLength(caret.line) && lastKey == VK_END) {
            const int line = LastVisibleLine();
            MoveCaret({line, m_Lines.LineLength(line)});
        } else {
            MoveCaret({caret.line, m_Lines.LineLength(caret.line)});
        }
        return;
    case VK_LEFT:
        if (caret.column == 0) {
            if (caret.line > 0)
                MoveCaret({caret.line - 1, m_Lines.LineLength(caret.line - 1)});
        } else {
            MoveCaret({caret.line, control ? m_Lines.PreviousWordStart(caret.line, caret.column) : caret.column - 1});
        }
        return;
    case VK_RIGHT:
        if (caret.column >= m_Lines.LineLength(caret.line)) {
            if (caret.line < lastLine)
                MoveCaret({caret.line + 1, 0});
        } else {
            MoveCaret({caret.line, control ? m_Lines.NextWordStart(caret.line, caret.column) : caret.column + 1});
        }
        return;
    case VK_UP:
    case VK_DOWN: {
        // Moving through a short line must not lose the wanted column, but MoveCaret replaces it
        // with the shortened one, so it is restored afterwards. With 40 wanted, a line of 5
        // characters puts the caret at 5, and the next longer line puts it at 40 again.
        const int line = std::clamp(caret.line + (key == VK_UP ? -1 : 1), 0, lastLine);
        const int desired = m_nDesiredColumn;
        // Only a Ctrl move that leaves the view is animated; MoveCaret then does the actual line
        // scroll.
        if (control && (line < m_nTopLine || line >= m_nTopLine + m_nRows))
            SmoothScrollLine(key == VK_UP ? -1 : 1);
        MoveCaret({line, std::min(desired, m_Lines.LineLength(line))});
        m_nDesiredColumn = desired;
        PlaceCaret();
        return;
    }
    default:
        return;
    }
}

// Changes just the pixel offset that OnPaint adds to each row. With lines of 16 pixels, moving
// down paints offsets -1 to -15, and the caller's scroll by a line completes the sixteenth step.
void CTextOutWnd::SmoothScrollLine(int direction)
{
    const int top = m_nTopLine + direction;
    if (top < 0 || top > std::max(0, m_Lines.LineCount() - m_nRows))
        return;
    // The view moves one pixel at a time over one line height; the line scroll itself follows.
    for (int pixels = 1; pixels < GetLineHeight(); ++pixels) {
        m_nPixelOffset = -direction * pixels;
        RepaintNow();
    }
    // Cleared before the caller changes the top line; otherwise the text would be shifted by both.
    m_nPixelOffset = 0;
}

void CTextOutWnd::OnKeyUp(UINT key)
{
    // The highlight stays on screen until the next PlaceCaret. While the mouse button is down,
    // releasing Shift does not end the selection.
    if (key == VK_SHIFT && !m_bButtonDown) {
        m_bSelecting = FALSE;
        m_bClearHighlight = TRUE;
    }
}

TextLines::Position CTextOutWnd::CellAt(CPoint point) const
{
    TextLines::Position cell{static_cast<int>(point.y) / GetLineHeight() + m_nTopLine,
                             static_cast<int>(point.x) / GetCharWidth() + m_nLeftColumn};
    if (m_Lines.Empty())
        return {};
    cell.line = std::clamp(cell.line, 0, m_Lines.LineCount() - 1);
    if (m_Lines.LineDoubleByte(cell.line) && point.x >= 0) {
        // The character whose measured cell holds the pointer.
        int column = m_nLeftColumn;
        // Adds up measured widths from the left column until they pass the pointer. With widths 8,
        // 16 and 8, x = 20 is in column 1, where fixed cells of 8 would say 2. A pointer past the
        // text ends at the line's length.
        for (int x = 0; column < m_Lines.LineLength(cell.line); ++column) {
            x += Extent(cell.line, column, column + 1);
            if (point.x < x)
                break;
        }
        cell.column = column;
    }
    cell.column = std::clamp(cell.column, 0, m_Lines.LineLength(cell.line));
    return cell;
}

void CTextOutWnd::OnLButtonDown(CPoint point, BOOL shift)
{
    m_bButtonDown = TRUE;
    const TextLines::Position cell = CellAt(point);
    // With Shift the old anchor stays, so the click extends the selection from there.
    if (!shift)
        m_Anchor = cell;
    // Must be set before PlaceCaret, which would otherwise move the anchor to the caret.
    m_bSelecting = TRUE;
    m_Caret = cell;
    m_nDesiredColumn = cell.column;
    PlaceCaret();
}

void CTextOutWnd::OnLButtonUp(CPoint, BOOL shift)
{
    m_bButtonDown = FALSE;
    // With Shift still down the selection stays open for the arrow keys, and OnKeyUp ends it.
    if (!shift) {
        m_bSelecting = FALSE;
        m_bClearHighlight = TRUE;
    }
}

void CTextOutWnd::OnMouseMove(CPoint point, BOOL buttonDown)
{
    // m_bButtonDown makes sure the drag began in this window and not with a press elsewhere.
    if (!buttonDown || !m_bButtonDown || m_Lines.Empty())
        return;
    const TextLines::Position cell = CellAt(point);
    m_Caret = cell;
    m_nDesiredColumn = cell.column;
    PlaceCaret();
    // Dragging back over the anchor keeps the anchor's character selected.
    if (Before(cell, m_Anchor) && m_SelEnd == m_Anchor && m_Anchor.column < m_Lines.LineLength(m_Anchor.line))
        m_SelEnd.column = m_Anchor.column + 1;
}

void CTextOutWnd::OnRButtonDown(CPoint)
{
    OnCopy();
}

void CTextOutWnd::OnActivate(BOOL active)
{
    if (m_bCaretAllowed)
        ShowCaret(active);
}

void CTextOutWnd::OnCopy()
{
    // Leaves the clipboard as it is when nothing is selected.
    if (m_SelStart == m_SelEnd)
        return;
    const std::string text = SelectedText();
    // The clipboard owns the source once it is set.
    auto* source = new COleDataSource;
    source->CacheText(CString(text.data(), static_cast<int>(text.size())));
    source->SetClipboard();
}

void CTextOutWnd::OnSelectAll()
{
    if (m_Lines.Empty())
        return;
    const int last = m_Lines.LineCount() - 1;
    // Sets the selection directly and leaves caret and view where they are. The flag below makes
    // the next PlaceCaret repaint and drop the highlight.
    m_SelStart = {0, 0};
    m_SelEnd = {last, m_Lines.LineLength(last)};
    m_bClearHighlight = TRUE;
    Invalidate();
}

void CTextOutWnd::OnSaveAs()
{
    if (!m_pSaveDialog)
        m_pSaveDialog = std::make_unique<CFileDialog>(FALSE,
                                                      ".txt",
                                                      "QZTText.txt",
                                                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                      "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",
                                                      this);
    if (m_pSaveDialog->DoModal() != IDOK)
        return;
    const CString path = m_pSaveDialog->GetPathName();
    CSafeSave save(path);
    int error = 0;
    if (save.Descriptor() < 0) {
        // A failure that left errno at 0 still needs a code, or it would pass for success.
        error = errno != 0 ? errno : EACCES;
    } else {
        const std::string& text = m_Lines.Text();
        size_t done = 0;
        while (done < text.size() && error == 0) {
            // write may take fewer bytes than asked, so the loop goes on from done. An interrupted
            // call sets no error and is simply repeated.
            const ssize_t n = ::write(save.Descriptor(), text.data() + done, text.size() - done);
            if (n < 0 && errno != EINTR)
                error = errno;
            else if (n > 0)
                done += static_cast<size_t>(n);
        }
        // Commit is reached only after all bytes were written; any earlier error skips it.
        if (error == 0 && !save.Commit())
            error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        CString message;
        message.Format("Cannot save %s:\n%s", static_cast<LPCTSTR>(path), std::strerror(error));
        MessageBox(GetSafeHwnd(), message, "Save As", MB_OK | MB_ICONWARNING);
    }
}

void CTextOutWnd::OnFind()
{
    // The dialog is modeless and there is one per window; a second request brings the open one
    // forward.
    if (m_pFindDialog != nullptr) {
        m_pFindDialog->ShowWindow(SW_SHOWNORMAL);
        m_pFindDialog->SetFocus();
        return;
    }
    m_pFindDialog = new CFindReplaceDialog;
    m_pFindDialog->Create(TRUE, "", nullptr, FR_DOWN | FR_HIDEWHOLEWORD, this);
}

LRESULT CTextOutWnd::OnFindReplace(WPARAM, LPARAM lParam)
{
    CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
    if (dialog == nullptr)
        return 0;
    if (dialog->IsTerminating()) {
        // The dialog deletes itself after this notice, so the pointer must be dropped here, but
        // only if it is this dialog's.
        if (dialog == m_pFindDialog)
            m_pFindDialog = nullptr;
        return 0;
    }
    const CString what = dialog->GetFindString();
    if (dialog->FindNext() && !what.IsEmpty())
        FindNext(what.Left(511), dialog->SearchDown(), dialog->MatchCase());
    return 0;
}

void CTextOutWnd::FindNext(const CString& what, BOOL down, BOOL matchCase)
{
    const std::string_view needle(what, static_cast<size_t>(what.GetLength()));
    const auto found = m_Lines.Find(needle, m_Caret, down != FALSE, matchCase != FALSE);
    if (!found) {
        MessageBox(GetSafeHwnd(), down ? "End of text reached." : "Top of text reached.", "Not Found", MB_OK);
        return;
    }
    // The highlight counts columns, not bytes: a search text of 3 bytes made of one double-byte
    // and one single-byte character found at byte 4, column 4 ends at byte 7, column 6, and so has
    // length 2.
    const int length =
        m_Lines.ColumnAt(found->line,
                         m_Lines.ByteOffset(found->line, found->column) + static_cast<int>(needle.size())) -
        found->column;
    int top = m_nTopLine;
    if (found->line < m_nTopLine || found->line >= m_nTopLine + m_nRows)
        top = down ? std::min(found->line, std::max(0, m_Lines.LineCount() - m_nRows)) : found->line;
    int left = m_nLeftColumn;
    if (found->column < left || found->column + length > left + m_nColumns)
        left = std::max(0, std::min(found->column, found->column + length - m_nColumns));
    m_nTopLine = top;
    m_nLeftColumn = left;
    SetScrollPos(SB_VERT, m_nTopLine);
    SetScrollPos(SB_HORZ, m_nLeftColumn);
    m_bSelecting = FALSE;
    m_Caret = *found;
    m_nDesiredColumn = found->column;
    // Set directly, since PlaceCaret would collapse the match's highlight onto the caret. The
    // caret stays at the start of the match, so the next search goes on from there in either
    // direction.
    SetCaretPos(CaretX(m_Caret), (m_Caret.line - m_nTopLine) * GetLineHeight());
    m_SelStart = *found;
    m_SelEnd = {found->line, found->column + length};
    m_Anchor = m_Caret;
    m_bClearHighlight = TRUE;
    SetFocus();
    Invalidate();
}

// Handles the text sent by ShowOnGuiThread. An empty window or the clear option replaces the text
// and shows its top; otherwise the text is appended and the view goes to the last page.
LRESULT CTextOutWnd::OnTakeText(WPARAM options, LPARAM text)
{
    const char* newText = reinterpret_cast<const char*>(text);
    if (newText != nullptr) {
        if (m_Lines.Empty() || (options & TEXTOUT_CLEAR) != 0) {
            m_Lines.Set(newText);
            m_nTopLine = m_nLeftColumn = 0;
            m_Caret = m_SelStart = m_SelEnd = m_Anchor = {};
            m_nDesiredColumn = 0;
        } else {
            m_Lines.Append(newText);
            // Set before the caret, because LastVisibleLine is computed from the top line.
            m_nTopLine = std::max(0, m_Lines.LineCount() - m_nRows);
            m_nLeftColumn = 0;
            m_Caret = m_SelStart = m_SelEnd = m_Anchor = {LastVisibleLine(), 0};
            m_nDesiredColumn = 0;
        }
        m_bSelecting = FALSE;
        // The width has to be measured first, as the horizontal scroll range is taken from it.
        MeasureTextWidth();
        UpdateScrollBars();
        PlaceCaret();
        Invalidate();
    }
    // Done for a null text as well, so the busy mark set by the manager is cleared in either case.
    if (m_pThread != nullptr)
        m_pThread->m_bBusy = false;
    return 0;
}

void CTextOutWnd::OnDestroy()
{
    if (m_pFindDialog != nullptr) {
        CFindReplaceDialog* dialog = m_pFindDialog;
        // Cleared before the dialog is destroyed, so its closing notice finds no match in
        // OnFindReplace.
        m_pFindDialog = nullptr;
        dialog->DestroyWindow();
    }
    // The manager tests the alive flag under the same lock before sending text. If the wait runs
    // out, destruction goes on without the lock, and then it must not be released.
    const bool held = m_Lock.IsOpen() && m_Lock.LockWrite(TEXTOUT_LOCK_WAIT_MS);
    m_bAlive = FALSE;
    if (m_pThread != nullptr) {
        m_pThread->m_bClosing = true;
        // A requester waiting for this window to take its text is released.
        m_pThread->m_bBusy = false;
    }
    if (held)
        m_Lock.UnlockWrite();
}

void CTextOutWnd::PostNcDestroy()
{
    if (ResultsThread* thread = m_pThread) {
        // Both links are cut before ExitInstance, which would otherwise try to destroy this window
        // again. ExitInstance deletes the thread object, so it is not used afterwards.
        m_pThread = nullptr;
        thread->m_pWnd = nullptr;
        thread->ExitInstance();
    }
    // The window is created with new and ends its own life here; nothing may touch its members
    // after this.
    delete this;
}
