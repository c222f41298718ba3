/*
 * Puts a self-drawn text window on top of a Qt main window whose central widget is a scroll area.
 * Key, mouse, focus, scroll and paint events reach the area, which translates them and calls the
 * owner's handlers; the owner draws through the paint object it is handed. Create has to run
 * before the methods that use the font, caret, scroll bars or geometry, since it makes both
 * widgets. Both hold a plain pointer back to the owner, which the owner's destructor clears.
 */
#include "port/ui/TextWnd.h"

#include "port/ui/QtText.h"
#include "port/ui/Screenshot.h"
#include "port/ui/VirtualKeys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

IMPLEMENT_DYNAMIC(CTextWnd, CWnd)

namespace {

const QColor selectionBackground(0, 0, 128);

}  // namespace

// The frame: closing it goes through the window's OnClose, as the close box does at home.
class TextFrame final : public QMainWindow {
public:
    explicit TextFrame(CTextWnd* owner) : m_owner(owner) {}
    void Forget() { m_owner = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the window itself; whether it goes is up to
        // OnClose. Once the owner is forgotten, a close request does nothing.
        event->ignore();
        if (m_owner != nullptr)
            m_owner->OnClose();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        if (m_owner != nullptr)
            m_owner->OnMove();
    }

private:
    CTextWnd* m_owner;
};

// The text's surface: it owns the caret and its blinking, and reports user input to the owner.
class CTextWnd::Area final : public QAbstractScrollArea {
public:
    explicit Area(CTextWnd* owner) : m_owner(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setAutoFillBackground(false);
        // actionTriggered comes from the user's actions, not from setValue, so a position set by
        // the owner does not come back to it as a scroll.
        connect(
            verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) { Scrolled(SB_VERT, action); });
        connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
            Scrolled(SB_HORZ, action);
        });
        // The flash time covers a whole cycle, on and off, so each phase lasts half of it: 1000 ms
        // gives 500. Where the system has blinking turned off, 500 is used.
        m_caretTimer.setInterval(QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500);
        connect(&m_caretTimer, &QTimer::timeout, this, [this] {
            m_caretOn = !m_caretOn;
            viewport()->update(CaretRect());
        });
    }
    void Forget() { m_owner = nullptr; }

    QRect CaretRect() const { return QRect(m_caretPos, m_caretSize); }
    void SetCaret(QPoint pos)
    {
        // Both the old and the new place are repainted, or a trace of the caret would stay behind.
        // The caret is switched on at once, so it can be seen while it moves.
        const QRect old = CaretRect();
        m_caretPos = pos;
        m_caretOn = true;
        viewport()->update(old);
        viewport()->update(CaretRect());
    }
    // Repaints nothing: the new size shows with the next paint.
    void SetCaretSize(QSize size) { m_caretSize = size; }
    void ShowCaret(bool show)
    {
        m_caretShown = show;
        m_caretOn = show;
        if (show)
            m_caretTimer.start();
        else
            m_caretTimer.stop();
        viewport()->update(CaretRect());
    }

protected:
    // Left empty on purpose of the layout: Qt's own version would update the viewport. Here a
    // changed bar value alone repaints nothing, and the text moves only when the owner draws it
    // anew.
    void scrollContentsBy(int, int) override {}
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.setFont(font());
        QFontMetrics metrics(font());
        CTextPaint paint(painter, m_owner != nullptr ? m_owner->GetLineHeight() : 1, metrics.ascent());
        if (m_owner != nullptr)
            m_owner->OnPaint(paint);
        // Drawn last, over the owner's text, and only while the area has the keyboard focus.
        if (m_caretShown && m_caretOn && hasFocus())
            painter.fillRect(CaretRect(), Qt::black);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        // Reports the viewport, which is the area without its scroll bars, not the widget's full
        // size.
        if (m_owner != nullptr)
            m_owner->OnSize(viewport()->width(), viewport()->height());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const UINT key = VirtualKeyOf(event->key());
        // Keys without a virtual key code go to Qt's own handling, as do all keys once the owner
        // is gone.
        if (key == 0 || m_owner == nullptr) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        const Qt::KeyboardModifiers mods = event->modifiers();
        m_owner->OnKeyDown(key, (mods & Qt::ControlModifier) != 0, (mods & Qt::ShiftModifier) != 0);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        // Qt reports a held key as repeated presses and releases. The repeated releases are
        // dropped, so the owner sees several OnKeyDown calls but one OnKeyUp.
        if (const UINT key = VirtualKeyOf(event->key()); key != 0 && m_owner != nullptr && !event->isAutoRepeat())
            m_owner->OnKeyUp(key);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_owner == nullptr)
            return;
        const CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
        if (event->button() == Qt::LeftButton)
            m_owner->OnLButtonDown(point, (event->modifiers() & Qt::ShiftModifier) != 0);
        else if (event->button() == Qt::RightButton)
            m_owner->OnRButtonDown(point);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_owner != nullptr && event->button() == Qt::LeftButton) {
            const QPoint p = event->position().toPoint();
            m_owner->OnLButtonUp(CPoint(p.x(), p.y()), (event->modifiers() & Qt::ShiftModifier) != 0);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_owner != nullptr) {
            const QPoint p = event->position().toPoint();
            m_owner->OnMouseMove(CPoint(p.x(), p.y()), (event->buttons() & Qt::LeftButton) != 0);
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        // Activation here follows the keyboard focus of the text area, not the state of the
        // top-level window.
        if (m_owner != nullptr)
            m_owner->OnActivate(TRUE);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusOutEvent(event);
        if (m_owner != nullptr)
            m_owner->OnActivate(FALSE);
    }

private:
    // Translates a scroll bar action into a scroll code and lets the owner decide the position.
    // Both bars share the codes, so SB_LINEUP on the horizontal bar means one step left.
    void Scrolled(int bar, int action)
    {
        QScrollBar* scrollBar = bar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
        UINT code = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = SB_LINEUP;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = SB_LINEDOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SB_PAGEUP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SB_PAGEDOWN;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = SB_TOP;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = SB_BOTTOM;
            break;
        case QAbstractSlider::SliderMove:
            code = SB_THUMBTRACK;
            break;
        default:
            return;
        }
        // When the signal arrives, the slider position is already the wanted one while the value
        // is still the old one. From value 10 with a page of 20, a page down gives wanted 30; the
        // slider goes back to 10 before OnScroll is told 30. If the owner then sets 25, the bar
        // stands at 25; if it sets nothing, it stays at 10.
        const int wanted = scrollBar->sliderPosition();
        const int before = scrollBar->value();
        scrollBar->setSliderPosition(before);
        if (m_owner != nullptr)
            m_owner->OnScroll(bar, code, wanted);
        // The window chose the position; the slider shows it.
        scrollBar->setSliderPosition(scrollBar->value());
    }

    CTextWnd* m_owner;
    QTimer m_caretTimer;
    QPoint m_caretPos;
    QSize m_caretSize{2, 1};
    bool m_caretShown = false;
    bool m_caretOn = false;
};

void CTextPaint::FillBackground(const CRect& rect)
{
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), Qt::white);
}

void CTextPaint::DrawText(int x, int y, const char* text, int length, int width, bool selected)
{
    const QRect cell(x, y, width, m_nLineHeight);
    // The whole cell is filled even when there is no text, which erases what stood there. The text
    // is not clipped to the width, so it must fit.
    m_painter.fillRect(cell, selected ? selectionBackground : QColor(Qt::white));
    m_painter.setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
    // QPainter takes the baseline, not the top: with y 32 and an ascent of 12 the text is drawn at
    // 44.
    if (length > 0)
        m_painter.drawText(QPoint(x, y + m_nAscent), ToQString(text, length));
}

CTextWnd::CTextWnd() = default;

// The derived class is already gone at this point and most handlers are pure virtual, so both
// widgets must be cut off before the base class runs its destructor and further events can arrive.
CTextWnd::~CTextWnd()
{
    if (m_pArea != nullptr)
        m_pArea->Forget();
    if (auto* frame = dynamic_cast<TextFrame*>(GetWidget()))
        frame->Forget();
}

BOOL CTextWnd::Create(LPCTSTR title, const CRect* rect)
{
    auto* frame = new TextFrame(this);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pArea = new Area(this);
    frame->setCentralWidget(m_pArea);
    frame->setWindowTitle(ToQString(title));
    SetWidget(frame);
    // Needs the area made above. It gives the window a usable font and real cell sizes before the
    // owner asks for them.
    SetTextFont(nullptr);
    if (rect != nullptr && rect->Width() > 0 && rect->Height() > 0)
        frame->setGeometry(rect->left, rect->top, rect->Width(), rect->Height());
    else
        frame->resize(640, 480);
    m_pArea->setFocus();
    return TRUE;
}

BOOL CTextWnd::SetTextFont(const CTextFont* description)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    BOOL taken = FALSE;
    if (description != nullptr && !description->faceName.IsEmpty() && description->height != 0 &&
        QFontDatabase::hasFamily(ToQString(description->faceName))) {
        font = QFont(ToQString(description->faceName));
        // The sign makes no difference here: heights of -16 and 16 both give 16 pixels.
        font.setPixelSize(static_cast<int>(description->height < 0 ? -description->height : description->height));
        taken = TRUE;
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Kerning would shift characters against each other, while the layout counts on equal cells.
    font.setKerning(false);
    m_pArea->setFont(font);
    m_pArea->viewport()->setFont(font);
    QFontMetrics metrics(font);
    // At least 1, so that a caller can divide by the cell size.
    m_nCharWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
    m_nLineHeight = std::max(1, metrics.height());
    return taken;
}

CTextFont CTextWnd::GetTextFont() const
{
    CTextFont description;
    const QFont font = m_pArea->font();
    description.faceName = FromQString(font.family());
    // pixelSize is -1 for a font that was set in points, as a system font can be; the line height
    // then stands in. The result is negative, the form for a character height.
    description.height = -(font.pixelSize() > 0 ? font.pixelSize() : m_nLineHeight);
    return description;
}

void CTextWnd::SetScrollRange(int bar, int maximum, int page)
{
    QScrollBar* scrollBar = bar == SB_VERT ? m_pArea->verticalScrollBar() : m_pArea->horizontalScrollBar();
    // The last position is the one that shows the final page: a maximum of 99 with a page of 25
    // gives 0 to 75. When everything fits on one page the range is just 0.
    scrollBar->setRange(0, std::max(0, maximum - page + 1));
    scrollBar->setPageStep(std::max(1, page));
}

void CTextWnd::SetScrollPos(int bar, int position)
{
    QScrollBar* scrollBar = bar == SB_VERT ? m_pArea->verticalScrollBar() : m_pArea->horizontalScrollBar();
    // Qt clamps the value to the current range, so a new range must be set before a position that
    // lies beyond the old one.
    scrollBar->setValue(position);
}

void CTextWnd::CreateSolidCaret(int width, int height)
{
    m_pArea->SetCaretSize(QSize(width, height));
}

void CTextWnd::SetCaretPos(int x, int y)
{
    m_pArea->SetCaret(QPoint(x, y));
}

CPoint CTextWnd::GetCaretPos() const
{
    const QPoint at = m_pArea->CaretRect().topLeft();
    return CPoint(at.x(), at.y());
}

int CTextWnd::GetTextExtent(const char* text, int length) const
{
    return length > 0 ? QFontMetrics(m_pArea->font()).horizontalAdvance(ToQString(text, length)) : 0;
}

void CTextWnd::ShowCaret(BOOL show)
{
    m_pArea->ShowCaret(show != FALSE);
}

CRect CTextWnd::GetTextArea() const
{
    const QSize size = m_pArea->viewport()->size();
    return CRect(0, 0, size.width(), size.height());
}

CRect CTextWnd::GetWindowRect() const
{
    const QRect r = GetWidget()->frameGeometry();
    // Right and bottom are exclusive: x 100 and width 640 give 740, where QRect::right() would
    // give 739.
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void CTextWnd::SetWindowSize(int width, int height)
{
    // The frame's own decoration is outside the requested outer size.
    QWidget* frame = GetWidget();
    // With an outer size of 656 by 519 around 640 by 480 the decoration is 16 by 39, so a request
    // for 800 by 600 resizes the inside to 784 by 561.
    const QSize decoration = frame->frameGeometry().size() - frame->size();
    frame->resize(std::max(1, width - decoration.width()), std::max(1, height - decoration.height()));
}

void CTextWnd::MoveWindowTo(int x, int y)
{
    GetWidget()->move(x, y);
}

CRect CTextWnd::GetWorkArea() const
{
    QScreen* screen = GetWidget()->screen();
    const QRect r = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

int CTextWnd::GetMenuBarHeight() const
{
    // The preferred height is known even before the bar has been laid out. Asking for the bar
    // creates an empty one if there is none.
    return static_cast<QMainWindow*>(GetWidget())->menuBar()->sizeHint().height();
}

void CTextWnd::AttachMenu(const char* title, const std::vector<CTextMenuItem>& items)
{
    QMenu* menu = static_cast<QMainWindow*>(GetWidget())->menuBar()->addMenu(ToQString(title));
    for (const CTextMenuItem& item : items) {
        const UINT id = item.id;
        // The id is captured by value, because the caller's item list need not outlive this call.
        // A chosen item takes the WM_COMMAND route.
        QObject::connect(menu->addAction(ToQString(item.text)), &QAction::triggered, menu, [this, id] {
            SendMessage(WM_COMMAND, id);
        });
    }
    m_bMenu = TRUE;
}

BOOL CTextWnd::IsForeground() const
{
    return GetWidget()->isActiveWindow() ? TRUE : FALSE;
}

void CTextWnd::RepaintNow()
{
    // Paints before it returns, unlike update(), so it must not be called from within OnPaint.
    m_pArea->viewport()->repaint();
}

void CTextWnd::SetDescribedLines(int count)
{
    // Set on the area, where DescribeControls finds it among the window's child widgets.
    m_pArea->setProperty(TEXT_LINES_PROPERTY, count);
}
