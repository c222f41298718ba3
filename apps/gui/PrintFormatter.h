// CPrintFormatter: the printed form of a view's text. Lines are measured on the printer, divided into
// pages when printing is prepared, and drawn with a centred header and page-number footer, each with a
// rule, while the status bar's progress bar shows the preparation.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Geometry.h"
#include "port/ui/Print.h"

#include <memory>
#include <vector>

class CDC;
class CPrintInfo;
class CProgressCtrl;

class CPrintFormatter {
public:
    struct Page {
        int first;
        int last;
    };

    CPrintFormatter();
    ~CPrintFormatter();
    CPrintFormatter(const CPrintFormatter&) = delete;
    CPrintFormatter& operator=(const CPrintFormatter&) = delete;

    // A measuring device context for the chosen printer, and the progress bar.
    void Begin(CPrintInfo* info);
    void End();
    void SetDC(CDC* dc, CPrintInfo* info);
    void AddLine(const CString& line);
    // Adds a text's lines: a line ends at each CR (a CR LF pair ends one line, a lone LF stays in it),
    // and a last line without a CR is added too. The progress shows the place in the text as half the bar.
    void AddText(const CString& text);
    void Paginate();
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    const std::vector<Page>& Pages() const { return m_Pages; }
    // Draws the print information's current page; FALSE when there is no such page.
    BOOL PrintPage();
    void ClearAll();
    void SetProgress(double fraction);

    // Begin on creation, End when it goes.
    class Scope {
    public:
        Scope(CPrintFormatter& formatter, CPrintInfo* info) : m_formatter(formatter) { m_formatter.Begin(info); }
        ~Scope() { m_formatter.End(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CPrintFormatter& m_formatter;
    };

private:
    int HeaderHeight();
    int FooterHeight(int page);
    void DrawHeader();
    void DrawFooter(int page);
    int LineHeight(const CString& line);

    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    std::unique_ptr<CDC> m_pOwnDC;
    std::unique_ptr<CProgressCtrl> m_pProgress;
    int m_nLineHeight = 0;
    CRect m_PageRect;
    CRect m_PrintRect;
    std::vector<CString> m_Lines;
    std::vector<Page> m_Pages;
};

// The print job of a view whose text the formatter lays out: the job's pages are the formatter's, each
// printed by it, and its lines and pages go at the end of the job.
class CFormattedPrintJob : public CPrintJob {
public:
    CPrintFormatter& GetPrintFormatter() { return m_Formatter; }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

protected:
    // Lays the text out for the job's printer; an empty text prints nothing.
    void PrepareText(CPrintInfo* info, const CString& text);

    CPrintFormatter m_Formatter;
};
