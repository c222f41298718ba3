/*
 * Turns each message box into a request and passes it to the installed handler, or to standard
 * error when there is none. The handler and the application name sit in one process-wide hook
 * guarded by its lock. MessageBoxScript installs itself as the handler while it lives and restores
 * the previous one when destroyed.
 */
#include "port/afx/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

struct Hook {
    std::mutex lock;
    MessageBoxHandler handler;
    CString appName;
    bool appNameSet = false;
};

Hook& TheHook()
{
    static Hook* hook = new Hook;  // kept to the very end: message boxes may come from exit code
    return *hook;
}

int ShowOnStandardError(const MessageBoxRequest& request)
{
    if (request.caption.IsEmpty()) {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(request.text));
    } else {
        std::fprintf(
            stderr, "%s: %s\n", static_cast<const char*>(request.caption), static_cast<const char*>(request.text));
    }
    std::fflush(stderr);
    return DefaultMessageBoxAnswer(request.type);
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    Hook& hook = TheHook();
    std::lock_guard guard(hook.lock);
    return std::exchange(hook.handler, std::move(handler));
}

int DefaultMessageBoxAnswer(UINT type)
{
    static const std::vector<int> buttons[] = {
        {IDOK},
        {IDOK, IDCANCEL},
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO},
        {IDRETRY, IDCANCEL},
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind >= std::size(buttons))
        return IDOK;
    const std::vector<int>& choice = buttons[kind];
    // The default-button bits become an index: MB_YESNO with MB_DEFBUTTON2 gives kind 4 and button
    // 1, so IDNO. An index past the last button falls back to the first.
    std::size_t button = (type & MB_DEFMASK) >> 8;
    return button < choice.size() ? choice[button] : choice.front();
}

void SetMessageBoxAppName(const char* name)
{
    Hook& hook = TheHook();
    std::lock_guard guard(hook.lock);
    hook.appName = name;
    hook.appNameSet = true;
}

CString GetMessageBoxAppName()
{
    Hook& hook = TheHook();
    std::lock_guard guard(hook.lock);
    return hook.appNameSet ? hook.appName : CString(program_invocation_short_name);
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRequest request{owner, text, caption, type};
    MessageBoxHandler handler;
    {
        // The handler is copied under the lock but called after its release, so it may show
        // another box or replace the handler without deadlocking.
        Hook& hook = TheHook();
        std::lock_guard guard(hook.lock);
        handler = hook.handler;
    }
    return handler ? handler(request) : ShowOnStandardError(request);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return MessageBox(nullptr, text, GetMessageBoxAppName(), type);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(idPrompt);
    return AfxMessageBox(text, type, helpId);
}

// The handler captures this, and previous is the last member, so the other members are built
// before a box can arrive. Nested scripts must end in reverse order, as each restores the handler
// it found.
MessageBoxScript::MessageBoxScript(std::initializer_list<int> answers)
    : answers(answers), previous(SetMessageBoxHandler([this](const MessageBoxRequest& r) { return Show(r); }))
{
}

MessageBoxScript::~MessageBoxScript()
{
    SetMessageBoxHandler(std::move(previous));
}

void MessageBoxScript::Answer(int answer)
{
    std::lock_guard guard(lock);
    answers.push_back(answer);
}

std::vector<MessageBoxRequest> MessageBoxScript::Shown() const
{
    std::lock_guard guard(lock);
    return shown;
}

int MessageBoxScript::Show(const MessageBoxRequest& request)
{
    std::lock_guard guard(lock);
    shown.push_back(request);
    // With the script {IDNO}, a first MB_YESNO box gets IDNO and a second gets its default, IDYES.
    // An answer added later serves the next box.
    return nextAnswer < answers.size() ? answers[nextAnswer++] : DefaultMessageBoxAnswer(request.type);
}
