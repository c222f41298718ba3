#include "port/ui/Wnd.h"

#include "port/ui/ContextHelp.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/QtText.h"
#include "port/ui/UiIds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The windows by handle. Numbers are not reused, so a stale handle never names a newer window.
struct HandleRegistry {
    std::mutex lock;
    std::unordered_map<std::uint32_t, CWnd*> windows;
    std::uint32_t next = 1;
};

HandleRegistry& Handles()
{
    static HandleRegistry registry;
    return registry;
}

HWND HandleOf(std::uint32_t number)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(number));
}

std::uint32_t NumberOf(HWND window)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

HWND Register(CWnd* window)
{
    HandleRegistry& registry = Handles();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::uint32_t number = registry.next++;
    registry.windows.emplace(number, window);
    return HandleOf(number);
}

void Unregister(HWND window)
{
    if (window == nullptr)
        return;
    HandleRegistry& registry = Handles();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.windows.erase(NumberOf(window));
}

bool OnGuiThread()
{
    return QCoreApplication::instance() != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

CWnd* CWnd::FromHandle(HWND window)
{
    HandleRegistry& registry = Handles();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.windows.find(NumberOf(window));
    return found != registry.windows.end() ? found->second : nullptr;
}

BOOL IsWindow(HWND window)
{
    return window != nullptr && CWnd::FromHandle(window) != nullptr ? TRUE : FALSE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (OnGuiThread() || QCoreApplication::instance() == nullptr) {
        CWnd* target = CWnd::FromHandle(window);
        return target != nullptr ? target->SendMessage(message, wParam, lParam) : 0;
    }
    LRESULT result = 0;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            if (CWnd* target = CWnd::FromHandle(window))
                result = target->SendMessage(message, wParam, lParam);
        },
        Qt::BlockingQueuedConnection);
    return result;
}

void CallOnGuiThread(const std::function<void()>& work)
{
    if (OnGuiThread() || QCoreApplication::instance() == nullptr) {
        work();
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { work(); }, Qt::BlockingQueuedConnection);
}

void PostToGuiThread(std::function<void()> work)
{
    if (QCoreApplication::instance() == nullptr)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window) || QCoreApplication::instance() == nullptr)
        return FALSE;
    // Looked up again on delivery: a window gone by then gets nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] {
            if (CWnd* target = CWnd::FromHandle(window))
                target->SendMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return TRUE;
}

HWND FindWindow(LPCTSTR className, LPCTSTR title)
{
    std::vector<std::pair<std::uint32_t, CWnd*>> windows;
    {
        HandleRegistry& registry = Handles();
        std::lock_guard<std::mutex> guard(registry.lock);
        windows.assign(registry.windows.begin(), registry.windows.end());
    }
    std::sort(windows.begin(), windows.end());
    for (const auto& [number, window] : windows) {
        if (window->GetWidget() == nullptr || !window->GetWidget()->isWindow())
            continue;
        if (className != nullptr && std::strcmp(window->GetRuntimeClass()->m_lpszClassName, className) != 0)
            continue;
        if (title != nullptr && window->GetWindowText() != title)
            continue;
        return HandleOf(number);
    }
    return nullptr;
}

struct CWnd::Link {
    QMetaObject::Connection destroyed;
    std::map<UINT_PTR, QTimer*> timers;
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
    m_hWnd = Register(this);
    m_bDestroying = false;  // a dialog object shows a new window each time it runs
    m_pLink->destroyed = QObject::connect(widget, &QObject::destroyed, [this] { WidgetGone(); });
}

BOOL CWnd::ModifyStyleEx(DWORD /*remove*/, DWORD add)
{
    if (m_pWidget == nullptr)
        return FALSE;
    if ((add & WS_EX_CONTEXTHELP) != 0)
        InstallContextHelp(this);
    return TRUE;
}

void CWnd::WinHelp(DWORD data, UINT command)
{
    ::WinHelp(nullptr, command, data);
}

void CWnd::UnsubclassWindow()
{
    Detach();
}

void CWnd::Detach()
{
    if (m_pLink != nullptr) {
        QObject::disconnect(m_pLink->destroyed);
        for (auto& [id, timer] : m_pLink->timers)
            delete timer;
        m_pLink->timers.clear();
    }
    m_pWidget = nullptr;
    Unregister(m_hWnd);
    m_hWnd = nullptr;
}

void CWnd::WidgetGone()
{
    // The widget went with its parent (and its timers with it): this window ends with it.
    if (m_pLink != nullptr)
        m_pLink->timers.clear();
    m_pWidget = nullptr;
    Unregister(m_hWnd);
    m_hWnd = nullptr;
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
    // Shown other than as an icon, an MDI child becomes the active one, as at home.
    if (auto* child = dynamic_cast<CMDIChildWnd*>(this);
        child != nullptr && cmdShow != SW_HIDE && cmdShow != SW_MINIMIZE && cmdShow != SW_SHOWMINIMIZED)
        child->MDIActivate();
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
    if (message == WM_COMMAND) {
        auto id = static_cast<UINT>(wParam & 0xFFFF);
        if (auto* frame = dynamic_cast<CFrameWnd*>(this))
            return frame->SendCommand(id);
        return OnCmdMsg(id, CN_COMMAND, nullptr);
    }
    if (message == WM_CLOSE) {
        OnClose();
        return 0;
    }
    LRESULT result = 0;
    OnRegisteredMessage(message, wParam, lParam, result);
    return result;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse)
{
    if (m_pWidget == nullptr || m_pLink == nullptr)
        return 0;
    QTimer*& timer = m_pLink->timers[id];
    if (timer == nullptr) {
        timer = new QTimer(m_pWidget);
        QObject::connect(timer, &QTimer::timeout, m_pWidget, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(elapse));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    if (m_pLink == nullptr)
        return FALSE;
    auto found = m_pLink->timers.find(id);
    if (found == m_pLink->timers.end())
        return FALSE;
    delete found->second;
    m_pLink->timers.erase(found);
    return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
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
