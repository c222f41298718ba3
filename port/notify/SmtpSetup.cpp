// The library's free functions, as the applet calls them to show and check the notification settings.
#include "port/notify/Notify.h"

#include <mutex>

namespace {

std::mutex hookLock;
SMTPSetupHook setupHook;

}  // namespace

bool IsSMTPConfigured()
{
    const std::optional<ravelle::SmtpConfig> config = ravelle::ReadMainSmtpConfig();
    return config && config->IsMailConfigured();
}

// Null means the server answered. Otherwise the text belongs to the calling thread and stays valid
// until that thread calls this again. The probe does not log in, so a wrong password goes
// unnoticed here.
const char* TestSMTPServer(DWORD timeoutMs)
{
    thread_local std::string answer;
    const std::optional<ravelle::SmtpConfig> config = ravelle::ReadMainSmtpConfig();
    if (!config)
        answer = "SMTP.cfg cannot be read";
    else if (config->server.empty())
        answer = "no server is set";
    else
        answer = ravelle::ProbeServer(*config, static_cast<long>(timeoutMs));
    return answer.empty() ? nullptr : answer.c_str();
}

void SetSMTPSetupHook(SMTPSetupHook hook)
{
    std::lock_guard guard(hookLock);
    setupHook = std::move(hook);
}

bool SMTPSetup()
{
    SMTPSetupHook hook;
    {
        std::lock_guard guard(hookLock);
        // The hook runs from a copy with the lock released, so it may take its time or set another
        // hook.
        hook = setupHook;
    }
    return hook ? hook() : false;
}

bool IsTVLInstalled()
{
    const std::optional<ravelle::SmtpConfig> config = ravelle::ReadMainSmtpConfig();
    return config && !config->qirlGateway.empty();
}

bool IsTVLValid()
{
    // The settings file is read afresh here, so the answer can change between calls.
    return IsTVLInstalled() && !ravelle::MainRouteCode().empty();
}
