// The service object of Vigilon: settings, translator and engine, the two pipe servers, the backlog and
// queue of records, the worker thread that analyses them, and the main loop that serves the pipes.
#pragma once

#include "apps/service/AnalysedRecords.h"
#include "apps/service/EventLogMonitor.h"
#include "apps/service/EventQueue.h"
#include "apps/service/EventRecordRef.h"
#include "apps/service/NTService.h"
#include "apps/service/NotificationSender.h"
#include "apps/service/StatusReport.h"
#include "common/PipeChannel.h"
#include "orvel/Orvel.h"
#include "port/translation/Trans.h"

#include <atomic>
#include <ctime>
#include <list>
#include <memory>
#include <string>
#include <thread>

// The settings the service reads at start (its constructor): what the parameter manager gives.
struct ServiceSettings {
    std::list<std::string> logs;
    DWORD cutoff = 0;
    // The start of the scan period (the stored time stamp when the period cannot be read): records
    // generated at or before it are not analysed at start, whatever the state file says.
    DWORD scanStart = 0;
    DWORD wakeUpInterval = 21600000;
    bool noScanMode = false;
};

// The settings for the stored values given (each nothing when its PM call fails) and the time now.
struct StoredSettings {
    bool haveLogs = false;
    DWORD logs = 0;
    bool haveScanPeriod = false;
    DWORD scanPeriod = 0;
    DWORD initialCutoff = 0;
};
ServiceSettings ComputeSettings(const StoredSettings& stored, DWORD now);
// The cutoff of a first start: the stored time stamp, else a week before now (1 when now is not past a week).
DWORD InitialCutoff();

// The service log's line for a command pipe that Listen could not create (its result and last error).
std::string CommandPipeFailure(int result, DWORD error);

class AutoAnalysisService : public NTService, public EventRecordSink {
public:
    AutoAnalysisService();
    ~AutoAnalysisService() override;

    void Run() override;
    void OnStop() override;
    // 128 mails the summary report on a thread of its own, so that a dead mail server cannot hold the
    // dispatcher; a request while one is being sent is dropped. Other codes are ignored.
    void OnUserControl(DWORD control) override;
    void OnRecord(EventRecordRef record, bool initial) override;
    // Whether a record already in its log at start is one to analyse: newer than the cutoff, or, for a log
    // the state file knows, newer than its last analysed second or of that second and not yet analysed.
    bool IsNewAtStart(const EventRecordRef& record) const;
    // One finding of the engine: counted and notified, unless it is the summary report's own.
    void OnFinding(const char* className, const svp* list);

    void StartMonitor(const std::string& logName);
    void HandleCommand(const CPipeMessage& message);
    void BuildStatusText(std::string& output, const char* separator);
    // Builds the summary report and returns once it has been sent.
    void MailSummaryReport();
    SessionSnapshot Snapshot() const;

    // The waits of the main loop and of StopWorker, and the monitors' back-off: tests shorten them.
    DWORD m_stopWaitMs = 4000;
    MonitorBackOff m_monitorBackOff = DefaultMonitorBackOff;

    const ServiceSettings& Settings() const { return m_settings; }
    DWORD RecordsProcessed() const { return m_recordsProcessed.load(); }
    DWORD Findings() const { return m_findings.load(); }
    NotificationSender& Notifications() { return m_notifier; }
    DWORD Cutoff() const { return m_cutoff.load(); }

private:
    friend class Worker;
    // Reads the state file of what was analysed, unless it is damaged or older than the stored time stamp.
    void ReadAnalysedRecords(bool haveStamp, DWORD stamp);
    void StartWorker();
    void StopWorker();
    // The periodic hook of the main loop.
    void OnTimeout() {}
    static DWORD WorkerThreadProc(void* parameter);

    ServiceSettings m_settings;
    // The settings files found damaged at start, one line each, for the status text.
    std::list<std::string> m_damagedSettings;
    std::atomic<DWORD> m_cutoff{0};
    // What was analysed, as the state file keeps it; used only on the worker thread. No path: not kept.
    AnalysedRecords m_analysed;
    std::unique_ptr<AnalysedRecordsFile> m_analysedFile;
    bool m_analysedSaveFailed = false;
    HANDLE m_stopEvent = nullptr;
    CTrans m_translator;
    Orvel m_engine;
    NotificationSender m_notifier;
    HANDLE m_workerThread = nullptr;
    DWORD m_workerId = 0;
    bool m_workerStarted = false;
    std::atomic<bool> m_busy{false};
    CPipeChannel m_commandPipe;
    HANDLE m_commandPipeEvent = INVALID_HANDLE_VALUE;
    CPipeChannel m_updatePipe;
    HANDLE m_updatePipeEvent = INVALID_HANDLE_VALUE;
    EventBacklog m_backlog;
    EventQueue m_queue;
    EventLogMonitorSet m_monitors;
    EventRecordRef m_currentRecord;
    const EventRecordRef m_emptyRecord;
    std::atomic<DWORD> m_backlogDone{0};
    std::atomic<DWORD> m_recordsProcessed{0};
    std::atomic<DWORD> m_lastProcessedTime{0};
    std::atomic<DWORD> m_findings{0};
    std::atomic<DWORD> m_lastFindingTime{0};
    std::thread m_summaryThread;
    std::atomic<bool> m_summarySending{false};
};
