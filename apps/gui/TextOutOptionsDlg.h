// CTextOutOptionsDlg: the text windows' option bits and font (dialog 178, Options > Translation).
#pragma once

#include "port/ui/Dialogs.h"
#include "port/ui/TextWnd.h"

constexpr UINT IDD_TEXTOUT_OPTIONS = 178;
constexpr UINT IDC_TEXTOUT_SEPARATE = 1001;
constexpr UINT IDC_TEXTOUT_SAME = 1002;
constexpr UINT IDC_TEXTOUT_CLEAR = 1003;
constexpr UINT IDC_TEXTOUT_SHRINK = 1004;
constexpr UINT IDC_TEXTOUT_EXPAND = 1005;
constexpr UINT IDC_TEXTOUT_LAST_SIZE = 1006;
constexpr UINT IDC_TEXTOUT_LAST_POSITION = 1007;
constexpr UINT IDC_TEXTOUT_MENU = 1008;
constexpr UINT IDC_TEXTOUT_STATUS_BAR = 1009;
constexpr UINT IDC_TEXTOUT_DEFAULT_FONT = 1010;
constexpr UINT IDC_TEXTOUT_SET_FONT = 1011;

// Registers the layout for IDD_TEXTOUT_OPTIONS, the id the constructor passes on.
void RegisterTextOutOptionsDialog();

class CTextOutOptionsDlg : public CDialog {
public:
    CTextOutOptionsDlg(DWORD options, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The option bits after OK.
    DWORD GetOptions() const { return m_dwOptions; }

protected:
    void OnDlgCommand(UINT id) override;

private:
    // Starts as the constructor's argument and changes only in OnOK, so after Cancel GetOptions
    // still returns what was passed in.
    DWORD m_dwOptions;
    CTextFont m_Font;
    // Set when ChooseFixedFont succeeds; OnOK writes the font's registry values only then.
    BOOL m_bFontChosen = FALSE;
};
