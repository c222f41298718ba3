/*
 * Breaks a text into lines, groups them into pages and draws one page at a time.
 * CFormattedPrintJob drives it: PrepareText measures with a printer DC of the formatter's own,
 * OnBeginPrinting reports the page count, and OnPrint draws with the DC it is handed. Paginate and
 * PrintPage must agree on the heights of header, footer and lines, or pages overflow. m_PrintRect
 * is shared state: drawing shrinks it from both ends, and SetDC restores it for the next page.
 */
#include "apps/gui/PrintFormatter.h"

#include "port/ui/ControlBars.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/Print.h"
#include "port/ui/WinApp.h"

namespace {

// Printer margins, in device units.
constexpr LONG MARGIN = 10;
constexpr const char* HEADER_TEXT = "*** Sorvik Error Log ***";

CString FooterText(int page)
{
    CString text;
    text.Format("Page:      %d", page);
    return text;
}

}  // namespace

CPrintFormatter::CPrintFormatter() = default;
CPrintFormatter::~CPrintFormatter() = default;

void CPrintFormatter::Begin(CPrintInfo* info)
{
    // Without a printer DC nothing is set up; Paginate then finds no DC and makes no pages.
    m_pOwnDC = CreatePrinterDC(info);
    if (!m_pOwnDC)
        return;
    // Progress goes into the main window's status bar when there is one; otherwise SetProgress
    // does nothing.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (frame != nullptr && frame->StatusBar() != nullptr) {
        m_pProgress = std::make_unique<CProgressCtrl>();
        m_pProgress->Create(WS_CHILD | WS_VISIBLE, CRect(), frame->StatusBar(), 1);
        m_pProgress->SetRange32(0, 1000);
    }
    SetDC(m_pOwnDC.get(), info);
}

void CPrintFormatter::End()
{
    // Forgets the DC before it is destroyed, but leaves one set by somebody else.
    if (m_pDC == m_pOwnDC.get())
        m_pDC = nullptr;
    m_pOwnDC.reset();
    m_pProgress.reset();
}

void CPrintFormatter::SetDC(CDC* dc, CPrintInfo* info)
{
    if (dc == nullptr || info == nullptr)
        return;
    m_pDC = dc;
    m_pInfo = info;
    m_nLineHeight = dc->GetFontHeight();
    m_PageRect = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    m_PrintRect =
        CRect(m_PageRect.left + MARGIN, m_PageRect.top + MARGIN, m_PageRect.right - MARGIN, m_PageRect.bottom - MARGIN);
}

void CPrintFormatter::AddLine(const CString& line)
{
    m_Lines.push_back(line);
}

int CPrintFormatter::HeaderHeight()
{
    CRect bounds = m_PrintRect;
    // The 7 units are those DrawHeader adds around its rule; change both together.
    return m_pDC->DrawText(HEADER_TEXT, bounds, DT_CALCRECT | DT_CENTER) + 7;
}

int CPrintFormatter::FooterHeight(int page)
{
    CRect bounds = m_PrintRect;
    return m_pDC->DrawText(FooterText(page), bounds, DT_CALCRECT | DT_CENTER) + 7;
}

int CPrintFormatter::LineHeight(const CString& line)
{
    // An empty line has no text to measure, so it takes the font's height.
    if (line.IsEmpty())
        return m_nLineHeight;
    CRect bounds = m_PrintRect;
    return m_pDC->DrawText(line, bounds, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
}

void CPrintFormatter::Paginate()
{
    m_Pages.clear();
    if (m_pDC == nullptr || m_Lines.empty())
        return;
    // Page 1 stands for all pages, since the footer is a single line whatever its number.
    const int room = static_cast<int>(m_PrintRect.Height()) - HeaderHeight() - FooterHeight(1);
    Page page{0, 0};
    int left = room;
    const int count = static_cast<int>(m_Lines.size());
    for (int i = 0; i < count; ++i) {
        const int height = LineHeight(m_Lines[static_cast<size_t>(i)]);
        // With room 100 and heights 40, 40 and 30, two lines leave 20, so the third starts a new
        // page with 70 left. The second test keeps a page from being closed before it holds a
        // line.
        if (height > left && i > page.first) {
            m_Pages.push_back(page);
            page = Page{i, i};
            left = room - height;
            SetProgress(0.5 + static_cast<double>(i) / count / 2);
        } else {
            left -= height;
            page.last = i;
        }
    }
    m_Pages.push_back(page);
    SetProgress(1);
}

void CPrintFormatter::DrawHeader()
{
    CRect bounds = m_PrintRect;
    const int height = m_pDC->DrawText(HEADER_TEXT, bounds, DT_CALCRECT | DT_CENTER);
    bounds = m_PrintRect;
    m_pDC->DrawText(HEADER_TEXT, bounds, DT_CENTER);
    // The top edge moves below the text and then below the rule, so the body can start at
    // m_PrintRect.top.
    m_PrintRect.top += height;
    m_pDC->MoveTo(m_PrintRect.left, m_PrintRect.top + 3);
    m_pDC->LineTo(m_PrintRect.right, m_PrintRect.top + 3);
    m_PrintRect.top += 7;
}

void CPrintFormatter::DrawFooter(int page)
{
    const CString text = FooterText(page);
    CRect bounds = m_PrintRect;
    const int height = m_pDC->DrawText(text, bounds, DT_CALCRECT | DT_CENTER);
    bounds = CRect(m_PrintRect.left, m_PrintRect.bottom - height, m_PrintRect.right, m_PrintRect.bottom);
    m_pDC->DrawText(text, bounds, DT_CENTER);
    m_PrintRect.bottom -= height;
    m_pDC->MoveTo(m_PrintRect.left, m_PrintRect.bottom - 3);
    m_pDC->LineTo(m_PrintRect.right, m_PrintRect.bottom - 3);
    m_PrintRect.bottom -= 7;
}

BOOL CPrintFormatter::PrintPage()
{
    if (m_pDC == nullptr || m_pInfo == nullptr)
        return FALSE;
    // Page numbers count from 1, indexes from 0.
    const int index = static_cast<int>(m_pInfo->m_nCurPage) - 1;
    if (index < 0 || index >= PageCount())
        return FALSE;
    // Header and footer go first because they cut m_PrintRect down to the body's area.
    DrawHeader();
    DrawFooter(index + 1);
    const Page page = m_Pages[static_cast<size_t>(index)];
    for (int i = page.first; i <= page.last; ++i) {
        const CString& line = m_Lines[static_cast<size_t>(i)];
        const int height = LineHeight(line);
        if (height > m_PrintRect.Height())
            continue;
        if (!line.IsEmpty()) {
            CRect bounds = m_PrintRect;
            m_pDC->DrawText(line, bounds, DT_WORDBREAK | DT_EXPANDTABS);
        }
        // Moves down by the height measured, for empty lines as well, which keeps the blank space.
        m_PrintRect.top += height;
    }
    return TRUE;
}

void CPrintFormatter::ClearAll()
{
    m_Lines.clear();
    m_Pages.clear();
}

void CPrintFormatter::SetProgress(double fraction)
{
    if (m_pProgress)
        m_pProgress->SetPos(static_cast<int>(fraction * 1000));
}

void CPrintFormatter::AddText(const CString& text)
{
    const int length = text.GetLength();
    const char* p = text;
    int start = 0;
    for (int i = 0; i < length; ++i) {
        // Lines end at \r, with a following \n swallowed: "a\r\nb\r" gives "a" and "b", with no
        // empty line at the end. A lone \n stays inside its line.
        if (p[i] != '\r')
            continue;
        AddLine(CString(p + start, i - start));
        // Splitting fills the first half of the bar, up to 0.5.
        SetProgress(static_cast<double>(i) / 2 / length);
        if (i + 1 < length && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < length)
        AddLine(CString(p + start, length - start));
}

void CFormattedPrintJob::PrepareText(CPrintInfo* info, const CString& text)
{
    if (text.IsEmpty())
        return;
    CPrintFormatter::Scope scope(m_Formatter, info);
    m_Formatter.AddText(text);
    m_Formatter.Paginate();
}

void CFormattedPrintJob::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    info->SetMinPage(1);
    // Valid only after PrepareText; for an empty text the count is that of the cleared formatter,
    // 0.
    info->SetMaxPage(static_cast<UINT>(m_Formatter.PageCount()));
}

void CFormattedPrintJob::OnPrint(CDC* dc, CPrintInfo* info)
{
    // Must come before each page, since it undoes the shrinking of the last one.
    m_Formatter.SetDC(dc, info);
    m_Formatter.PrintPage();
}

void CFormattedPrintJob::OnEndPrinting(CDC*, CPrintInfo*)
{
    // AddText appends, so without this the next job would print these lines again.
    m_Formatter.ClearAll();
}
