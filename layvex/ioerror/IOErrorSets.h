// Names and ids by which the I/O error-log packets of disk, tape and SCSI drivers are recognised.
#pragma once

#include <set>
#include <string>

#include "port/win32/WinTypes.h"

// Event sources of the storage service.
class CJQDevices {
public:
    CJQDevices();
    CJQDevices(const CJQDevices&) = default;
    CJQDevices& operator=(const CJQDevices&) = default;
    virtual ~CJQDevices();

    // Exact, case-sensitive membership.
    bool IsKnown(const std::string& name) const { return m_Names.count(name) != 0; }

private:
    std::set<std::string> m_Names;
};

// Event sources of the SCSI, disk and tape drivers whose packets the I/O error-log map decodes.
class CScsiDrvNames {
public:
    CScsiDrvNames();
    CScsiDrvNames(const CScsiDrvNames&) = default;
    CScsiDrvNames& operator=(const CScsiDrvNames&) = default;
    virtual ~CScsiDrvNames();

    // Exact, case-sensitive membership.
    bool IsKnown(const std::string& name) const { return m_Names.count(name) != 0; }

private:
    std::set<std::string> m_Names;
};

// Code numbers (the low 16 bits) of the NT I/O error codes.
class CIOEventIds {
public:
    CIOEventIds();
    CIOEventIds(const CIOEventIds&) = default;
    CIOEventIds& operator=(const CIOEventIds&) = default;
    virtual ~CIOEventIds();

    // Whether the low 16 bits of `id` are an I/O error code number.
    bool isIOEvent(LONG id) const { return m_Ids.count(static_cast<LONG>(id & 0xFFFF)) != 0; }

private:
    std::set<LONG> m_Ids;
};
