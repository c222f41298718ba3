#include "layvex/ioerror/DumpCodeSets.h"

// Parity, controller error, incorrect IRQL, bad firmware (error and warning).
CPortDrvCodes::CPortDrvCodes() : m_Codes{5, 11, 13, 25, 26} {}

CPortDrvCodes::~CPortDrvCodes() = default;

// Not ready, time-out, driver error.
CPortDrvEvt15Codes::CPortDrvEvt15Codes() : m_Codes{15, 9, 4} {}

CPortDrvEvt15Codes::~CPortDrvEvt15Codes() = default;

// Seek error, bad block, controller error, not ready, recovered via ECC.
CClassDrvCodes::CClassDrvCodes() : m_Codes{6, 7, 11, 15, 33} {}

CClassDrvCodes::~CClassDrvCodes() = default;
