/*
 * Turns F1 and What's This clicks on a window into WinHelp requests, and carries out the help
 * commands that show a popup or open a file. InstallContextHelp puts an event filter on the
 * window's widget, which finds the window by handle and calls its WinHelp. The global WinHelp
 * looks texts up by help id in one process-wide table, so they have to be registered before a
 * popup is asked for. Help ids travel as dynamic properties of the widgets.
 */
#include "port/ui/ContextHelp.h"

#include "port/ui/QtText.h"
#include "port/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QWhatsThis>
#include <QWidget>

#include <map>
#include <mutex>

namespace {

constexpr const char* kHelpIdProperty = "sorvikHelpId";
constexpr const char* kContextHelpProperty = "sorvikContextHelp";

// The mutex guards all the other members. The table keeps the text pointers as given, so the
// strings must outlive it; popupAt stays in force for later popups until it is set again.
struct HelpSystem {
    std::mutex lock;
    std::map<DWORD, const char*> texts;
    CPoint popupAt;
    CString lastPopup;
    CPoint lastPopupAt;
};

HelpSystem& Help()
{
    static HelpSystem help;
    return help;
}

// The help id of a widget or, as home windows inherit none, 0.
DWORD HelpIdOf(const QWidget* widget)
{
    return widget != nullptr ? widget->property(kHelpIdProperty).toUInt() : 0;
}

bool Describe(QWidget* widget, DWORD& helpId, CRect& rect)
{
    if (widget == nullptr)
        return false;
    helpId = HelpIdOf(widget);
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    // Right and bottom lie one past the last pixel: an 80 by 20 widget at (100, 50) gives (100,
    // 50, 180, 70).
    rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height());
    return true;
}

}  // namespace

// Routes a window's help keys and What's This clicks (which Qt passes up from the control clicked) to
// the window's WinHelp.
class ContextHelpFilter final : public QObject {
public:
    ContextHelpFilter(HWND owner, QObject* parent) : QObject(parent), owner(owner) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_F1)
                return false;
            // Shift+F1 only starts the mode; the request for help follows with the click, as a
            // WhatsThis event.
            if ((key->modifiers() & Qt::ShiftModifier) != 0)
                EnterContextHelpMode();
            else
                Request();
            return true;
        }
        case QEvent::QueryWhatsThis:
            // Accepting tells Qt that there is help here, so it keeps the What's This cursor,
            // which IsContextHelpCursor looks for, instead of the forbidden one.
            event->accept();
            return true;
        case QEvent::WhatsThis:
            Request();
            return true;
        default:
            return false;
        }
    }

private:
    // Looked up by handle: a window that has let go of its widget gets nothing.
    void Request()
    {
        if (CWnd* window = CWnd::FromHandle(owner))
            window->WinHelp(0, HELP_CONTEXT);
    }
    HWND owner;
};

void InstallContextHelp(CWnd* owner)
{
    QWidget* widget = owner->GetWidget();
    // The property marks a widget that already has its filter, so a repeated call adds no second
    // one.
    if (widget == nullptr || widget->property(kContextHelpProperty).toBool())
        return;
    widget->setProperty(kContextHelpProperty, true);
    // The widget is the filter's QObject parent and deletes it, so nothing here has to remove it.
    widget->installEventFilter(new ContextHelpFilter(owner->GetSafeHwnd(), widget));
}

void SetContextHelpId(QWidget* widget, DWORD helpId)
{
    if (widget != nullptr)
        widget->setProperty(kHelpIdProperty, static_cast<uint>(helpId));
}

void RegisterContextHelpTexts(std::span<const ContextHelpText> texts)
{
    HelpSystem& help = Help();
    std::lock_guard guard(help.lock);
    // A help id registered again takes the newer text.
    for (const ContextHelpText& text : texts)
        help.texts[text.helpId] = text.text;
}

CString ContextHelpTextOf(DWORD helpId)
{
    HelpSystem& help = Help();
    std::lock_guard guard(help.lock);
    const auto found = help.texts.find(helpId);
    return found != help.texts.end() ? CString(found->second) : CString();
}

CString LastContextHelpPopup(CPoint* at)
{
    HelpSystem& help = Help();
    std::lock_guard guard(help.lock);
    if (at != nullptr)
        *at = help.lastPopupAt;
    return help.lastPopup;
}

BOOL WinHelp(LPCTSTR helpFile, UINT command, DWORD data)
{
    HelpSystem& help = Help();
    switch (command) {
    case HELP_SETPOPUP_POS: {
        std::lock_guard guard(help.lock);
        // The casts to short keep the sign, which screens left of or above the primary one need:
        // data 0x0064FFF6 gives x = -10, y = 100.
        help.popupAt = CPoint(static_cast<short>(data & 0xFFFF), static_cast<short>(data >> 16));
        return TRUE;
    }
    case HELP_CONTEXTPOPUP: {
        // This call takes the lock itself, and std::mutex is not recursive, so it must stay
        // outside the locked block below. An empty text counts as none.
        const CString text = ContextHelpTextOf(data);
        if (text.IsEmpty())
            return FALSE;
        CPoint at;
        {
            std::lock_guard guard(help.lock);
            at = help.popupAt;
            help.lastPopup = text;
            help.lastPopupAt = at;
        }
        // Shown after the lock is released, so no Qt code runs while it is held.
        QWhatsThis::showText(QPoint(at.x, at.y), ToQString(text));
        return TRUE;
    }
    case HELP_FINDER: {
        const QString path = ToQString(helpFile);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return FALSE;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? TRUE : FALSE;
    }
    default:
        return FALSE;
    }
}

void EnterContextHelpMode()
{
    if (!QWhatsThis::inWhatsThisMode())
        QWhatsThis::enterWhatsThisMode();
}

bool IsContextHelpCursor()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WhatsThisCursor;
}

bool ContextHelpWindowUnderCursor(DWORD& helpId, CRect& rect)
{
    // Over no widget of this program the pointer is null; the result is then false and both
    // outputs keep their old values.
    return Describe(QApplication::widgetAt(QCursor::pos()), helpId, rect);
}

bool ContextHelpWindowWithFocus(DWORD& helpId, CRect& rect)
{
    return Describe(QApplication::focusWidget(), helpId, rect);
}
