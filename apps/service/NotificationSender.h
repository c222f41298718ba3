// The finding notification: the text and subject made from a finding's slots and the customer profile,
// and the long-lived notifier that sends it with the analysed record attached as event.pel.
#pragma once

#include "port/notify/Notify.h"
#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

// One finding: its report class and its slots by name, the last value of a name winning.
struct FindingRecord {
    std::string className;
    std::map<std::string, std::string> slots;

    std::string Slot(const char* name) const;
};

// The message text: the banner, the callout number and full description and, with a profile, the
// customer profile block.
std::string FindingMessageText(const std::string& version,
                               const std::string& callout,
                               const std::string& description,
                               const std::optional<std::string>& profile);
std::string FindingSubject(const std::string& version, const std::string& callout);
// The customer profile of the "Main" profile, or nothing when it is empty or cannot be read.
std::optional<std::string> CustomerProfile();

// Sends the text and, when the send fails, says in the service log which message failed and why (the
// notifier's outcome). The send's result.
int SendAndReport(CNotify& notifier, const std::string& text, const std::string& subject);

// A notifier configured from the parameter manager: types, route code and acknowledgement mail; the
// notification library is told where the parameter manager keeps its settings.
std::unique_ptr<CNotify> CreateNotifier();

class NotificationSender {
public:
    NotificationSender();

    // "\r\nNotification: In Progress...\r\n" while a finding is being sent, else the notifier's outcome.
    std::string StatusText(const char* separator) const;
    // Sends the finding's notification, with the record attached when there is one (record may be null).
    void SendFindingNotification(const FindingRecord& finding, const EVENTLOGRECORD* record, DWORD length);

    // The notifier itself, for its time limits.
    CNotify* Notifier() { return m_notifier.get(); }

private:
    std::unique_ptr<CNotify> m_notifier;
    // Read by the status text on another thread.
    std::atomic<bool> m_sending{false};
};
