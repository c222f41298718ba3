// Ravelle, the notification library: findings and reports go out by mail and, as a service call, to the
// maker's gateway, both through the SMTP server of the "Main" profile's SMTP.cfg (see SmtpConfig.h), which
// the program names (SetNotifySettingsSource).
// The notification types are bits: 1 mail to the To addresses, 2 a service call (QIRL) to QirlGateway,
// a mail of the same text and attachments whose subject carries the route code. The settings are read
// at every send, so changes take effect at once.
#pragma once

#include "port/notify/SmtpTransport.h"
#include "port/win32/WinTypes.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CNotify {
public:
    static constexpr DWORD TypeMail = 1;
    static constexpr DWORD TypeQirl = 2;

    // Null texts are empty ones.
    CNotify(DWORD types, const char* routeCode, const char* ackMail);
    CNotify(const CNotify&) = delete;
    CNotify& operator=(const CNotify&) = delete;

    void SetNotTypes(DWORD types);
    void SetRouteCode(const char* routeCode);
    void SetQIRLAckMail(const char* ackMail);
    // Files sent with every message until DelAttached.
    void Attach(const char* path);
    void DelAttached();
    // Sends the text by every chosen way: 0 when each of them succeeded, else non-zero (also when no way
    // is chosen). The last argument is kept for callers and not used.
    int SendTxtBuffer(const char* text, const char* subject, int);
    // separator, "Notification: ", the outcome of the last send, separator. Never holds a secret.
    std::string ErrString(const char* separator) const;

    // Time limits of a send; a dead server costs at most totalMs.
    void SetTimeouts(const ravelle::MailTimeouts& timeouts);

private:
    std::string Send(const ravelle::SmtpConfig& config,
                     DWORD types,
                     const std::string& text,
                     const std::string& subject,
                     int& failures) const;

    mutable std::mutex m_lock;
    DWORD m_types;
    std::string m_routeCode;
    std::string m_ackMail;
    std::vector<std::string> m_attachments;
    ravelle::MailTimeouts m_timeouts;
    std::string m_outcome = "Nothing sent yet";
};

// Where the library finds the settings it reads at every send and check: the "Main" profile's SMTP.cfg
// and the route code that makes the service-call link valid. They are the parameter manager's, which this
// layer knows nothing of: the program that uses the library (the service, the applet) names them before
// its first send or check. Until then no SMTP.cfg is read and no route code is set.
struct NotifySettingsSource {
    std::function<std::string()> smtpConfigFile;
    std::function<std::string()> routeCode;
};
void SetNotifySettingsSource(NotifySettingsSource source);

// True when mail is configured: SMTP.cfg names a server, a sender and at least one recipient.
bool IsSMTPConfigured();
// Null when the server answered EHLO within the time, else a text that says why not.
const char* TestSMTPServer(DWORD timeoutMs);
// Shows the mail settings dialog that the applet installed; true when the user saved it, false without one.
bool SMTPSetup();
using SMTPSetupHook = std::function<bool()>;
void SetSMTPSetupHook(SMTPSetupHook hook);
// The service-call link is installed when SMTP.cfg names a gateway, and valid when a route code is set too.
bool IsTVLInstalled();
bool IsTVLValid();
