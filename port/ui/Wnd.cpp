#include "port/ui/Wnd.h"

#include "port/ui/FrameWnd.h"
#include "port/ui/QtText.h"
#include "port/ui/UiIds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

struct CWnd::Link {
    QMetaObject::Connection destroyed;
};

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_pWidget != nullptr) {
        QWidget* widget = m_pWidget;
        Detach();
        widget->hide();
        widget->deleteLater();
    }
    delete m_pLink;
}

void CWnd::SetWidget(QWidget* widget)
{
    if (m_pLink == nullptr)
        m_pLink = new Link;
    m_pWidget = widget;
    m_pLink->destroyed = QObject::connect(widget, &QObject::destroyed, [this] { WidgetGone(); });
}

void CWnd::Detach()
{
    if (m_pLink != nullptr)
        QObject::disconnect(m_pLink->destroyed);
    m_pWidget = nullptr;
}

void CWnd::WidgetGone()
{
    // The widget went with its parent: this window ends with it.
    m_pWidget = nullptr;
    if (m_bDestroying)
        return;
    m_bDestroying = true;
    OnDestroy();
    PostNcDestroy();
}

BOOL CWnd::DestroyWindow()
{
    if (m_pWidget == nullptr || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    OnDestroy();
    QWidget* widget = m_pWidget;
    Detach();
    widget->hide();
    widget->deleteLater();
    PostNcDestroy();
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (m_pWidget != nullptr)
        m_pWidget->setWindowTitle(ToQString(text));
}

CString CWnd::GetWindowText() const
{
    return m_pWidget != nullptr ? FromQString(m_pWidget->windowTitle()) : CString();
}

BOOL CWnd::ShowWindow(int cmdShow)
{
    if (m_pWidget == nullptr)
        return FALSE;
    BOOL wasVisible = m_pWidget->isVisible() ? TRUE : FALSE;
    switch (cmdShow) {
    case SW_HIDE:
        m_pWidget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        m_pWidget->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        m_pWidget->showMaximized();
        break;
    case SW_RESTORE:
        m_pWidget->showNormal();
        break;
    default:
        m_pWidget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_pWidget != nullptr && m_pWidget->isVisible() ? TRUE : FALSE;
}

void CWnd::EnableWindow(BOOL enable)
{
    if (m_pWidget != nullptr)
        m_pWidget->setEnabled(enable != FALSE);
}

void CWnd::SetFocus()
{
    if (m_pWidget != nullptr)
        m_pWidget->setFocus();
}

void CWnd::Invalidate()
{
    if (m_pWidget != nullptr)
        m_pWidget->update();
}

void CWnd::UpdateWindow()
{
    if (m_pWidget != nullptr)
        m_pWidget->repaint();
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (rect == nullptr)
        return;
    *rect = CRect();
    if (m_pWidget != nullptr)
        *rect = CRect(0, 0, m_pWidget->width(), m_pWidget->height());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    OnRegisteredMessage(message, wParam, lParam, result);
    return result;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* parent = m_pParentWnd; parent != nullptr; parent = parent->m_pParentWnd) {
        if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(parent);
    }
    return nullptr;
}

CWaitCursor::CWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_bShown = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    Restore();
}

void CWaitCursor::Restore()
{
    if (m_bShown)
        QApplication::restoreOverrideCursor();
    m_bShown = false;
}
