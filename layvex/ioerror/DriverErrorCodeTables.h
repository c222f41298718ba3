// Code tables of the NT I/O error codes, the SCSI port driver's codes and the drivers' own error
// values.
#pragma once

#include <string>

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// Names of the IRP major function codes.
class IrpMajorFunctionNames {
public:
    IrpMajorFunctionNames();
    virtual ~IrpMajorFunctionNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Names of the NT I/O error codes, keyed by the full 32-bit status value.
class IoErrorCodeNames {
public:
    IoErrorCodeNames();
    virtual ~IoErrorCodeNames();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// Names of the SCSI port error codes that a miniport reports.
class ScsiPortErrorNames {
public:
    ScsiPortErrorNames();
    virtual ~ScsiPortErrorNames();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// Descriptions of the SCSI port error codes that a miniport reports.
class ScsiPortErrorTexts {
public:
    ScsiPortErrorTexts();
    virtual ~ScsiPortErrorTexts();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// The "Unique Error Value" of a time-out packet.
class PortTimeoutTexts {
public:
    PortTimeoutTexts();
    virtual ~PortTimeoutTexts();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// The low half of the "Unique Error Value" of a driver-error packet.
class PortDriverErrorTexts {
public:
    PortDriverErrorTexts();
    virtual ~PortDriverErrorTexts();

    static const CodeTable<WORD>& Table();
    const std::string& Lookup(WORD key) const { return Table().Lookup(key); }
};

// The low half of the "Unique Error Value" of a controller-error packet.
class ClassDriverErrorTexts {
public:
    ClassDriverErrorTexts();
    virtual ~ClassDriverErrorTexts();

    static const CodeTable<WORD>& Table();
    const std::string& Lookup(WORD key) const { return Table().Lookup(key); }
};

// The low half of the "Unique Error Value" of the "Ql10wnt" driver, its transport status.
class Ql10wntTransportTexts {
public:
    Ql10wntTransportTexts();
    virtual ~Ql10wntTransportTexts();

    static const CodeTable<WORD>& Table();
    const std::string& Lookup(WORD key) const { return Table().Lookup(key); }
};

// The "Unique Error Value" of the "Aic78xx" driver.
class Aic78xxErrorTexts {
public:
    Aic78xxErrorTexts();
    virtual ~Aic78xxErrorTexts();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// The "Unique Error Value" of the "ptlfcalm" Fibre Channel driver.
class PtlfcalmErrorTexts {
public:
    PtlfcalmErrorTexts();
    virtual ~PtlfcalmErrorTexts();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};

// The "Unique Error Value" of the "ptl32fs2" driver.
class Ptl32fs2ErrorTexts {
public:
    Ptl32fs2ErrorTexts();
    virtual ~Ptl32fs2ErrorTexts();

    static const CodeTable<DWORD>& Table();
    const std::string& Lookup(DWORD key) const { return Table().Lookup(key); }
};
