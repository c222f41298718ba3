// CCmdTarget, message maps and CCmdUI: commands by id reach the first object on a route whose message
// map handles them; update-UI asks the same route whether a command is enabled, checked or renamed.
//
// A message map is a static table chained to the base class's. Member functions are stored in one
// pointer-to-member type and called back through the signature recorded beside them.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

#include <cstdint>

class CCmdTarget;
class CCmdUI;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

enum class AfxSig : int { end, command, commandRange, updateUI, updateUIRange, registered, message };

// A handler, by its signature.
union AFX_PMSG {
    void (CCmdTarget::*command)();
    void (CCmdTarget::*range)(UINT);
    void (CCmdTarget::*update)(CCmdUI*);
    LRESULT (CCmdTarget::*registered)(WPARAM, LPARAM);
};

struct AFX_MSGMAP_ENTRY {
    AfxSig sig;
    UINT nID;
    UINT nLastID;
    const UINT* pRegisteredMessage;  // registered messages are numbered at run time
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The notification codes of OnCmdMsg.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // CN_COMMAND: runs the handler of id; CN_UPDATE_COMMAND_UI: runs its update handler with ui. With
    // probe set, a command is only looked up. TRUE when handled. Overrides extend the route.
    virtual BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false);
    // Runs this object's handler of a message (ON_MESSAGE) or registered message; FALSE when it has none.
    BOOL OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // This object's own map only.
    BOOL DispatchCmdMsg(UINT id, int code, CCmdUI* ui, bool probe);
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// One command's state as the menus, toolbar and keys show it. The layer makes one per pass and id.
class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bEnabled = FALSE;
    int m_nCheck = 0;
    BOOL m_bCheckChanged = FALSE;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE)
    {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    virtual void SetCheck(int check = 1)
    {
        m_nCheck = check;
        m_bCheckChanged = TRUE;
    }
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(LPCTSTR text)
    {
        m_strText = text;
        m_bTextChanged = TRUE;
    }
    // Asks target's route; a command without an update handler is enabled when some object on the
    // route handles it, else disabled.
    void DoUpdate(CCmdTarget* target);
};

// Messages with a meaning of their own: a command by id (low word of wParam), and the request to close.
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_COMMAND = 0x0111;
// The first message number of the program's own messages.
constexpr UINT WM_USER = 0x0400;

// Registers a message by name: the same name gives the same number in this process.
UINT RegisterWindowMessage(LPCTSTR name);

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override; \
                                                      \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
    const AFX_MSGMAP* theClass::GetMessageMap() const \
    {                                                 \
        return GetThisMessageMap();                   \
    }                                                 \
    const AFX_MSGMAP* theClass::GetThisMessageMap()   \
    {                                                 \
        using ThisClass = theClass;                   \
        using TheBaseClass = baseClass;               \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                    \
    {                                                                                        \
        AfxSig::end, 0, 0, nullptr,                                                          \
        {                                                                                    \
            .command = nullptr                                                               \
        }                                                                                    \
    }                                                                                        \
    }                                                                                        \
    ;                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap;                                                                      \
    }

#define ON_COMMAND(id, fn) \
    {AfxSig::command, (id), (id), nullptr, {.command = static_cast<void (CCmdTarget::*)()>(&ThisClass::fn)}},
#define ON_COMMAND_RANGE(id, idLast, fn) \
    {AfxSig::commandRange, (id), (idLast), nullptr, {.range = static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::fn)}},
#define ON_UPDATE_COMMAND_UI(id, fn) \
    {AfxSig::updateUI, (id), (id), nullptr, {.update = static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::fn)}},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, fn) \
    {AfxSig::updateUIRange,                        \
     (id),                                         \
     (idLast),                                     \
     nullptr,                                      \
     {.update = static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::fn)}},
#define ON_MESSAGE(msg, fn) \
    {AfxSig::message,       \
     (msg),                 \
     (msg),                 \
     nullptr,                   \
     {.registered = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(&ThisClass::fn)}},
#define ON_REGISTERED_MESSAGE(messageVariable, fn) \
    {AfxSig::registered,                           \
     0,                                            \
     0,                                            \
     &(messageVariable),                           \
     {.registered = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(&ThisClass::fn)}},
