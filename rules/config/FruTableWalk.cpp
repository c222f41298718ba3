// The FRU table walk: a 32-byte frame header, then subpackets back to back, each handed to the
// translator of its class and type and framed as a group under its class heading.
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyStrings.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace {

constexpr DWORD kFrameHeaderSize = 32;
constexpr DWORD kRevisionOffset = 12;
constexpr DWORD kRevisionSize = 4;
constexpr DWORD kSubpacketHeaderSize = 8;
constexpr WORD kResourceClass = 1;
constexpr WORD kFruClass = 2;

// One subpacket translator as the walk calls it: the subpacket, its length word and the walk's values.
using SubpacketCall = int (*)(
    void* subpacket, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE selector, BYTE* modelFlag);

template <StructureTranslator* Translate>
int WithNeither(void* subpacket, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE, BYTE*)
{
    return Translate(subpacket, translatorMap, length, info, instance, 0);
}

template <int (*Translate)(void*, void*, DWORD, CEvtInfo&, WORD, DWORD, BYTE, BYTE*)>
int WithSelectorAndFlag(
    void* subpacket, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE selector, BYTE* modelFlag)
{
    return Translate(subpacket, translatorMap, length, info, instance, 0, selector, modelFlag);
}

template <int (*Translate)(void*, void*, DWORD, CEvtInfo&, WORD, DWORD, BYTE)>
int WithSelector(
    void* subpacket, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE selector, BYTE*)
{
    return Translate(subpacket, translatorMap, length, info, instance, 0, selector);
}

template <int (*Translate)(void*, void*, DWORD, CEvtInfo&, WORD, DWORD, BYTE*)>
int WithFlag(void* subpacket, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE, BYTE* modelFlag)
{
    return Translate(subpacket, translatorMap, length, info, instance, 0, modelFlag);
}

struct DispatchRow {
    WORD cls;
    WORD type;
    SubpacketCall call;
};

// Every class and type the walk knows.
constexpr DispatchRow kDispatch[] = {
    {1, 1, &WithSelectorAndFlag<&Translate_PLATFORM_RESOURCE>},
    {1, 2, &WithNeither<&Translate_CPU_RESOURCE>},
    {1, 3, &WithNeither<&Translate_MEMORY_RESOURCE>},
    {1, 4, &WithSelector<&Translate_SYS_BUS_RESOURCE>},
    {1, 5, &WithSelector<&Translate_PCI_RESOURCE>},
    {1, 6, &WithNeither<&Translate_EISA_RESOURCE>},
    {1, 7, &WithNeither<&Translate_CACHE_RESOURCE>},
    {1, 8, &WithNeither<&Translate_POWER_RESOURCE>},
    {1, 9, &WithNeither<&Translate_COOLING_RESOURCE>},
    {1, 10, &WithNeither<&Translate_POWERUP_LOG_RESOURCE>},
    {2, 1, &WithSelectorAndFlag<&Translate_STANDARD_FRU>},
    {2, 2, &WithSelectorAndFlag<&Translate_MEMORY_FRU>},
    {2, 3, &WithFlag<&Translate_PCI_FRU>},
};

const DispatchRow* FindRow(WORD cls, WORD type)
{
    for (const DispatchRow& row : kDispatch) {
        if (row.cls == cls && row.type == type)
            return &row;
    }
    return nullptr;
}

int AddGroupLine(CEvtInfo& info, DWORD id, WORD instance)
{
    return AddILV(info, IDS_FRU_SUBPACKET, id, instance, instance, CString(), CField::TEXT);
}

// One subpacket at the start of what remains: the group start, the heading, its translator, the group end.
// FALSE leaves what was added. size gets the subpacket's length word.
int WalkSubpacket(BYTE* subpacket,
                  DWORD remaining,
                  void* translatorMap,
                  CEvtInfo& info,
                  WORD instance,
                  BYTE selector,
                  BYTE* modelFlag,
                  DWORD& size)
{
    if (remaining < kSubpacketHeaderSize || !AddGroupLine(info, FID_GROUP_START, instance))
        return 0;
    const WORD cls = ReadFieldValue<WORD>(subpacket + 2);
    UINT heading = 0;
    if (cls == kResourceClass)
        heading = IDS_RESOURCE_SUBPACKET_HEADING;
    else if (cls == kFruClass)
        heading = IDS_FRU_SUBPACKET_HEADING;
    if (heading == 0 || !AddILV(info, heading, FID_PLAIN, 0, CString(), CString(), CField::TEXT))
        return 0;
    const DispatchRow* row = FindRow(cls, ReadFieldValue<WORD>(subpacket + 4));
    size = ReadFieldValue<WORD>(subpacket);
    if (row == nullptr || size < kSubpacketHeaderSize || size > remaining)
        return 0;
    return row->call(subpacket, translatorMap, size, info, instance, selector, modelFlag) &&
           AddGroupLine(info, FID_GROUP_END, instance);
}

int Walk(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, BYTE selector)
{
    CIDSResource resources(QuenbyModule());
    info.SetOrvelClass("clsENT_Config");
    info.AddMatchKey("FRU_Config");
    BYTE* frame = static_cast<BYTE*>(data);
    if (IsPatternPass(length)) {
        // A negative length bounds no subpacket: the revision's pattern pass is the walk's result. The
        // Tamsel walk's -1 is a pattern pass too, never the revision's self-test.
        const DWORD pattern = length == kSelfTestLength ? kPatternLength : length;
        return Translate_FRU_REVISION(
            frame != nullptr ? frame + kRevisionOffset : nullptr, translatorMap, pattern, info, instance, 0);
    }
    if (length < kFrameHeaderSize || frame == nullptr ||
        !Translate_FRU_REVISION(frame + kRevisionOffset, translatorMap, kRevisionSize, info, instance, 0))
        return 0;
    BYTE modelFlag = 0;
    DWORD at = kFrameHeaderSize;
    while (at < length) {
        DWORD size = 0;
        if (!WalkSubpacket(frame + at, length - at, translatorMap, info, instance, selector, &modelFlag, size))
            return 0;
        at += size;
    }
    return 1;
}

}  // namespace

extern "C" int Translate_FRU_TABLE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    if (length == kSelfTestLength) {
        CIDSResource resources(QuenbyModule());
        // The revision word is kept; nothing reads it.
        return RunSelfTest(&Translate_FRU_TABLE,
                           "Translate_FRU_TABLE",
                           kFrameHeaderSize,
                           translatorMap,
                           info,
                           instance,
                           {{kRevisionOffset, kRevisionSize}});
    }
    return Walk(data, translatorMap, length, info, instance, 0);
}

// No self-test: -1 is a pattern pass like any negative length.
extern "C" int Translate_FRU_TABLE_22(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return Walk(data, translatorMap, length, info, instance, 1);
}

extern "C" int Translate_FRU_REVISION(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_FRU_REVISION, "Translate_FRU_REVISION", kRevisionSize, translatorMap, info, instance);
    if (IsPatternPass(length))
        return 1;
    return data != nullptr && length == kRevisionSize;
}
