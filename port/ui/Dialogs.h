// Dialogs: CDialog from a dialog resource (controls placed in dialog units, as at home), the file
// dialog and the modeless find dialog. Tests answer them through handlers instead of the user.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Wnd.h"

#include <functional>
#include <span>

class QDialog;

enum class DialogControlKind {
    label,
    edit,
    readOnlyEdit,
    readOnlyMultiLineEdit,
    button,
    defaultButton,
    icon,
    radio,
    check,
    hiddenCheck
};

struct DialogControl {
    DialogControlKind kind;
    UINT id;
    const char* text;
    int x, y, cx, cy;  // dialog units
};

struct DialogResource {
    const char* caption;
    int cx, cy;
    std::span<const DialogControl> controls;
};

void RegisterDialogResource(UINT id, const DialogResource& resource);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the dialog, runs OnInitDialog and waits for the user; IDOK, IDCANCEL or EndDialog's result.
    virtual int DoModal();
    // Builds a modeless dialog and runs OnInitDialog; it shows when ShowWindow says so. A window-modal one
    // takes the input of its parent's window while it is shown. Escape and Cancel call OnCancel, the close
    // box OnClose; EndDialog hides it, DestroyWindow ends it.
    BOOL Create(UINT templateId, CWnd* parent = nullptr, BOOL windowModal = FALSE);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    void SetDlgItemText(UINT id, LPCTSTR text);
    // Radio buttons and check boxes.
    void CheckDlgButton(UINT id, BOOL checked);
    BOOL IsDlgButtonChecked(UINT id) const;
    void EnableDlgItem(UINT id, BOOL enable);
    BOOL IsDlgItemEnabled(UINT id) const;
    // What a click on the control does (for tests as for the user).
    void ClickDlgItem(UINT id);
    CString GetDlgItemText(UINT id) const;
    UINT GetTemplateId() const { return m_nTemplate; }

protected:
    // A click on a button other than OK and Cancel, a radio button or a check box.
    virtual void OnDlgCommand(UINT /*id*/) {}

private:
    BOOL Build(bool modeless);
    QDialog* Dialog() const;
    QWidget* Control(UINT id) const;
    UINT m_nTemplate;
    bool m_bModeless = false;
};

// For tests: DoModal hands the built dialog to the handler instead of waiting; its answer is the result.
using DialogHandler = std::function<int(CDialog& dialog)>;
DialogHandler SetDialogHandler(DialogHandler handler);

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;

class CFileDialog {
public:
    // filter in the home form: "Name (*.ext)|*.ext|All Files (*.*)|*.*||".
    CFileDialog(BOOL open,
                LPCTSTR defaultExt = nullptr,
                LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                LPCTSTR filter = nullptr,
                CWnd* parent = nullptr);
    int DoModal();
    CString GetPathName() const { return m_strPathName; }

    BOOL m_bOpenFileDialog;
    CString m_strDefaultExt;
    CString m_strFilter;
    CString m_strTitle;
    CString m_strPathName;
    DWORD m_dwFlags;
};

// For tests: the handler answers for the user (IDOK with m_strPathName set, or IDCANCEL).
using FileDialogHandler = std::function<int(CFileDialog& dialog)>;
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;
constexpr DWORD FR_FINDNEXT = 0x00000008;
constexpr DWORD FR_DIALOGTERM = 0x00000040;
constexpr DWORD FR_HIDEUPDOWN = 0x00004000;
constexpr DWORD FR_HIDEMATCHCASE = 0x00008000;
constexpr DWORD FR_HIDEWHOLEWORD = 0x00010000;

// The registered message that the find dialog sends to its owner, with the dialog as lParam.
inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

// The modeless find dialog: Find Next and Cancel send FINDMSGSTRING to the owner; it deletes itself
// when it closes.
class CFindReplaceDialog : public CWnd {
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    CFindReplaceDialog();
    BOOL Create(BOOL findDialogOnly, LPCTSTR findWhat, LPCTSTR replaceWith, DWORD flags, CWnd* parent);

    CString GetFindString() const;
    BOOL FindNext() const { return (m_dwFlags & FR_FINDNEXT) != 0 ? TRUE : FALSE; }
    BOOL IsTerminating() const { return (m_dwFlags & FR_DIALOGTERM) != 0 ? TRUE : FALSE; }
    BOOL MatchCase() const { return (m_dwFlags & FR_MATCHCASE) != 0 ? TRUE : FALSE; }
    BOOL SearchDown() const { return (m_dwFlags & FR_DOWN) != 0 ? TRUE : FALSE; }

    static CFindReplaceDialog* GetNotifier(LPARAM lParam) { return reinterpret_cast<CFindReplaceDialog*>(lParam); }

    // What the Find Next button does, for tests: takes the text and notifies the owner.
    void ClickFindNext(LPCTSTR text);

protected:
    void PostNcDestroy() override;

private:
    void Notify(DWORD flags);
    DWORD m_dwFlags = 0;
    CWnd* m_pOwner = nullptr;
};
