// The mail settings dialog that the notification library shows for SMTPSetup: the SMTP.cfg of the "Main"
// profile, read and written through the library's own reader and writer. The password itself is never
// edited here: it stays in the file that PasswordFile names.
#pragma once

#include "port/notify/SmtpConfig.h"
#include "port/ui/Dialogs.h"

#include <string>

class CSmtpSetupDlg : public CDialog {
    DECLARE_DYNAMIC(CSmtpSetupDlg)
public:
    CSmtpSetupDlg();

    BOOL OnInitDialog() override;
    // Writes the settings; a value that cannot be stored keeps the dialog open with a box saying which.
    void OnOK() override;

    // Puts this dialog behind the library's SMTPSetup for the scope's lifetime.
    class Hook {
    public:
        Hook();
        ~Hook();
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;
    };

private:
    std::string m_path;
    ravelle::SmtpConfig m_config;
};

// Registers the dialog's template.
void RegisterSmtpSetupDialog();
