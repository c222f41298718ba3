// Code numbers (the low byte of an I/O error-log packet's "Error Code") that choose the layout of
// the driver's dump data.
#pragma once

#include <set>

#include "port/win32/WinTypes.h"

// Codes the SCSI port driver reports with its 16-byte record.
class CPortDrvCodes {
public:
    CPortDrvCodes();
    CPortDrvCodes(const CPortDrvCodes&) = default;
    CPortDrvCodes& operator=(const CPortDrvCodes&) = default;
    virtual ~CPortDrvCodes();

    bool IsCode(LONG value) const { return m_Codes.count(value) != 0; }

private:
    std::set<LONG> m_Codes;
};

// Codes the SCSI port driver reports with its 20-byte request time-out record.
class CPortDrvEvt15Codes {
public:
    CPortDrvEvt15Codes();
    CPortDrvEvt15Codes(const CPortDrvEvt15Codes&) = default;
    CPortDrvEvt15Codes& operator=(const CPortDrvEvt15Codes&) = default;
    virtual ~CPortDrvEvt15Codes();

    bool IsCode(LONG value) const { return m_Codes.count(value) != 0; }

private:
    std::set<LONG> m_Codes;
};

// Codes the SCSI class driver reports with its 24-byte record.
class CClassDrvCodes {
public:
    CClassDrvCodes();
    CClassDrvCodes(const CClassDrvCodes&) = default;
    CClassDrvCodes& operator=(const CClassDrvCodes&) = default;
    virtual ~CClassDrvCodes();

    bool IsCode(LONG value) const { return m_Codes.count(value) != 0; }

private:
    std::set<LONG> m_Codes;
};
