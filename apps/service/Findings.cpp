// The engine's findings as the service takes them: the callback that Orvel::Communicate calls for each
// report, and the counting and notifying of one finding.
#include "apps/service/Findings.h"
#include "apps/service/AutoAnalysisService.h"
#include "apps/service/Worker.h"

#include <cstring>

void FindingCallback(const char* className, const svp* const list, void* user)
{
    if (className == nullptr || std::strcmp(className, "clRPT_NoFault") == 0 || list == nullptr || user == nullptr)
        return;
    try {
        static_cast<AutoAnalysisService*>(user)->OnFinding(className, list);
    } catch (...) {
        // No exception goes back into the engine; this finding's notification is lost.
    }
}

void AutoAnalysisService::OnFinding(const char* className, const svp* list)
{
    if (className == nullptr || list == nullptr)
        return;
    FindingRecord finding;
    finding.className = className;
    for (const svp* pair = list; pair != nullptr; pair = pair->next) {
        if (pair->name == nullptr || pair->value == nullptr)
            continue;
        // The summary report's own finding is neither counted nor notified.
        if (std::strcmp(pair->name, "BriefDescription") == 0 && std::strcmp(pair->value, "CRD Summary") == 0)
            return;
        finding.slots[pair->name] = pair->value;
    }
    ++m_findings;
    const EventRecordRef record = m_currentRecord;
    if (record.IsEmpty()) {
        m_lastFindingTime = CurrentTime();
        m_notifier.SendFindingNotification(finding, nullptr, 0);
    } else {
        m_lastFindingTime = record.Time();
        m_notifier.SendFindingNotification(finding, record.Record(), record.Length());
    }
}
