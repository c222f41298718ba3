/*
 * Turns a finding into a mail and sends it through one long-lived notifier.
 * SendFindingNotification builds the text and subject from the finding's slots, reads the settings
 * afresh, attaches the record as a file when it can, and sends through SendAndReport, which logs a
 * failure. While that runs, m_sending makes StatusText answer with a fixed text instead of asking
 * the notifier, which is in use on the sending thread.
 */
#include "apps/service/NotificationSender.h"

#include "apps/service/ServiceLog.h"
#include "apps/service/StatusReport.h"
#include "parameters/NotifySettings.h"
#include "parameters/ParameterManager.h"
#include "pel/PortableEventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr const char* AttachmentName = "event.pel";

DWORD NotificationTypes()
{
    DWORD types = 0;
    return PMGetNotTypes(types) ? types : 0;
}

void Configure(CNotify& notifier)
{
    notifier.SetNotTypes(NotificationTypes());
    notifier.SetRouteCode(PMQIRLGetRouteCode());
    notifier.SetQIRLAckMail(PMQIRLGetAckMail());
}

// Writes the record as a one-record portable event-log file in the service directory. The name is fixed
// and the directory the service's own: a file (or link) of that name is removed and the new one created
// exclusively, so the write never follows a link.
bool WriteAttachment(const EVENTLOGRECORD* record, DWORD length)
{
    // CPEL's calls give 0 for success, whereas this function gives true.
    CPEL pel(0);
    if (pel.AddEvent(const_cast<EVENTLOGRECORD*>(record), static_cast<int>(length), nullptr) != 0)
        return false;
    unlink(AttachmentName);
    const int fd = open(AttachmentName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return pel.Write(AttachmentName) == 0;
}

}  // namespace

std::string FindingRecord::Slot(const char* name) const
{
    // A missing slot reads as empty text, so a finding without a TheoryID is still sent, with an
    // empty callout number.
    const auto found = slots.find(name);
    return found != slots.end() ? found->second : std::string();
}

std::string FindingMessageText(const std::string& version,
                               const std::string& callout,
                               const std::string& description,
                               const std::optional<std::string>& profile)
{
    std::string text = std::string(78, '*') + "\n";
    text += std::string(25, ' ') + "Sorvik NT v" + version + " Notification Message\n\n";
    text += "Callout Number:  " + callout + "\n";
    text += "Full Description:  " + description + "\n";
    if (profile) {
        text += "---------------- Customer Profile Information ----------------\n\n";
        text += *profile;
        // The closing rule is as wide as the heading line above: 16 dashes, 30 characters of title
        // with its spaces, and 16 dashes make 62.
        text += "\n\n" + std::string(62, '-') + "\n\n";
    }
    return text;
}

std::string FindingSubject(const std::string& version, const std::string& callout)
{
    return "Sorvik NT v" + version + " Service Request - Analysis:[" + callout + "]";
}

std::optional<std::string> CustomerProfile()
{
    const DWORD size = PMQIRLCustInfoSize();
    if (size == 0)
        return std::nullopt;
    std::vector<char> buffer;
    try {
        // One byte more than the size leaves room for the terminator: a size of 200 gives 201
        // bytes, with the zero at index 200. The size is widened before the addition, so the
        // largest DWORD does not wrap to 0.
        buffer.assign(static_cast<size_t>(size) + 1, '\0');
    } catch (const std::bad_alloc&) {
        // The profile is an optional part of the message, so a lack of memory costs this block and
        // not the notification.
        return std::nullopt;
    }
    PMQIRLGetCustInfo(buffer.data(), size);
    buffer[size] = '\0';
    return std::string(buffer.data());
}

int SendAndReport(CNotify& notifier, const std::string& text, const std::string& subject)
{
    const int failed = notifier.SendTxtBuffer(text.c_str(), subject.c_str(), 0);
    if (failed != 0) {
        // The log line has its own opening words, so the notifier's prefix is cut off:
        // "Notification: X" is logged as "X".
        std::string outcome = notifier.ErrString("");
        constexpr std::string_view prefix = "Notification: ";
        if (outcome.starts_with(prefix))
            outcome.erase(0, prefix.size());
        WriteServiceLog("Vigilon: the message \"" + subject + "\" was not sent: " + outcome);
    }
    return failed;
}

std::unique_ptr<CNotify> CreateNotifier()
{
    // The library learns where the settings are kept before the notifier is made and configured.
    NameParameterManagerNotifySettings();
    auto notifier = std::make_unique<CNotify>(CNotify::TypeMail, nullptr, nullptr);
    Configure(*notifier);
    return notifier;
}

NotificationSender::NotificationSender()
{
    // Running out of memory leaves m_notifier null: StatusText then gives empty text and
    // SendFindingNotification returns at once. Other exceptions pass to the caller.
    try {
        m_notifier = CreateNotifier();
    } catch (const std::bad_alloc&) {
    }
}

std::string NotificationSender::StatusText(const char* separator) const
{
    if (m_sending.load())
        return "\r\nNotification: In Progress...\r\n";
    return m_notifier ? m_notifier->ErrString(separator) : std::string();
}

void NotificationSender::SendFindingNotification(const FindingRecord& finding,
                                                 const EVENTLOGRECORD* record,
                                                 DWORD length)
{
    if (!m_notifier)
        return;
    m_sending = true;
    // Sending ends however the notification ends, and event.pel never outlives it.
    struct Done {
        NotificationSender& sender;
        ~Done()
        {
            unlink(AttachmentName);
            sender.m_notifier->DelAttached();
            // The flag is cleared last, so StatusText does not turn to the notifier until
            // DelAttached has finished with it.
            sender.m_sending = false;
        }
    } done{*this};
    const std::string version = GetVersionText();
    const std::string callout = finding.Slot("TheoryID");
    const std::string text = FindingMessageText(version, callout, finding.Slot("FullDescription"), CustomerProfile());
    const std::string subject = FindingSubject(version, callout);
    // The settings are read again for each finding, so a change takes effect without a restart.
    Configure(*m_notifier);
    m_notifier->DelAttached();
    // If the file cannot be written, the notification still goes out, without an attachment.
    if (record != nullptr && length != 0 && WriteAttachment(record, length))
        m_notifier->Attach(AttachmentName);
    SendAndReport(*m_notifier, text, subject);
}
