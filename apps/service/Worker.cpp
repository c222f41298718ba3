/*
 * Drives the analysis of event records on the worker's thread. WorkerMain starts the support-log
 * scheduler and calls ProcessEvents, which opens the engine, enrolls rule sets, starts the
 * monitors, works off the backlog and then takes records from the queue without end. Each record
 * is analysed first and then stamped and counted, so a failure drops that record alone and the
 * loop goes on. Only an exception leaves the queue loop; WorkerMain turns it into the service's
 * exit code and then stops the scheduler.
 */
#include "apps/service/Worker.h"

#include "apps/service/AutoAnalysisService.h"
#include "apps/service/Findings.h"
#include "apps/service/ServiceExceptions.h"
#include "apps/service/ServiceLog.h"
#include "apps/service/ServiceProgram.h"
#include "apps/service/StopSignal.h"
#include "apps/service/SupportLogScheduler.h"
#include "parameters/ParameterManager.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/win32/Files.h"
#include "port/win32/LastError.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Answers 1 for the listed names, which sends their output and input to the functions below, and 0
// for other names, which leaves those to other routers.
int RouterQuery(void*, const char* name)
{
    if (name == nullptr)
        return 0;
    for (const char* known :
         {"stdout", "wclips", "wdialog", "wdisplay", "werror", "wwarning", "wtrace", "wagenda", "stdin"})
        if (std::strcmp(name, known) == 0)
            return 1;
    return 0;
}
int RouterPrint(void*, const char*, const char*)
{
    return 0;
}
// Reports the end of input, so a read by the engine ends at once and does not wait for a console.
int RouterGetc(void*, const char*)
{
    return -1;
}
int RouterUngetc(void*, int character, const char*)
{
    return character;
}

// The service has no console: engine output that reaches this router is dropped.
void InstallRouter(void*)
{
    // Static, so the name is still valid after this function has returned.
    static char name[] = "orvelInt";
    AddCLIPSRouter(name, 10, RouterQuery, RouterPrint, RouterGetc, RouterUngetc, nullptr);
}

std::string EngineFile(const char* name)
{
    return ServiceDirectory() + "/" + name;
}

// The engine took no part in a record it should have analysed: the record is dropped, not stamped.
struct NotAnalysed {
    const char* call;
};

}  // namespace

bool IsLeapYear(int year)
{
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// For 1 March 1972, 00:00, two years give 63072000, January and a February of 29 days add 5184000,
// and day 1 adds nothing: 68256000.
DWORD SecondsSince1970(const SYSTEMTIME& utc)
{
    if (utc.wYear < 1970)
        return 1;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DWORD seconds = static_cast<DWORD>(utc.wYear - 1970) * 31536000u;
    for (int year = 1970; year < utc.wYear; ++year)
        if (IsLeapYear(year))
            seconds += 86400;
    // The bound of 12 keeps the index inside days when wMonth is out of range; a month of 0 counts
    // as January.
    for (int month = 1; month < utc.wMonth && month <= 12; ++month)
        seconds += 86400u * static_cast<DWORD>(month == 2 && IsLeapYear(utc.wYear) ? 29 : days[month - 1]);
    seconds += static_cast<DWORD>(utc.wDay > 0 ? utc.wDay - 1 : 0) * 86400u;
    seconds += static_cast<DWORD>(utc.wHour) * 3600u + static_cast<DWORD>(utc.wMinute) * 60u + utc.wSecond;
    return seconds;
}

DWORD CurrentTime()
{
    const std::time_t now = std::time(nullptr);
    if (now != static_cast<std::time_t>(-1))
        return static_cast<DWORD>(now);
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    return SecondsSince1970(utc);
}

void RemoveStaleLockFile(const char* path)
{
    // Linux lets a file that another process holds be deleted, which would give two engines one state
    // file; so the lock is deleted only while this process holds it.
    const int fd = open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // LOCK_NB makes the call fail at once when another process holds the lock, and the file is
    // then left to that process.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        unlink(path);
    close(fd);
}

OrvelSession::OrvelSession(Orvel& engine) : m_engine(engine)
{
    const std::string classFile = EngineFile("auto.cls");
    const std::string stateFile = EngineFile("auto.ins");
    RemoveStaleLockFile(EngineFile("auto.lck").c_str());
    // WorkerMain passes the 1000 on as the service-specific exit code.
    if (m_engine.Initiate(InstallRouter, classFile.c_str(), stateFile.c_str(), 0, nullptr) != 1)
        throw ServiceException("Orvel::Initiate", ERROR_SERVICE_SPECIFIC_ERROR, 1000);
    // The engine answers 1 after a failed load too, and would then refuse every record: running on would
    // stamp records as analysed that never were.
    if (!m_engine.IsEnvironmentLoaded()) {
        // The destructor does not run when the constructor throws, so the engine must be put to
        // rest here.
        m_engine.Hibernate();
        WriteServiceLog("Vigilon: the engine could not load its state file " + stateFile + " with its class library " +
                        classFile + " (the engine's message says which failed); the service stops without analysing " +
                        "any record.");
        throw ServiceException("Orvel::Initiate", ERROR_SERVICE_SPECIFIC_ERROR, 1000);
    }
    // What a run that ended without hibernating left in the state (reports already notified, the events and
    // items of their record) must not be reported or matched again.
    m_engine.CleanAndSave(nullptr, Orvel::DeleteTransients);
}

OrvelSession::~OrvelSession()
{
    // Reached on a stop as well, since Stopping unwinds through ProcessEvents, where the session
    // is a local.
    m_engine.Hibernate();
}

void Worker::WorkerMain()
{
    std::unique_ptr<SupportLogScheduler> scheduler = StartSupportLogForwarder();
    try {
        if (scheduler)
            scheduler->Start();
        ProcessEvents();
    } catch (const Stopping&) {
        // A normal stop must not look like a failure. An error while clearing the codes is
        // swallowed so that the scheduler below is still stopped.
        try {
            m_service.ClearExitCodes();
        } catch (...) {
        }
    } catch (const ServiceException& e) {
        // An engine that did not start arrives here with 1000. The fixed codes in the later
        // handlers tell the other cases apart: 2000, 3000 for a standard exception, 4000 for
        // anything else.
        if (e.GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
            m_service.SetServiceSpecificExitCode(e.GetServiceSpecificCode());
        else
            m_service.SetWin32ExitCode(e.GetErrorCode());
    } catch (const NTException& e) {
        if (e.GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
            m_service.SetServiceSpecificExitCode(2000);
        else
            m_service.SetWin32ExitCode(e.GetErrorCode());
    } catch (const std::exception&) {
        m_service.SetServiceSpecificExitCode(3000);
    } catch (...) {
        m_service.SetServiceSpecificExitCode(4000);
    }
    // Placed after the handlers, so the scheduler is stopped whichever of them ran.
    if (scheduler) {
        scheduler->RequestStop();
        // Waits on the thread itself, a second at a time, so that the stop goes on as soon as it has ended.
        while (scheduler->GetState() == Thread::Running)
            scheduler->Wait(1000);
    }
}

std::unique_ptr<SupportLogScheduler> Worker::StartSupportLogForwarder()
{
    std::vector<std::unique_ptr<CVSTCLogs>> watchers;
    // Constructing a watcher already scans its file, so the first forwarding happens here, on the
    // worker's thread, before the scheduler starts.
    for (const std::string& path : CVSTCLogs().FindLogFiles())
        watchers.push_back(std::make_unique<CVSTCLogs>(path.c_str()));
    if (watchers.empty())
        return nullptr;
    return std::make_unique<SupportLogScheduler>(std::move(watchers));
}

void Worker::ProcessEvents()
{
    OrvelSession session(m_service.m_engine);
    EnrollRuleSets();
    for (const std::string& log : m_service.m_settings.logs)
        m_service.StartMonitor(log);
    if (!m_service.m_settings.noScanMode) {
        SendBusyNotice();
        while (!m_service.m_backlog.empty()) {
            CheckStop();
            // Copied out, because the erase that follows destroys the element. The stop check
            // comes before that, so a stop leaves the remaining records unstamped.
            const EventRecordRef record = *m_service.m_backlog.begin();
            m_service.m_backlog.erase(m_service.m_backlog.begin());
            ProcessEvent(record);
        }
    }
    SendBusyNotice();
    // Set without a scan period too; until then both reports say that old entries are being
    // processed.
    m_service.m_backlogDone = 1;
    for (;;) {
        EventRecordRef record;
        m_service.m_queue.Get(record);
        // The flag may have been set while Get was waiting. The record just taken is then neither
        // analysed nor stamped.
        CheckStop();
        ProcessEvent(record);
    }
}

void Worker::ProcessEvent(const EventRecordRef& record)
{
    if (record.IsEmpty())
        return;
    m_service.m_currentRecord = record;
    const DWORD time = record.Time();
    // A Stopping thrown inside AnalyseEvent is caught here as well and drops the record. The flag
    // stays set, so the next CheckStop in ProcessEvents throws it again.
    try {
        AnalyseEvent(record);
        StampAnalysed(record);
        ++m_service.m_recordsProcessed;
        m_service.m_lastProcessedTime = time;
    } catch (const NotAnalysed& refused) {
        WriteServiceLog("Vigilon: record " + std::to_string(record.RecordNumber()) + " of the log " + record.Log() +
                        " was not analysed: " + refused.call + " failed.");
    } catch (...) {
        // The record is dropped: not counted, and the cutoff stays.
    }
    m_service.m_currentRecord = m_service.m_emptyRecord;
}

void Worker::StampAnalysed(const EventRecordRef& record)
{
    const DWORD time = record.Time();
    // The cutoff only moves forward: with a cutoff of 120, a record of time 100 leaves it at 120
    // but is still added to the state file.
    const bool moved = time > m_service.m_cutoff.load();
    if (moved)
        m_service.m_cutoff = time;
    // The state file first: a crash between the two writes leaves a stamp older than the file, which the
    // next start trusts less than the file.
    if (m_service.m_analysedFile) {
        AnalysedRecords& analysed = m_service.m_analysed;
        if (!record.Log().empty())
            analysed.Add(record.Log(), record.RecordNumber(), time);
        analysed.stamp = m_service.m_cutoff.load();
        std::string why;
        const bool saved = m_service.m_analysedFile->Save(analysed, why);
        // Only the first of a run of failed saves is logged; a save that succeeds arms the message
        // again.
        if (!saved && !m_service.m_analysedSaveFailed)
            WriteServiceLog("Vigilon: the state file " + m_service.m_analysedFile->Path() + " cannot be written (" +
                            why + "); a restart takes records as new from the stored time stamp on.");
        m_service.m_analysedSaveFailed = !saved;
    }
    if (moved)
        PMAASetLastEvtTimeStamp(time);
}

void Worker::AnalyseEvent(const EventRecordRef& record)
{
    if (record.IsEmpty())
        return;
    m_service.m_busy = true;
    SendBusyNotice();
    // Busy is cleared however the analysis ends, so the status never shows a dropped record as in progress.
    struct ClearBusy {
        Worker& worker;
        ~ClearBusy()
        {
            worker.m_service.m_busy = false;
            worker.SendBusyNotice();
        }
    } clearBusy{*this};
    CEvtStruct event(record.Record(), record.Length());
    event.GetUserString();
    event.GetTranslation();
    CheckStop();
    CEvtInfo information;
    m_service.m_translator.Translate(&event, information, "");
    const CString orvelClass = information.GetOrvelClass();
    // A record of no known class returns normally, so it is stamped and counted although the
    // engine never receives it.
    if (orvelClass.IsEmpty() || orvelClass == "UNKNOWN")
        return;
    CheckStop();
    if (m_service.m_engine.AddEvent(information) == 0)
        throw NotAnalysed{"Orvel::AddEvent"};
    int count = 0;
    const int inferred = m_service.m_engine.Inference(count, "clKRS_Errlog");
    // These two results count as a refusal. Any other one means the record was analysed, with
    // findings only for a result of 1 and a count other than 0.
    if (inferred == 0 || inferred == 3)
        throw NotAnalysed{"Orvel::Inference"};
    if (inferred == 1 && count != 0) {
        int reply = 1;
        // The findings are passed on before the clean-up below removes the engine's transient
        // data.
        m_service.m_engine.Communicate(FindingCallback, nullptr, &m_service, reply);
        m_service.m_engine.CleanAndSave(&reply, Orvel::DeleteTransients);
    }
}

void Worker::EnrollRuleSets()
{
    Orvel& engine = m_service.m_engine;
    engine.GetEnrollees();
    CString name;
    POSITION position = nullptr;
    // One enrolled rule set is enough to leave the engine's enrollment as it is; the file search
    // is only for an engine that has none.
    if (engine.WalkEnrollees(name, position))
        return;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((ServiceDirectory() + "/*.krs").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Finding no file is not an error here: the method goes on and sends the warning that
        // nothing is enrolled.
        if (error != ERROR_FILE_NOT_FOUND)
            throw NTException("FindFirstFile", error);
    } else {
        do {
            engine.EnrollRuleSet(CString((ServiceDirectory() + "/" + found.cFileName).c_str()));
        } while (FindNextFileA(search, &found));
        // Read straight after the loop, before FindClose can change it. ERROR_NO_MORE_FILES is the
        // normal end of the search.
        const DWORD error = GetLastError();
        if (error != ERROR_NO_MORE_FILES) {
            FindClose(search);
            throw NTException("FindNextFile", error);
        }
        if (!FindClose(search))
            throw NTException("FindClose", GetLastError());
    }

    std::vector<std::string> enrolled;
    // Back to null, so that the second walk starts from the beginning. The names in the message
    // come from the engine, not from the file search.
    position = nullptr;
    while (engine.WalkEnrollees(name, position))
        enrolled.emplace_back(static_cast<const char*>(name));
    const EnrollmentMessage message = MakeEnrollmentMessage(enrolled);
    DWORD types = 0;
    if (!PMGetNotTypes(types))
        types = 0;
    CNotify notify(types, PMQIRLGetRouteCode(), nullptr);
    SendAndReport(notify, message.text, message.subject);
}

// The subject comes first and the text second. An empty list gives the warning; otherwise each
// name gets a line of its own after a tab.
EnrollmentMessage MakeEnrollmentMessage(const std::vector<std::string>& enrolled)
{
    if (enrolled.empty())
        return {"Sorvik Automatic Analysis warning",
                "The Sorvik Automatic Analysis service will not be able to\nanalyze any event log records because no "
                "knowledge rule sets\nare enrolled.\n"};
    EnrollmentMessage message{
        "Sorvik Automatic Analysis informational message",
        "The Sorvik Automatic Analysis service was started with no\nknowledge rule sets enrolled.  "
        "The service enrolled the\nfollowing:\n\n"};
    for (const std::string& name : enrolled)
        message.text += "\t" + name + "\n";
    return message;
}

void Worker::SendBusyNotice()
{
    // Sent with no payload. AnalyseEvent sends it after each change of m_busy, ProcessEvents
    // before and after the backlog.
    m_service.m_updatePipe.Send(PipeBusyChanged, 0, nullptr);
}
