/*
 * Shows message box requests with QMessageBox. InstallMessageBoxUi registers Show as the handler;
 * Show brings each request to the GUI thread, and ShowOnGuiThread turns its type bits into
 * buttons, icon and default, then the clicked button back into an answer id. Without an
 * application object the default answer is returned and nothing is shown.
 */
#include "port/ui/MessageBoxUi.h"

#include "port/afx/MessageBox.h"
#include "port/ui/QtText.h"
#include "port/ui/WinApp.h"
#include "port/ui/Wnd.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include <vector>

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The order counts: the default button is chosen by its index in this list. An unknown type gets a
// lone OK.
std::vector<ButtonChoice> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowOnGuiThread(const MessageBoxRequest& request)
{
    QString text = ToQString(request.text);
    text.remove(QLatin1Char('\r'));
    CString caption = request.caption.IsEmpty() ? GetMessageBoxAppName() : request.caption;
    CWnd* main = AfxGetMainWnd();
    QMessageBox box(IconOf(request.type),
                    ToQString(caption),
                    text,
                    QMessageBox::NoButton,
                    main != nullptr ? main->GetWidget() : nullptr);
    // Event texts may hold '<': never read them as markup.
    box.setTextFormat(Qt::PlainText);
    std::vector<ButtonChoice> buttons = ButtonsOf(request.type);
    // The default button's number sits in bits 8 and up: 0x100 gives 1, the second button. An
    // index past the list sets none here.
    std::size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box.addButton(buttons[i].button);
        if (i == defaultIndex)
            box.setDefaultButton(button);
    }
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : buttons) {
        if (choice.button == clicked)
            return choice.answer;
    }
    // Closed without a button: Cancel where there is one, else the default answer.
    for (const ButtonChoice& choice : buttons) {
        if (choice.answer == IDCANCEL)
            return IDCANCEL;
    }
    return DefaultMessageBoxAnswer(request.type);
}

int Show(const MessageBoxRequest& request)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return DefaultMessageBoxAnswer(request.type);
    // A blocking call queued to the own thread would wait for itself for ever, so the GUI thread
    // shows the box directly.
    if (QThread::currentThread() == app->thread())
        return ShowOnGuiThread(request);
    int answer = DefaultMessageBoxAnswer(request.type);
    // The caller waits until the box is answered, which keeps the captured references valid. The
    // GUI thread must be running its event loop and must not be waiting for this thread.
    QMetaObject::invokeMethod(
        app, [&] { answer = ShowOnGuiThread(request); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace

void InstallMessageBoxUi()
{
    SetMessageBoxHandler(Show);
}
