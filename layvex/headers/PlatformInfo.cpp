#include "layvex/headers/PlatformInfo.h"

#include "layvex/headers/OSHeaders.h"
#include "layvex/platform/PlatformMaps.h"

namespace {

constexpr DWORD HW_KESTRAL = 12;
constexpr DWORD HW_TAMSEL = 22;

// Reads one source field; false when the header lacks it.
bool ReadField(Layvex* map, WORD id, ULONGLONG& value)
{
    DataField* field = map->GetField(id);
    if (!field)
        return false;
    value = field->GetInt();
    return true;
}

// The old extended header numbers its classes from 256.
void TranslateExtendedClasses(_PlatInfo& info)
{
    info.majorClass = info.rawMajorClass;
    info.minorClass = info.rawMinorClass;
    switch (info.rawMajorClass) {
    case 256:
        info.majorClass = 100;
        break;
    case 260:
        info.majorClass = 104;
        break;
    case 261:
        info.majorClass = 105;
        if (info.rawMinorClass == 16)
            info.minorClass = 10;
        break;
    default:
        break;
    }
}

// The NRV header names machine checks by entry type.
void TranslateNrvClasses(_PlatInfo& info)
{
    info.majorClass = info.rawMajorClass;
    info.minorClass = info.rawMinorClass;
    const WORD minor = [&]() -> WORD {
        switch (info.rawMajorClass) {
        case 2:
            return 2;
        case 6:
            return 3;
        case 26:
            return 4;
        case 27:
            return 1;
        default:
            return 0;
        }
    }();
    if (minor) {
        info.majorClass = 100;
        info.minorClass = minor;
    }
}

struct SourceFields {
    WORD hwSysType;
    WORD cpuType;
    WORD major;
    WORD minor;
};

SourceFields SourcesOf(WORD mapId)
{
    switch (mapId) {
    case MAP_NTCEH::MapId:
        return {MAP_NTCEH::idHwSysType, MAP_NTCEH::idChipType, MAP_NTCEH::idMajorClass, MAP_NTCEH::idMinorClass};
    case MAP_NTXHdr::MapId:
        return {
            MAP_NTXHdr::idHwSysType, MAP_NTXHdr::idHardwareType, MAP_NTXHdr::idMajorClass, MAP_NTXHdr::idMinorClass};
    case MAP_NRVHdr::MapId:
        return {MAP_NRVHdr::idSystemType, MAP_NRVHdr::idCpuId, MAP_NRVHdr::idEntryType, MAP_NRVHdr::idDeviceClass};
    default:
        // The UNIX header's system id holds both the hardware system type and the CPU type.
        return {MAP_UNIXHdr::idSystemId, MAP_UNIXHdr::idSystemId, MAP_UNIXHdr::idSubIdClass, MAP_UNIXHdr::idSubIdType};
    }
}

bool SearchTree(Layvex* map, _PlatInfo* info)
{
    if (ReadPlatformInfo(map, info))
        return true;
    for (Layvex* child = map->FirstChild(0); child; child = map->NextChild(0))
        if (SearchTree(child, info))
            return true;
    return false;
}

Layvex* NewPlatformFrame(WORD mapId, DataField* body, Layvex* header)
{
    return NewPlatformMap(mapId, body, header);
}

}  // namespace

bool ReadPlatformInfo(Layvex* map, _PlatInfo* info)
{
    if (!map || !info)
        return false;
    const WORD id = map->GetID();
    if (id != MAP_NTCEH::MapId && id != MAP_NTXHdr::MapId && id != MAP_NRVHdr::MapId && id != MAP_UNIXHdr::MapId)
        return false;

    bool ok = true;
    const SourceFields from = SourcesOf(id);
    ULONGLONG value = 0;
    if (id == MAP_UNIXHdr::MapId) {
        if (ReadField(map, from.hwSysType, value)) {
            info->hwSysType = static_cast<DWORD>(value & 0xFFFF);
            info->cpuType = static_cast<DWORD>((value >> 16) & 0xFFFF);
        } else {
            ok = false;
        }
    } else {
        if (ReadField(map, from.hwSysType, value))
            info->hwSysType = static_cast<DWORD>(value & 0xFFFF);
        else
            ok = false;
        if (ReadField(map, from.cpuType, value))
            info->cpuType = static_cast<DWORD>(value);
        else
            ok = false;
    }

    const bool translated = id == MAP_NTXHdr::MapId || id == MAP_NRVHdr::MapId;
    WORD& major = translated ? info->rawMajorClass : info->majorClass;
    WORD& minor = translated ? info->rawMinorClass : info->minorClass;
    if (ReadField(map, from.major, value))
        major = static_cast<WORD>(value);
    else
        ok = false;
    if (ReadField(map, from.minor, value))
        minor = static_cast<WORD>(value);
    else
        ok = false;

    switch (id) {
    case MAP_NTXHdr::MapId:
        TranslateExtendedClasses(*info);
        info->osKind = 3;
        break;
    case MAP_NRVHdr::MapId:
        TranslateNrvClasses(*info);
        info->osKind = 2;
        break;
    case MAP_NTCEH::MapId:
        info->rawMajorClass = info->majorClass;
        info->rawMinorClass = info->minorClass;
        if (ReadField(map, MAP_NTCEH::idOsType, value))
            info->osKind = static_cast<WORD>(value);
        else
            ok = false;
        break;
    default:
        info->rawMajorClass = info->majorClass;
        info->rawMinorClass = info->minorClass;
        info->osKind = 1;
        break;
    }
    return ok;
}

bool GetPlatformInfo(Layvex* map, _PlatInfo* info)
{
    if (!map || !info)
        return false;
    while (map->GetParent())
        map = map->GetParent();
    return SearchTree(map, info);
}

bool ChoosePlatformFrame(const _PlatInfo& info, WORD* mapId)
{
    const bool tamsel = info.hwSysType == HW_TAMSEL;
    const bool kestral = info.hwSysType == HW_KESTRAL;
    const bool zv6 = info.cpuType == 8 || info.cpuType == 11;
    WORD chosen = 0;
    switch (info.majorClass) {
    case 100:
        if (info.minorClass == 1 || info.minorClass == 2)
            chosen = tamsel ? MapIds::MAP_TZUnc : kestral ? (zv6 ? MapIds::MAP_QK6Unc : MapIds::MAP_QKUnc) : 0;
        else if (info.minorClass == 3 || info.minorClass == 4)
            chosen = tamsel ? MapIds::MAP_TZCor : kestral ? (zv6 ? MapIds::MAP_QK6Cor : MapIds::MAP_QKCor) : 0;
        else
            return false;
        break;
    case 105:
        if (info.minorClass == 9)
            chosen = MapIds::MAP_QKQKIOPErr;
        else if (info.minorClass == 10)
            chosen = MapIds::MAP_QKPCIAErr;
        else
            return false;
        break;
    case 110:
        if (info.minorClass != 3)
            return false;
        chosen = MapIds::MAP_FRU;
        break;
    case 113:
        if (info.minorClass != 0)
            return false;
        chosen = tamsel ? MapIds::MAP_TZDEH : 0;
        break;
    case 115:
        if (info.minorClass != 7 && info.minorClass != 10 && info.minorClass != 11)
            return false;
        chosen = tamsel ? MapIds::MAP_TZCor : 0;
        break;
    default:
        return false;
    }
    if (mapId)
        *mapId = chosen;
    return true;
}

bool BuildPlatformFrame(Layvex* header, DataField* body)
{
    _PlatInfo info;
    if (!GetPlatformInfo(header, &info))
        return false;
    WORD mapId = 0;
    if (!ChoosePlatformFrame(info, &mapId))
        return false;
    if (mapId && body)
        NewPlatformFrame(mapId, body, header);
    return true;
}
