// The dump data that SCSI drivers put into an I/O error-log packet: the port driver's 16-byte
// record, its 20-byte request time-out record and the class driver's 24-byte record.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// Address and port error code.
class CSCSIPortDrvMap : public Layvex {
public:
    static constexpr WORD MapId = 190;

    CSCSIPortDrvMap(BYTE* data, DWORD length);
    CSCSIPortDrvMap(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

// Address, SCSI and SRB status and time-out value of a request that timed out.
class CSCSIPortDrvEvt15Map : public Layvex {
public:
    static constexpr WORD MapId = 192;

    CSCSIPortDrvEvt15Map(BYTE* data, DWORD length);
    CSCSIPortDrvEvt15Map(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

// Address, status bytes and sense data.
class CSCSIClassDrvMap : public Layvex {
public:
    static constexpr WORD MapId = 191;

    CSCSIClassDrvMap(BYTE* data, DWORD length);
    CSCSIClassDrvMap(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};
