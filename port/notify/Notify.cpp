/*
 * Sends a text by mail, as a service call, or both, and remembers the outcome as a sentence.
 * SendTxtBuffer picks the ways and reads SMTP.cfg, Send does the work for each way, and ErrString
 * hands out the stored outcome. m_lock guards the settings and the outcome but is not held during
 * the sending, so the setters do not wait for a mail server.
 */
#include "port/notify/Notify.h"

#include <ctime>

namespace {

std::string LocalTimeText(std::time_t time)
{
    std::tm local{};
    char text[64];
    // strftime returns 0 when the text does not fit, and the buffer's contents are then undefined.
    if (localtime_r(&time, &local) == nullptr || std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &local) == 0)
        return {};
    return text;
}

std::string Text(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace

CNotify::CNotify(DWORD types, const char* routeCode, const char* ackMail)
    : m_types(types), m_routeCode(Text(routeCode)), m_ackMail(Text(ackMail))
{
}

void CNotify::SetNotTypes(DWORD types)
{
    std::lock_guard guard(m_lock);
    m_types = types;
}

void CNotify::SetRouteCode(const char* routeCode)
{
    std::lock_guard guard(m_lock);
    m_routeCode = Text(routeCode);
}

void CNotify::SetQIRLAckMail(const char* ackMail)
{
    std::lock_guard guard(m_lock);
    m_ackMail = Text(ackMail);
}

void CNotify::Attach(const char* path)
{
    std::lock_guard guard(m_lock);
    // A null or empty path is ignored. The same path given twice is attached twice.
    if (path != nullptr && *path != '\0')
        m_attachments.emplace_back(path);
}

void CNotify::DelAttached()
{
    std::lock_guard guard(m_lock);
    m_attachments.clear();
}

void CNotify::SetTimeouts(const ravelle::MailTimeouts& timeouts)
{
    std::lock_guard guard(m_lock);
    m_timeouts = timeouts;
}

std::string CNotify::ErrString(const char* separator) const
{
    const std::string sep = Text(separator);
    std::lock_guard guard(m_lock);
    return sep + "Notification: " + m_outcome + sep;
}

int CNotify::SendTxtBuffer(const char* text, const char* subject, int)
{
    DWORD types;
    {
        std::lock_guard guard(m_lock);
        // Unknown bits are masked off, so types of 4 counts as no type chosen, and 6 as a service
        // call alone.
        types = m_types & (TypeMail | TypeQirl);
    }
    std::string outcome;
    int failures = 0;
    if (types == 0) {
        outcome = "No notification type selected";
        failures = 1;
    } else if (const std::optional<ravelle::SmtpConfig> config = ravelle::ReadMainSmtpConfig()) {
        outcome = Send(*config, types, Text(text), Text(subject), failures);
    } else {
        // One failure is counted here even when both ways were chosen, and the text then names the
        // mail.
        outcome = (types & TypeMail) != 0 ? "Mail failed: SMTP.cfg cannot be read"
                                          : "Service call failed: SMTP.cfg cannot be read";
        failures = 1;
    }
    // Taken again only to store the result. Of two sends at once, the one that finishes last
    // leaves its outcome.
    std::lock_guard guard(m_lock);
    m_outcome = outcome;
    return failures;
}

std::string CNotify::Send(const ravelle::SmtpConfig& config,
                          DWORD types,
                          const std::string& text,
                          const std::string& subject,
                          int& failures) const
{
    ravelle::Mail mail;
    ravelle::MailTimeouts timeouts;
    std::string routeCode, ackMail;
    {
        // Copies the settings in one go, so that both ways use the same ones; a change made during
        // the sending counts from the next send.
        std::lock_guard guard(m_lock);
        mail.attachments = m_attachments;
        timeouts = m_timeouts;
        routeCode = m_routeCode;
        ackMail = m_ackMail;
    }
    mail.from = config.from;
    mail.text = text;

    std::string sent, failed;
    auto succeeded = [&](const std::string& what) {
        sent += (sent.empty() ? "" : " and ") + what;
    };
    // Counts each way that failed, so failures ends as 0, 1 or 2.
    auto refused = [&](const std::string& what) {
        failed += (failed.empty() ? "" : "; ") + what;
        ++failures;
    };
    if ((types & TypeMail) != 0) {
        mail.to = config.to;
        mail.subject = subject;
        std::string error = config.IsMailConfigured() ? ravelle::SendMail(config, mail, timeouts)
                                                      : "mail is not configured (SMTP.cfg needs Server, From and To)";
        // An empty error text means success, here and for the service call below.
        if (error.empty())
            succeeded("Mail sent to " + std::to_string(config.to.size()) + " recipient(s)");
        else
            refused("Mail failed: " + error);
    }
    if ((types & TypeQirl) != 0) {
        std::string error;
        // Tests the fields itself instead of asking IsMailConfigured, because a service call goes
        // to the gateway and needs no To address.
        if (config.qirlGateway.empty() || config.server.empty() || config.from.empty()) {
            error = "no service-call gateway is configured (SMTP.cfg needs Server, From and QirlGateway)";
        } else if (routeCode.empty()) {
            error = "no route code is set";
        } else {
            // Reuses the mail sent above: sender, text and attachments stay, while recipient and
            // subject are replaced. The extra headers are set only now, so the ordinary mail goes
            // out without them.
            mail.to = {config.qirlGateway};
            mail.subject = "[" + routeCode + "] " + subject;
            mail.headers = {{"X-Sorvik-Route-Code", routeCode}};
            // An acknowledgement address that is not a single plain one is left out, and the
            // service call still goes.
            if (ravelle::IsSingleAddress(ackMail))
                mail.headers.emplace_back("Reply-To", ackMail);
            error = ravelle::SendMail(config, mail, timeouts);
        }
        if (error.empty())
            succeeded(sent.empty() ? "Service call sent" : "service call sent");
        else
            refused("Service call failed: " + error);
    }
    // Successes come first with the time, then the failures. If only the mail fails, the text
    // reads "Service call sent on", the time, "; Mail failed: " and the error.
    std::string outcome;
    if (!sent.empty())
        outcome = sent + " on " + LocalTimeText(std::time(nullptr));
    if (!failed.empty())
        outcome += (outcome.empty() ? "" : "; ") + failed;
    return outcome;
}
