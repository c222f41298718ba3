// The worker thread's work: an engine session on the service's own files, the rule sets of the service
// directory when none is enrolled, one monitor per watched log, then the backlog, oldest first, and the
// queue for as long as the service runs. Everything here runs on the worker thread.
#pragma once

#include "apps/service/EventRecordRef.h"
#include "port/win32/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class AutoAnalysisService;
class SupportLogScheduler;
class Orvel;

// Seconds since 1970 for a UTC calendar time (1 for a year before 1970).
DWORD SecondsSince1970(const SYSTEMTIME& utc);
bool IsLeapYear(int year);
// time(), or the system time counted by SecondsSince1970 when time() fails.
DWORD CurrentTime();

// Removes a lock file left by a run that did not end cleanly; one that another process holds is kept.
void RemoveStaleLockFile(const char* path);

// The mail that says which rule sets the service enrolled at start, or warns that none is enrolled.
struct EnrollmentMessage {
    std::string subject;
    std::string text;
};
EnrollmentMessage MakeEnrollmentMessage(const std::vector<std::string>& enrolled);

class Worker {
public:
    explicit Worker(AutoAnalysisService& service) : m_service(service) {}

    // Runs until the service stops; sets the service's exit code by how the work ended.
    void WorkerMain();
    // Analyses one record and, when that ends normally, counts it and moves the cutoff.
    void ProcessEvent(const EventRecordRef& record);

private:
    // One watcher per support-log file, each scanned once; a scheduler over them, or none without files.
    std::unique_ptr<SupportLogScheduler> StartSupportLogForwarder();
    [[noreturn]] void ProcessEvents();
    void AnalyseEvent(const EventRecordRef& record);
    // Moves the cutoff and stores what was analysed: the state file, then the time stamp when it moved.
    void StampAnalysed(const EventRecordRef& record);
    void EnrollRuleSets();
    void SendBusyNotice();

    AutoAnalysisService& m_service;
};

// Opens the engine on auto.cls and auto.ins of the service directory; closing hibernates it.
class OrvelSession {
public:
    explicit OrvelSession(Orvel& engine);
    OrvelSession(const OrvelSession&) = delete;
    OrvelSession& operator=(const OrvelSession&) = delete;
    ~OrvelSession();

private:
    Orvel& m_engine;
};
