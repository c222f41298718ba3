// Talks SMTP through libcurl: one connection per mail, TLS as the settings say (STARTTLS demanded, not
// just tried, so a server that does not offer it gets no mail), certificates verified, and AUTH only
// over an encrypted connection or to the local machine. Both calls are bounded in time, so a dead
// server cannot hold the caller, and both may run on several threads at once.
#pragma once

#include "port/notify/MailMessage.h"
#include "port/notify/SmtpConfig.h"

#include <string>

namespace ravelle {

struct MailTimeouts {
    long connectMs = 15000;
    long totalMs = 60000;
};

// Sends the mail to its To addresses through the settings' server. Empty on success, else why it failed:
// libcurl's text or a refusal of the settings. The password never appears in it.
std::string SendMail(const SmtpConfig& config, const Mail& mail, const MailTimeouts& timeouts = {});
// Greets the server (EHLO, and STARTTLS when the settings ask for it), then NOOP and QUIT. Empty when
// the server answered, else why not.
std::string ProbeServer(const SmtpConfig& config, long timeoutMs);
// Whether the server names this machine: "localhost" or a loopback address.
bool IsLoopbackServer(const std::string& server);

}  // namespace ravelle
