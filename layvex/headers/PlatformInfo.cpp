#include "layvex/headers/PlatformInfo.h"

namespace {

constexpr WORD MAP_ID_NTCEH = 3;
constexpr WORD MAP_ID_NTXHDR = 4;
constexpr WORD MAP_ID_NRVHDR = 5;
constexpr WORD MAP_ID_UNIXHDR = 6;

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
    case MAP_ID_NTCEH:
        return {9, 17, 12, 13};
    case MAP_ID_NTXHDR:
        return {5, 7, 11, 10};
    case MAP_ID_NRVHDR:
        return {5, 6, 14, 7};
    default:
        return {3, 3, 12, 13};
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

// The platform frame maps are built here as their classes are added to the library; a frame without
// a class leaves the body without a child, shown as hexadecimal.
Layvex* NewPlatformFrame(WORD, DataField*, Layvex*)
{
    return nullptr;
}

}  // namespace

bool ReadPlatformInfo(Layvex* map, _PlatInfo* info)
{
    if (!map || !info)
        return false;
    const WORD id = map->GetID();
    if (id < MAP_ID_NTCEH || id > MAP_ID_UNIXHDR)
        return false;

    bool ok = true;
    const SourceFields from = SourcesOf(id);
    ULONGLONG value = 0;
    if (id == MAP_ID_UNIXHDR) {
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

    const bool translated = id == MAP_ID_NTXHDR || id == MAP_ID_NRVHDR;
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
    case MAP_ID_NTXHDR:
        TranslateExtendedClasses(*info);
        info->osKind = 3;
        break;
    case MAP_ID_NRVHDR:
        TranslateNrvClasses(*info);
        info->osKind = 2;
        break;
    case MAP_ID_NTCEH:
        info->rawMajorClass = info->majorClass;
        info->rawMinorClass = info->minorClass;
        if (ReadField(map, 6, value))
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
            chosen = tamsel ? 27 : kestral ? (zv6 ? 59 : 36) : 0;
        else if (info.minorClass == 3 || info.minorClass == 4)
            chosen = tamsel ? 30 : kestral ? (zv6 ? 60 : 37) : 0;
        else
            return false;
        break;
    case 105:
        if (info.minorClass == 9)
            chosen = 51;
        else if (info.minorClass == 10)
            chosen = 50;
        else
            return false;
        break;
    case 110:
        if (info.minorClass != 3)
            return false;
        chosen = 7;
        break;
    case 113:
        if (info.minorClass != 0)
            return false;
        chosen = tamsel ? 32 : 0;
        break;
    case 115:
        if (info.minorClass != 7 && info.minorClass != 10 && info.minorClass != 11)
            return false;
        chosen = tamsel ? 30 : 0;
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
