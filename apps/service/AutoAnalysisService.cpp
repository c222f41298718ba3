#include "apps/service/AutoAnalysisService.h"

#include "apps/service/ServiceExceptions.h"
#include "apps/service/ServiceLog.h"
#include "apps/service/ServiceProgram.h"
#include "apps/service/StopSignal.h"
#include "apps/service/Worker.h"
#include "parameters/ParameterManager.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/LastError.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/Threads.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* ServiceName = "Sorvik Automatic Analysis";
constexpr DWORD PipeTimeout = 5000000;
constexpr int MaxFailedWaits = 5;
constexpr DWORD LogSystem = 1, LogApplication = 2, LogSecurity = 4;

}  // namespace

std::string CommandPipeFailure(int result, DWORD error)
{
    std::string why;
    switch (result) {
    case CPipeChannel::CannotCreate:
        why = ErrorDescription(error);
        break;
    case CPipeChannel::NoEvents:
        why = "the channel's waitable cannot be made";
        break;
    case CPipeChannel::InvalidSecurity:
        why = "its security attributes cannot be built";
        break;
    default:
        why = "result " + std::to_string(result);
    }
    return "Vigilon: the command pipe \\\\.\\pipe\\AACmdPipe (" + SorvikRootDir() +
           "/run/pipe/AACmdPipe) cannot be created (" + why + "): the service answers no ping and no status request";
}

ServiceSettings ComputeSettings(const StoredSettings& stored, DWORD now)
{
    ServiceSettings settings;
    DWORD selected = LogSystem | LogApplication;
    DWORD candidate = stored.initialCutoff;
    if (stored.haveLogs)
        selected = stored.logs;
    if (stored.haveScanPeriod) {
        const DWORD period = std::min(stored.scanPeriod, now);
        candidate = now - period;
        settings.noScanMode = period == 0;
    }
    settings.scanStart = candidate;
    if ((selected & LogSystem) != 0)
        settings.logs.push_back("System");
    if ((selected & LogSecurity) != 0)
        settings.logs.push_back("Security");
    if ((selected & LogApplication) != 0)
        settings.logs.push_back("Application");
    settings.cutoff = std::max(candidate, stored.initialCutoff);
    return settings;
}

DWORD InitialCutoff()
{
    DWORD stamp = 0;
    if (PMAAGetLastEvtTimeStamp(stamp))
        return stamp;
    const DWORD now = CurrentTime();
    return now > 604800 ? now - 604800 : 1;
}

AutoAnalysisService::AutoAnalysisService()
    : NTService(ServiceName, SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN),
      m_commandPipe(PipeTimeout),
      m_updatePipe(PipeTimeout)
{
    m_stopEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (m_stopEvent == nullptr)
        throw NTException("CreateEvent", GetLastError());
    if (const int listened = m_commandPipe.Listen("AACmdPipe"); listened == CPipeChannel::Success)
        m_commandPipeEvent = m_commandPipe.GetEvent();
    else
        WriteServiceLog(CommandPipeFailure(listened, GetLastError()));
    m_updatePipe.Listen("AACtrlPanelAutoUpdate");
    m_updatePipeEvent = m_updatePipe.GetEvent();

    StoredSettings stored;
    stored.initialCutoff = InitialCutoff();
    stored.haveLogs = PMAAGetLogsToMonitor(stored.logs);
    stored.haveScanPeriod = PMAAGetScavengeTime(stored.scanPeriod);
    m_settings = ComputeSettings(stored, static_cast<DWORD>(time(nullptr)));
    // A damaged settings file reads as missing: say which, since the service now runs on defaults.
    std::istringstream damaged(PMGetDamagedSettings());
    for (std::string line; std::getline(damaged, line);) {
        m_damagedSettings.push_back("Settings file " + line + "; defaults are used.");
        WriteServiceLog("Vigilon: " + m_damagedSettings.back());
    }
    DWORD stamp = 0;
    const bool haveStamp = PMAAGetLastEvtTimeStamp(stamp);
    m_cutoff = m_settings.cutoff;
    if (!ServiceDirectory().empty()) {
        m_analysedFile = std::make_unique<AnalysedRecordsFile>(ServiceDirectory() + "/auto.state");
        ReadAnalysedRecords(haveStamp, stamp);
    }
}

void AutoAnalysisService::ReadAnalysedRecords(bool haveStamp, DWORD stamp)
{
    std::string why;
    std::optional<AnalysedRecords> loaded = m_analysedFile->Load(why);
    if (!loaded) {
        if (!why.empty())
            WriteServiceLog("Vigilon: the state file " + m_analysedFile->Path() + " is damaged (" + why +
                            "); records are taken as new from the stored time stamp on.");
        return;
    }
    // A stamp stored after the file was last written means that later writes of the file failed. The
    // sequence goes on, so that the next state written is the newer one.
    m_analysed.sequence = loaded->sequence;
    if (haveStamp && stamp > loaded->stamp) {
        WriteServiceLog("Vigilon: the state file " + m_analysedFile->Path() +
                        " is older than the stored time stamp; records are taken as new from the stamp on.");
        return;
    }
    m_analysed = std::move(*loaded);
    m_cutoff = std::max(m_cutoff.load(), m_analysed.stamp);
}

AutoAnalysisService::~AutoAnalysisService()
{
    if (m_summaryThread.joinable())
        m_summaryThread.join();
    m_currentRecord = m_emptyRecord;
    CloseHandle(m_stopEvent);
    if (m_workerThread != nullptr)
        CloseHandle(m_workerThread);
}

void AutoAnalysisService::Run()
{
    if (m_settings.logs.empty())
        return;
    StartWorker();
    HANDLE handles[] = {m_workerThread, m_stopEvent, m_commandPipeEvent, m_updatePipeEvent};
    DWORD count = 4;
    if (m_commandPipeEvent == INVALID_HANDLE_VALUE || m_commandPipeEvent == nullptr)
        count = 2;
    else if (m_updatePipeEvent == INVALID_HANDLE_VALUE || m_updatePipeEvent == nullptr)
        count = 3;

    int failures = 0;
    DWORD lastError = 0;
    while (failures < MaxFailedWaits) {
        const DWORD result = WaitForMultipleObjects(count, handles, FALSE, m_settings.wakeUpInterval);
        if (result == WAIT_OBJECT_0) {
            CloseHandle(m_workerThread);
            m_workerThread = nullptr;
            m_workerId = 0;
            return;
        }
        if (result == WAIT_OBJECT_0 + 1) {
            StopWorker();
            return;
        }
        if (result == WAIT_OBJECT_0 + 2 && count > 2) {
            while (CPipeMessage* message = m_commandPipe.Receive()) {
                HandleCommand(*message);
                CPipeChannel::FreeMessage(message);
            }
        } else if (result == WAIT_OBJECT_0 + 3 && count > 3) {
            m_updatePipe.Poll();
        } else if (result == WAIT_TIMEOUT) {
            try {
                OnTimeout();
            } catch (...) {
                StopWorker();
                throw;
            }
        } else {
            ++failures;
            lastError = GetLastError();
        }
    }
    try {
        StopWorker();
    } catch (...) {
    }
    throw NTException("WaitForMultipleObjects", lastError);
}

void AutoAnalysisService::OnStop()
{
    try {
        SetStopPending(10000);
    } catch (...) {
        SetStopFlag();
        SetEvent(m_stopEvent);
        throw;
    }
    SetStopFlag();
    if (!SetEvent(m_stopEvent))
        throw NTException("SetEvent", GetLastError());
}

void AutoAnalysisService::OnRecord(EventRecordRef record, bool initial)
{
    if (record.IsEmpty())
        return;
    if (!initial) {
        m_queue.Put(record);
        return;
    }
    if (!m_settings.noScanMode && IsNewAtStart(record))
        m_backlog.insert(record);
}

bool AutoAnalysisService::IsNewAtStart(const EventRecordRef& record) const
{
    const DWORD time = record.Time();
    const AnalysedRecords::LogPosition* position = m_analysed.Find(record.Log());
    if (position == nullptr)
        return time > m_cutoff.load();
    if (time <= m_settings.scanStart || time < position->time)
        return false;
    return time > position->time || !m_analysed.Has(record.Log(), record.RecordNumber(), time);
}

void AutoAnalysisService::StartMonitor(const std::string& logName)
{
    m_monitors.Add(logName, this, m_monitorBackOff);
}

void AutoAnalysisService::HandleCommand(const CPipeMessage& message)
{
    if (message.code == PipePing) {
        m_commandPipe.Send(PipePingAnswer, 0, nullptr);
    } else if (message.code == PipeStatusRequest) {
        std::string text;
        BuildStatusText(text, "\r\n");
        m_commandPipe.Send(PipeStatusReport, static_cast<DWORD>(text.size() + 1), text.c_str());
    }
}

SessionSnapshot AutoAnalysisService::Snapshot() const
{
    SessionSnapshot session;
    session.noScanMode = m_settings.noScanMode;
    session.cutoff = m_cutoff.load();
    session.damagedSettings = m_damagedSettings;
    session.logs = m_settings.logs;
    session.backlogDone = m_backlogDone.load();
    session.busy = m_busy.load();
    session.recordsProcessed = m_recordsProcessed.load();
    session.lastProcessedTime = m_lastProcessedTime.load();
    session.findings = m_findings.load();
    session.lastFindingTime = m_lastFindingTime.load();
    return session;
}

void AutoAnalysisService::BuildStatusText(std::string& output, const char* separator)
{
    const SessionSnapshot session = Snapshot();
    output = StatusReportText(
        session, separator, CurrentTime(), session.findings > 0 ? m_notifier.StatusText(separator) : std::string());
}

void AutoAnalysisService::OnUserControl(DWORD control)
{
    if (control != 128 || m_summarySending.exchange(true))
        return;
    if (m_summaryThread.joinable())
        m_summaryThread.join();
    try {
        m_summaryThread = std::thread([this] {
            try {
                MailSummaryReport();
            } catch (...) {
            }
            m_summarySending = false;
        });
    } catch (...) {
        m_summarySending = false;
    }
}

void AutoAnalysisService::MailSummaryReport()
{
    const std::string text = SummaryReportText(Snapshot(), CurrentTime());
    DWORD types = 0;
    if (!PMGetNotTypes(types))
        types = 0;
    CNotify notify(types, PMQIRLGetRouteCode(), nullptr);
    SendAndReport(notify, text, "Sorvik Automatic Analysis status");
}

void AutoAnalysisService::StartWorker()
{
    if (m_workerStarted)
        throw ServiceException("ThreadAlreadyStarted");
    m_workerThread = CreateThread(nullptr, 0, &AutoAnalysisService::WorkerThreadProc, this, 0, &m_workerId);
    if (m_workerThread == nullptr) {
        m_workerId = 0;
        throw NTException("CreateThread", GetLastError());
    }
    m_workerStarted = true;
}

DWORD AutoAnalysisService::WorkerThreadProc(void* parameter)
{
    auto* service = static_cast<AutoAnalysisService*>(parameter);
    if (service != nullptr) {
        try {
            Worker(*service).WorkerMain();
        } catch (...) {
        }
    }
    return 0;
}

void AutoAnalysisService::StopWorker()
{
    if (!m_workerStarted)
        throw ServiceException("ThreadNotStarted");
    if (m_workerThread == nullptr)
        return;
    SetStopFlag();
    m_queue.Put(m_emptyRecord);
    bool ended = false;
    for (int pass = 0; pass < 4 && !ended; ++pass) {
        try {
            Checkpoint(5000);
        } catch (...) {
        }
        ended = WaitForSingleObject(m_workerThread, m_stopWaitMs) == WAIT_OBJECT_0;
    }
    if (!ended) {
        try {
            Checkpoint(5000);
        } catch (...) {
        }
        MarkWorkerAbandoned();
    }
    CloseHandle(m_workerThread);
    m_workerThread = nullptr;
    m_workerId = 0;
}
