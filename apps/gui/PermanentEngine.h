// CPermanentEngine: the analysis engine on the permanent state database, for the rule-set page and the
// engine console. The process has one engine environment, but an engine object keeps the class library
// and state file of its first initiation for its whole life: the shared object, once an analysis
// document has initiated it on its temporary copy, would enroll into that copy (deleted with the
// document). So the permanent database gets an object of its own; the shared object is hibernated
// first when a document holds it, which saves that document's changed instances and frees the
// environment and the class library's lock file.
#pragma once

#include "port/win32/WinTypes.h"

class Orvel;

class CPermanentEngine {
public:
    CPermanentEngine();
    // Hibernates its engine (saving the state and releasing the lock file).
    ~CPermanentEngine();
    CPermanentEngine(const CPermanentEngine&) = delete;
    CPermanentEngine& operator=(const CPermanentEngine&) = delete;

    // Initiates on the working directory's class library and permanent state database, copied there
    // first when missing: 1 done, 0 failed, -1 the class library is in use by another program.
    int Initiate(void (*userInit)(void*), UINT watchFlags);
    Orvel& Engine() { return *m_pEngine; }

private:
    Orvel& m_Shared;
    Orvel* m_pEngine;
};
