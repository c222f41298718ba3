// Dialogs: CDialog from a dialog resource (controls placed in dialog units, as at home), its data
// exchange, the list box, the file dialog and the modeless find dialog. Tests answer them through
// handlers instead of the user.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Wnd.h"

#include "port/afx/Position.h"

#include <functional>
#include <span>
#include <vector>

class QDialog;
class CDataExchange;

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
    hiddenCheck,
    groupBox,
    multiSelectListBox,     // any number of rows selected, each click toggling one
    numberEdit,             // typed characters other than digits are dropped (pasted ones are not)
    multiLineEdit,          // Enter starts a new line; both scroll bars; lines end with CR LF
    scrollingReadOnlyEdit,  // multi-line, read-only, both scroll bars
    sunkenLabel,
    hiddenButton,
    tree,     // taken over by a CTreeCtrl
    comboBox  // a drop-down list that takes typed text, sorted; taken over by a CComboBox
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
// FALSE when no resource has the id.
BOOL FindDialogResource(UINT id, DialogResource& resource);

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
    // Loads the controls from the members (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    // Saves the controls into the members and ends with IDOK; a failed exchange keeps the dialog open.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    // Runs DoDataExchange: save TRUE reads the controls into the members (and validates them), FALSE
    // sets the controls from the members. FALSE when a validation failed; its control then has the focus.
    BOOL UpdateData(BOOL save = TRUE);

    void SetDlgItemText(UINT id, LPCTSTR text);
    // Radio buttons and check boxes.
    void CheckDlgButton(UINT id, BOOL checked);
    BOOL IsDlgButtonChecked(UINT id) const;
    void EnableDlgItem(UINT id, BOOL enable);
    void SetDlgItemContextHelpId(UINT id, DWORD helpId);
    // Puts the keyboard focus on the control (an edit's text selected, as at home).
    void GotoDlgCtrl(UINT id);
    BOOL IsDlgItemEnabled(UINT id) const;
    // What a click on the control does (for tests as for the user).
    void ClickDlgItem(UINT id);
    CString GetDlgItemText(UINT id) const;
    UINT GetTemplateId() const { return m_nTemplate; }

protected:
    // A click on a button other than OK and Cancel, a radio button or a check box.
    virtual void OnDlgCommand(UINT /*id*/) {}
    // A notification of an edit (EN_CHANGE, also for text the program sets) or a list box (LBN_SELCHANGE).
    virtual void OnDlgNotify(UINT /*id*/, UINT /*code*/) {}
    virtual void DoDataExchange(CDataExchange* /*dx*/) {}
    // Places the resource's controls on host and makes it this dialog's window (a sheet's page).
    BOOL BuildOn(QWidget* host);

private:
    friend QWidget* DialogItem(const CDialog& dialog, UINT id);
    BOOL Build(bool modeless);
    void PlaceControls(QWidget* host, const DialogResource& resource);
    QDialog* Dialog() const;
    UINT m_nTemplate;
    bool m_bModeless = false;
};

// Notification codes of OnDlgNotify.
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT EN_CHANGE = 0x0300;

// The direction of one exchange and the control it is at, as DDX_ and DDV_ functions see it.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // Ends the exchange as failed (after the validation's message); UpdateData returns FALSE.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    UINT m_idLastControl = 0;
};

// Check box or radio button: 0 unchecked, 1 checked.
void DDX_Check(CDataExchange* dx, UINT id, int& value);
// Edit or label text.
void DDX_Text(CDataExchange* dx, UINT id, CString& value);
// After DDX_Text of an edit: loading limits the edit to count characters; saving a longer text shows
// "Please enter no more than %1 characters." (count for %1) and fails the exchange.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);

// A list box of a dialog, bound to its control by DDX_Control; its calls do nothing before that.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    void ResetContent();
    // The new item's index.
    int AddString(LPCTSTR text);
    int GetCount() const;
    // Selects or clears one item; index -1 means every item.
    void SetSel(int index, BOOL select = TRUE);
    BOOL GetSel(int index) const;
    int GetSelCount() const;
    // The indexes of the selected items in list order, at most maxItems; their number.
    int GetSelItems(int maxItems, int* items) const;
    void GetText(int index, CString& text) const;

private:
    friend void DDX_Control(CDataExchange* dx, UINT id, CListBox& control);
};

void DDX_Control(CDataExchange* dx, UINT id, CListBox& control);

// For tests: DoModal hands the built dialog to the handler instead of waiting; its answer is the result.
using DialogHandler = std::function<int(CDialog& dialog)>;
DialogHandler SetDialogHandler(DialogHandler handler);

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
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
    // The chosen paths one by one (several with OFN_ALLOWMULTISELECT); null after the last.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    BOOL m_bOpenFileDialog;
    CString m_strDefaultExt;
    CString m_strFilter;
    CString m_strTitle;
    CString m_strPathName;
    // Every chosen path; m_strPathName is the first.
    std::vector<CString> m_paths;
    DWORD m_dwFlags;
};

// For tests: the handler answers for the user (IDOK with m_strPathName or m_paths set, or IDCANCEL).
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
