// CNotificationPage, "Notification": the notification methods with the state of mail and of the Tavlink
// link, the mail settings dialog, the QIRL acknowledge address and the customer profile.
#pragma once

#include "port/ui/PropertySheet.h"

class CNotificationPage : public CPropertyPage {
    DECLARE_DYNCREATE(CNotificationPage)
public:
    // Reads the settings and tests the mail server (up to 10 s).
    CNotificationPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Writes what changed; nothing goes to the service.
    void Apply();
    // The mail and Tavlink status texts; tests the mail server when mail is set up.
    void RefreshMethodStatus();

    void OnTimer(UINT_PTR id) override;
    void WinHelp(DWORD data, UINT command) override;

    // How long the mail server may take to answer the test.
    static constexpr DWORD MailTestMs = 10000;

protected:
    void OnDlgCommand(UINT id) override;
    void OnDlgNotify(UINT id, UINT code) override;

private:
    void OnQirl();
    void OnConfigureSmtp();
    // Whose the page's boxes are.
    HWND MessageOwner() const;
    void Warn(const char* setting);

    int m_nQirl = 0;
    int m_nMail = 0;
    CString m_strTavlinkStatus;
    CString m_strMailStatus;
    CString m_strCustomerInfo;
    CString m_strAckMail;
    // The texts as the settings gave them: only text that differs is a change.
    CString m_strLoadedCustomerInfo;
    CString m_strLoadedAckMail;
    bool m_bHelpMode = false;
    bool m_bTypesChanged = false;
    bool m_bAckMailChanged = false;
    bool m_bCustomerInfoChanged = false;
};
