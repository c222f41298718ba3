/*
 * Runs print jobs on one QPrinter shared by the program. RunPrintJob lets the job prepare, then
 * gives it a CDC over the printer and an open QPainter for its pages, and last a CDC without a
 * painter for the closing call. A CDC measures once it has a device and draws only with a painter;
 * both uses take the same font, so measured heights fit the drawn text.
 */
#include "port/ui/Print.h"

#include "port/afx/MessageBox.h"
#include "port/ui/QtText.h"
#include "port/ui/UiIds.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace {

PrintDialogHandler& DialogHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

// The page setup dialog and the jobs use this same object, so choices made in DoPrintSetup carry
// over to RunPrintJob.
QPrinter& AppPrinter()
{
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

QFont PrintFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

// DT_CENTER | DT_WORDBREAK (0x0011) gives AlignTop | AlignHCenter | TextWordWrap; bits not tested
// here are ignored.
int QtFlags(UINT format)
{
    int flags = Qt::AlignTop;
    flags |= (format & DT_CENTER) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((format & DT_WORDBREAK) != 0)
        flags |= Qt::TextWordWrap;
    if ((format & DT_EXPANDTABS) != 0)
        flags |= Qt::TextExpandTabs;
    return flags;
}

}  // namespace

CDC::CDC(QPaintDevice* device, QPainter* painter) : m_pDevice(device), m_pPainter(painter)
{
    // The painter must already be active. Binding the font to the device scales its 10 points to
    // that device's resolution, as the metrics below do.
    if (m_pPainter != nullptr)
        m_pPainter->setFont(QFont(PrintFont(), m_pDevice));
}

CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const
{
    if (m_pDevice == nullptr)
        return 0;
    if (auto* printer = dynamic_cast<QPrinter*>(m_pDevice)) {
        // The printable area inside the margins, in device pixels, not the whole sheet.
        const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
        return index == HORZRES ? page.width() : index == VERTRES ? page.height() : 0;
    }
    return index == HORZRES ? m_pDevice->width() : index == VERTRES ? m_pDevice->height() : 0;
}

int CDC::GetFontHeight() const
{
    return m_pDevice != nullptr ? QFontMetrics(PrintFont(), m_pDevice).height() : 0;
}

int CDC::DrawText(const CString& text, CRect& rect, UINT format)
{
    if (m_pDevice == nullptr)
        return 0;
    const QRect bounds(rect.left, rect.top, rect.Width(), std::max<LONG>(rect.Height(), 1));
    const QString shown = ToQString(text);
    if ((format & DT_CALCRECT) != 0) {
        // The width still governs wrapping, but the huge height keeps rect's own height from
        // mattering: with top 100 and a needed height of 40, bottom becomes 140.
        const QRect needed =
            QFontMetrics(PrintFont(), m_pDevice)
                .boundingRect(QRect(bounds.x(), bounds.y(), bounds.width(), 1 << 24), QtFlags(format), shown);
        rect.bottom = rect.top + needed.height();
        return needed.height();
    }
    if (m_pPainter == nullptr)
        return 0;
    QRect drawn;
    m_pPainter->drawText(bounds, QtFlags(format), shown, &drawn);
    return drawn.height();
}

void CDC::MoveTo(int x, int y)
{
    m_nX = x;
    m_nY = y;
}

void CDC::LineTo(int x, int y)
{
    if (m_pPainter != nullptr)
        m_pPainter->drawLine(m_nX, m_nY, x, y);
    // The position moves even without a painter, so a measuring pass ends where a drawing pass
    // would.
    MoveTo(x, y);
}

std::unique_ptr<CDC> CreatePrinterDC(const CPrintInfo* info)
{
    if (info == nullptr || info->m_pPrinter == nullptr)
        return nullptr;
    return std::make_unique<CDC>(info->m_pPrinter, nullptr);
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler)
{
    PrintDialogHandler previous = std::move(DialogHandler());
    DialogHandler() = std::move(handler);
    return previous;
}

BOOL DoPreparePrinting(CPrintInfo* info)
{
    if (info == nullptr || info->m_pPrinter == nullptr)
        return FALSE;
    if (info->m_bDirect || info->m_bPreview)
        return TRUE;
    if (DialogHandler()) {
        CString output;
        if (DialogHandler()(output) != IDOK)
            return FALSE;
        // An empty path leaves the printer's output settings as they are.
        if (!output.IsEmpty()) {
            info->m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
            info->m_pPrinter->setOutputFileName(ToQString(output));
        }
        return TRUE;
    }
    QPrintDialog dialog(info->m_pPrinter);
    return dialog.exec() == QDialog::Accepted ? TRUE : FALSE;
}

void DoPrintSetup()
{
    QPageSetupDialog dialog(&AppPrinter());
    dialog.exec();
}

void RunPrintJob(CPrintJob& job, PrintMode mode)
{
    QPrinter& printer = AppPrinter();
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = mode == PrintMode::direct ? TRUE : FALSE;
    info.m_bPreview = mode == PrintMode::preview ? TRUE : FALSE;
    if (!job.OnPreparePrinting(&info))
        return;
    auto end = [&] {
        CDC measure(&printer, nullptr);
        job.OnEndPrinting(&measure, &info);
    };
    // A preview may paint many times; its job ends when the preview closes.
    auto pages = [&](QPrinter* device) {
        // Opening the painter starts the job: only here, in the page loop, and only with pages.
        QPainter painter;
        // This test precedes OnBeginPrinting, so a job with no pages must set its empty range in
        // OnPreparePrinting. The loop below reads the maximum again for each page, so OnPrint can
        // lower it to stop early.
        if (info.GetMaxPage() < info.GetMinPage() || !painter.begin(device))
            return;
        CDC dc(device, &painter);
        job.OnBeginPrinting(&dc, &info);
        for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
            if (page != info.GetMinPage())
                device->newPage();
            info.m_nCurPage = page;
            job.OnPrint(&dc, &info);
        }
        painter.end();
    };
    if (mode == PrintMode::preview) {
        QPrintPreviewDialog dialog(&printer);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, pages);
        dialog.exec();
    } else {
        pages(&printer);
    }
    // Runs once even if no page was painted or a preview painted several times, so OnEndPrinting
    // cannot count on exactly one OnBeginPrinting before it.
    end();
}
