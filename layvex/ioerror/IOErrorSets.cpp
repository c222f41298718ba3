/*
 * Fills three sets at construction, two of driver or service names and one of event numbers, which
 * the const membership tests then only read.
 */
#include "layvex/ioerror/IOErrorSets.h"

CJQDevices::CJQDevices() : m_Names{"qzhService"} {}

CJQDevices::~CJQDevices() = default;

CScsiDrvNames::CScsiDrvNames()
    : m_Names{"4mmdat",
              "aic78xx",
              "Cdrom",
              "ptl32fs2",
              "ptlfcalm",
              "dac960nt",
              "Disk",
              "dltTape",
              "dlt",
              "zvrmolbex",
              "qzhdisk",
              "Lp6nds35",
              "scsidisk",
              "Symc8XX",
              "symc810",
              "scsiport",
              "miniport",
              "Aha174x",
              "Ql10wnt"}
{
}

CScsiDrvNames::~CScsiDrvNames() = default;

CIOEventIds::CIOEventIds()
{
    // Both ends count: 1 and 34 are members, 0 and 35 are not, so isScsiIOError refuses a packet
    // whose error code has a low byte of 0.
    for (LONG id = 1; id <= 34; ++id)
        m_Ids.insert(id);
}

CIOEventIds::~CIOEventIds() = default;
