// SCSI status and sense code tables of the I/O error-log maps.
#pragma once

#include <string>

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The SRB status byte that the SCSI port driver sets in a request block.
class SrbStatusTexts {
public:
    SrbStatusTexts();
    virtual ~SrbStatusTexts();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The SCSI status byte of the target, as in SCSI-2.
class ScsiStatusTexts {
public:
    ScsiStatusTexts();
    virtual ~ScsiStatusTexts();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The SCSI-2 sense keys.
class SenseKeyTexts {
public:
    SenseKeyTexts();
    virtual ~SenseKeyTexts();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Standard texts of the additional sense codes and their qualifiers (ASC in the high byte, ASCQ in
// the low byte).
class AscAscqTexts {
public:
    AscAscqTexts();
    virtual ~AscAscqTexts();

    static const CodeTable<WORD>& Table();
    const std::string& Lookup(WORD key) const { return Table().Lookup(key); }
};

// The ASC/ASCQ codes with which the storage controllers report their own failures (ASC in the high
// byte, ASCQ in the low byte).
class ControllerSenseTexts {
public:
    ControllerSenseTexts();
    virtual ~ControllerSenseTexts();

    static const CodeTable<WORD>& Table();
    const std::string& Lookup(WORD key) const { return Table().Lookup(key); }
};
