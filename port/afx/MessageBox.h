// The one message box of the port layer. Every AfxMessageBox and MessageBox goes to a replaceable
// handler: by default it writes the caption and text to standard error and answers with the default
// button (a console program has no one to ask); the service puts a handler that logs, the GUI one that
// shows a dialog, and tests script the answers with MessageBoxScript.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <functional>
#include <initializer_list>
#include <mutex>
#include <vector>

using HWND = struct SorvikWindow*;

// Buttons.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
// Icons.
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFBUTTON4 = 0x00000300;
// Modality and placement.
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;
// Masks of the parts above.
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_MODEMASK = 0x00003000;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    HWND owner = nullptr;
    CString text;
    CString caption;
    UINT type = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Puts a handler in place (null puts the standard-error one back) and returns the one it replaced.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// The answer of the default button of a message-box type.
int DefaultMessageBoxAnswer(UINT type);

// The caption of AfxMessageBox: the program's name until the application sets its own.
void SetMessageBoxAppName(const char* name);
CString GetMessageBoxAppName();

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is string idPrompt of the current module.
int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

// For tests: while it lives, every message box is recorded and answered from the script, in order,
// then with its default button.
class MessageBoxScript {
public:
    explicit MessageBoxScript(std::initializer_list<int> answers = {});
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    void Answer(int answer);
    std::vector<MessageBoxRequest> Shown() const;

private:
    int Show(const MessageBoxRequest& request);

    mutable std::mutex lock;
    std::vector<int> answers;
    std::size_t nextAnswer = 0;
    std::vector<MessageBoxRequest> shown;
    MessageBoxHandler previous;
};
