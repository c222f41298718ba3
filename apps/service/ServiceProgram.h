// What main needs besides the service object: the service's own directory, the exit codes of the
// exceptions that reach main, and whether a worker was abandoned at stop.
#pragma once

#include "port/win32/WinTypes.h"

#include <exception>
#include <ostream>
#include <string>

class AutoAnalysisService;

// $SORVIK_ROOT/service (0700): the engine files, the rule sets and the error file; the program's own
// directory stays read-only. Made and entered at start; empty before.
const std::string& ServiceDirectory();
// Makes and enters the service directory and puts the class library there when it is missing; throws
// NTException on failure.
void SetModuleDirectory();

// Says in the service log when the parameter manager has no install directory: without it no settings
// file is read or written and nothing is notified.
void ReportMissingInstallDirectory();

class ServiceFactory {
public:
    virtual ~ServiceFactory() = default;
    // The first call creates the service object; every call returns it.
    virtual AutoAnalysisService* Create(int argc, char** argv);

private:
    AutoAnalysisService* m_service = nullptr;
};

// The message line and exit code of main for the exception in flight (call inside a catch).
DWORD MainExitCode(std::exception_ptr error, std::ostream& out);
// The process's exit status for main's code: the code when it fits, else 1.
int ProcessExitStatus(DWORD code);

// Set when StopWorker gave up waiting: the worker may still use the service object.
void MarkWorkerAbandoned();
bool IsWorkerAbandoned();
