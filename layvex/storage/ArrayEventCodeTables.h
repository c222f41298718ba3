// Code tables of the array controller's event maps and of the SCSI command-block maps.
#pragma once

#include <string>

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The array controller's event type, shown for the "Event Type" field of CVarrowEventHdrMap.
class CVarrowEventTypeNames {
public:
    CVarrowEventTypeNames();
    virtual ~CVarrowEventTypeNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// SCSI bus phases of the phase history and of the bus-phase fields; 255 ends the recorded history.
class CScsiPhaseNames {
public:
    CScsiPhaseNames();
    virtual ~CScsiPhaseNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The status of a SCSI operation on a device port of the array controller, shown for the "Port
// Status " field of CVarrowPortEventMap and the "Port Status" field of CVarrowUnPortIntEventMap.
class CScsiEventStatusNames {
public:
    CScsiEventStatusNames();
    virtual ~CScsiEventStatusNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// SCSI command names by operation code, shown for the "SCSI Command" field (the first byte of the
// command block) of every SCSI command-block map.
class CScsiCommandNames {
public:
    CScsiCommandNames();
    virtual ~CScsiCommandNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The SCSI status byte as sent by a target (status codes of the SCSI standard, not shifted), shown
// for the "SCSI Status" field of CVarrowSCSIHostEventMap.
class CScsiStatusNames {
public:
    CScsiStatusNames();
    virtual ~CScsiStatusNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The error type of a host-port SCSI event, shown for the "Error Type" field of
// CVarrowSCSIHostEventMap.
class CScsiMessageNames {
public:
    CScsiMessageNames();
    virtual ~CScsiMessageNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The queue tag of a host-port SCSI command, shown for the "Tag Type" field of
// CVarrowSCSIHostEventMap; keys 32-34 are the queue-tag message codes of the SCSI standard.
class CScsiTagNames {
public:
    CScsiTagNames();
    virtual ~CScsiTagNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Status" field of CVarrowCreateCompletedEventMap and of
// CVarrowReassignBlockEventMap.
class CSuccessFailureNames {
public:
    CSuccessFailureNames();
    virtual ~CSuccessFailureNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The kind of an environment sensor, shown for the "Device Type" field of CVarrowIntEnvSysEventMap.
class CSensorKindNames {
public:
    CSensorKindNames();
    virtual ~CSensorKindNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The sensor, shown for the "Device" field of CVarrowIntEnvSysEventMap.
class CSensorNames {
public:
    CSensorNames();
    virtual ~CSensorNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The sensor's state, shown for the "Status" field of CVarrowIntEnvSysEventMap.
class CSensorStateNames {
public:
    CSensorStateNames();
    virtual ~CSensorStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The kind of spare being added, shown for the "Type" field of CVarrowAddSpareStartedEventMap.
class CSpareKindNames {
public:
    CSpareKindNames();
    virtual ~CSpareKindNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Reason" field of CVarrowSystemShutdownEventMap.
class CShutdownReasonNames {
public:
    CShutdownReasonNames();
    virtual ~CShutdownReasonNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Why a drive was dropped, shown for the "Reason" field of CVarrowDroppedDriveEventMap.
class CDriveDropReasonNames {
public:
    CDriveDropReasonNames();
    virtual ~CDriveDropReasonNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};
