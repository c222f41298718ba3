// Property sheets: a modal dialog of tabbed pages with OK, Cancel, Apply and, when the header asks for
// it, Help. Each page is a dialog resource whose window is made on the page's first activation, so its
// OnInitDialog runs only if the user opens its tab; the windows go when the sheet ends, the page
// objects (and what their members hold) stay with their owner.
//
// The buttons, as at home:
// - OK: the active page's OnKillActive (FALSE keeps the sheet open), then OnApply of every page that has
//   a window (FALSE keeps the sheet open on that page); the sheet ends with IDOK.
// - Cancel, Escape and the close box: the active page's OnQueryCancel (FALSE keeps it open), then
//   OnReset of every page that has a window; the sheet ends with IDCANCEL.
// - Apply (ID_APPLY_NOW), enabled while a page is marked modified: a sheet's own ID_APPLY_NOW handler
//   when it has one, else the active page's OnKillActive and OnApply of every page with a window, each
//   page that accepts it marked unmodified.
// - Help (IDHELP, shown with PSH_HASHELP): the sheet's IDHELP handler, else the active page's; disabled
//   when neither has one or the sheet's update handler of IDHELP disables it.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Dialogs.h"

#include <functional>
#include <vector>

class CPropertySheet;

constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr UINT IDHELP = 9;

// Flags of the sheet header.
constexpr DWORD PSH_USEHICON = 0x00000002;
constexpr DWORD PSH_HASHELP = 0x00000200;

// Buttons of PressButton.
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
    const char* const* hIcon = nullptr;  // the sheet's icon (XPM) with PSH_USEHICON
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // The tab shows the string captionId, or the dialog resource's caption when it is 0.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // The page becomes the visible one: TRUE lets it. The first time it follows OnInitDialog; later it
    // loads the controls from the members (UpdateData(FALSE)).
    virtual BOOL OnSetActive();
    // The page stops being the visible one, or the sheet is applied: saves the controls into the members
    // (UpdateData(TRUE)); FALSE keeps the page.
    virtual BOOL OnKillActive();
    // OK or Apply: calls OnOK; FALSE refuses.
    virtual BOOL OnApply();
    // Cancel: calls OnCancel.
    virtual void OnReset();
    // Cancel asked while this page is the visible one: FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    // A page does not end the sheet: OK and Cancel belong to the sheet.
    void OnOK() override {}
    void OnCancel() override {}

    // Marks the page changed or not; the sheet's Apply is enabled while any page is changed.
    void SetModified(BOOL changed = TRUE);
    CPropertySheet* GetSheet() const { return m_pSheet; }
    CString GetCaption() const;

private:
    friend class CPropertySheet;
    UINT m_nCaption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bFirstSetActive = true;
    bool m_bModified = false;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // The page's tab comes after the others'. The sheet does not own the page.
    void AddPage(CPropertyPage* page);
    // Shows the sheet and waits for the user; IDOK or IDCANCEL.
    virtual int DoModal();

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Before DoModal: the page shown first. While shown: what a click on the page's tab does.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    // What a click on the button does (for tests as for the user).
    void PressButton(int button);
    // Changes that cannot be undone were made: the Cancel button reads "Close".
    void CancelToClose();
    // The sheet's buttons: IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP.
    BOOL IsDlgItemEnabled(UINT id) const;
    CString GetDlgItemText(UINT id) const;

    PROPSHEETHEADER m_psh;

private:
    friend class CPropertyPage;
    struct Parts;
    void Build();
    void PageChanged();
    void TabChosen(int index);
    BOOL Activate(int index);
    bool ApplyPages();
    void OnOkButton();
    void OnCancelButton();
    void OnApplyButton();
    void OnHelpButton();

    CString m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    int m_nStartPage;
    int m_nActive = -1;
    Parts* m_pParts = nullptr;
};

// For tests: DoModal runs the handler inside the sheet's modal loop, as the user would act; it presses
// the sheet's buttons. A sheet the handler leaves open is cancelled.
using PropertySheetHandler = std::function<void(CPropertySheet& sheet)>;
PropertySheetHandler SetPropertySheetHandler(PropertySheetHandler handler);
