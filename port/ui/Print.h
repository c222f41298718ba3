// Printing over QPrinter: a device context that measures and draws text, the print information of a
// job, and the job's run (print dialog, direct, preview) with its page loop. Printing goes to any
// printer Qt offers, PDF included.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Geometry.h"

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;

constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;

// A device context: measures on its device, draws when it has a painter.
class CDC {
public:
    CDC() = default;
    CDC(QPaintDevice* device, QPainter* painter);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    virtual int GetDeviceCaps(int index) const;
    // The height of the current font.
    virtual int GetFontHeight() const;
    // Draws text in rect, or with DT_CALCRECT only measures it (rect's bottom is set); the height.
    virtual int DrawText(const CString& text, CRect& rect, UINT format);
    virtual void MoveTo(int x, int y);
    virtual void LineTo(int x, int y);

private:
    QPaintDevice* m_pDevice = nullptr;
    QPainter* m_pPainter = nullptr;
    int m_nX = 0;
    int m_nY = 0;
};

class CPrintInfo;
// A measuring device context for the job's printer (null without one).
std::unique_ptr<CDC> CreatePrinterDC(const CPrintInfo* info);

class CPrintInfo {
public:
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    UINT m_nCurPage = 1;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    QPrinter* m_pPrinter = nullptr;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

// What a view does for a print job, in the order of the run.
class CPrintJob {
public:
    virtual ~CPrintJob() = default;
    // Shows the print dialog unless direct or preview; FALSE when the user cancels.
    virtual BOOL OnPreparePrinting(CPrintInfo* info) = 0;
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) = 0;
};

enum class PrintMode { dialog, direct, preview };
// Runs a job on the program's printer.
void RunPrintJob(CPrintJob& job, PrintMode mode);
// The print dialog of a job (or nothing when it is direct or a preview); FALSE on Cancel.
BOOL DoPreparePrinting(CPrintInfo* info);
// The print-setup dialog over the program's printer.
void DoPrintSetup();

// For tests: answers the print dialog (IDOK or IDCANCEL); a non-empty outputFile prints to that PDF.
using PrintDialogHandler = std::function<int(CString& outputFile)>;
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
