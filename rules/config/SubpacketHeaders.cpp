// The subpacket headers: the 8-byte header that opens every subpacket (length, class, type, revision),
// and the 16-byte headers of resource subpackets (FRU count and offset, not shown) and of FRU subpackets
// (slot and self-test status).
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/config/QuenbyStrings.h"
#include "rules/kestral/Members.h"

namespace {

using brannock::Member;
using brannock::MemberLength;
using brannock::StructureResult;
using quenby::CodeText;
using quenby::DecodeLeaf;
using quenby::DecodeLeafAsIs;

constexpr DWORD kSubpacketHeaderSize = 8;
constexpr DWORD kLongHeaderSize = 16;
constexpr WORD kWords[] = {0xFFFF, 0};
constexpr BYTE kFruClass = 2;

int Translate_SUBPKT_LENGTH(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<WORD>({IDS_SUBPKT_LENGTH, CField::HEX}, kWords, field, length, info, instance, fieldId);
}

int Translate_SUBPKT_CLASS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kClasses[] = {{1, IDS_CLASS_RESOURCE}, {2, IDS_CLASS_STANDARD_FRU}};
    static constexpr WORD kTrials[] = {0xFFFF, 0, 1, 2, 0xFFFF};
    return DecodeLeaf<WORD>({IDS_SUBPKT_CLASS, CField::DECIMAL, kClasses, IDS_NOT_RECOGNIZED},
                            kTrials,
                            field,
                            length,
                            info,
                            instance,
                            fieldId);
}

int Translate_SUBPKT_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {
        {1, IDS_TYPE_SYSTEM_PLATFORM},
        {2, IDS_TYPE_PROCESSOR},
        {3, IDS_TYPE_MEMORY},
        {4, IDS_TYPE_SYSTEM_BUS_BRIDGE},
        {5, IDS_TYPE_PCI},
        {6, IDS_TYPE_EISA},
        {7, IDS_TYPE_CACHE},
        {8, IDS_TYPE_POWER},
        {9, IDS_TYPE_COOLING},
        {10, IDS_TYPE_INIT_LOG},
        {11, IDS_TYPE_VRB},
        {12, IDS_TYPE_FBUS},
        {13, IDS_TYPE_VME},
    };
    static constexpr WORD kTrials[] = {0xFFFF, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xFFFF};
    return DecodeLeaf<WORD>({IDS_SUBPKT_TYPE, CField::DECIMAL, kTypes, IDS_NOT_RECOGNIZED},
                            kTrials,
                            field,
                            length,
                            info,
                            instance,
                            fieldId);
}

int Translate_SUBPKT_TYPE_FRU(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {{1, IDS_FRU_TYPE_STANDARD}, {2, IDS_FRU_TYPE_MEMORY}, {3, IDS_FRU_TYPE_PCI}};
    return DecodeLeafAsIs<WORD>(
        {IDS_SUBPKT_TYPE, CField::DECIMAL, kTypes, IDS_NOT_RECOGNIZED}, field, length, info, instance, fieldId);
}

int Translate_SUBPKT_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<WORD>({IDS_SUBPKT_REV, CField::DECIMAL}, kWords, field, length, info, instance, fieldId);
}

// "Number 0" to "Number 15".
int Translate_CD_STD_FRU_SLOT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    constexpr DWORD kSlots = 16;
    if (IsPatternPass(length)) {
        static constexpr DWORD kTrials[] = {
            0xFFFFFFFFu, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFFFFFFFFu};
        return RunPatternCompanion<DWORD>(field, length, kTrials, [&](void* value, DWORD width) {
            return Translate_CD_STD_FRU_SLOT(value, width, info, instance, fieldId);
        });
    }
    if (length < 4 || field == nullptr)
        return 0;
    const DWORD slot = ReadFieldValue<DWORD>(field);
    if (!AddValueLine(info, IDS_FRU_PHYSICAL_SLOT, fieldId, instance, slot, CField::HEX))
        return 0;
    CString text;
    if (slot < kSlots)
        text.Format(static_cast<const char*>(LoadText(IDS_SLOT_NUMBER)), slot);
    else
        text = LoadText(IDS_SLOT_UNRECOGNIZED);
    return AddFreeText(info, text, instance) && length == 4;
}

int Translate_CD_STD_FRU_SLOT_SYS22(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kSlots[] = {
        {0, IDS_SLOT_MOTHERBOARD},
        {2, IDS_SLOT_CPU0},
        {3, IDS_SLOT_CPU1},
        {4, IDS_SLOT_IOD01},
        {5, IDS_SLOT_IOD01},
        {6, IDS_SLOT_CPU2_IOD23},
        {7, IDS_SLOT_CPU3_IOD23},
        {10, IDS_SLOT_R6810_LEFT},
        {11, IDS_SLOT_R6810_RIGHT},
    };
    return DecodeLeafAsIs<DWORD>({IDS_FRU_LOCATION, CField::DECIMAL, kSlots}, field, length, info, instance, fieldId);
}

int Translate_CD_STD_FRU_SLOT_SYS22_MEM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kSlots[] = {
        {0, IDS_SLOT_MEM0}, {1, IDS_SLOT_MEM1}, {2, IDS_SLOT_MEM2}, {3, IDS_SLOT_MEM3}};
    static constexpr DWORD kTrials[] = {0xFFFFFFFFu, 0, 0, 1, 2, 3, 0xFFFFFFFFu};
    return DecodeLeaf<DWORD>({IDS_FRU_LOCATION, CField::HEX, kSlots, IDS_MEM_SLOT_UNRECOGNIZED},
                             kTrials,
                             field,
                             length,
                             info,
                             instance,
                             fieldId);
}

// "MEM-L DIMM Slot n amd MEM-H DIMM Slot n" for slots 0 to 7; no pattern companion.
int Translate_CD_STD_FRU_SLOT_SYS22_DIMM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    constexpr DWORD kSlots = 8;
    if (length < 4 || field == nullptr)
        return 0;
    const DWORD slot = ReadFieldValue<DWORD>(field);
    if (!AddValueLine(info, IDS_FRU_LOCATION, fieldId, instance, slot, CField::DECIMAL))
        return 0;
    CString text;
    if (slot < kSlots)
        text.Format(static_cast<const char*>(LoadText(IDS_DIMM_SLOT)), slot, slot);
    else
        text = LoadText(IDS_MEM_SLOT_UNRECOGNIZED);
    return AddFreeText(info, text, instance) && (IsPatternPass(length) || length == 4);
}

// Bits 2-0 of the status.
int Translate_CD_ST_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    constexpr DWORD kCodeMask = 7;
    if (IsPatternPass(length)) {
        static constexpr DWORD kTrials[] = {0xFFFFFFFFu, 0, 0, 1, 2, 4, kCodeMask};
        return RunPatternCompanion<DWORD>(field, length, kTrials, [&](void* value, DWORD width) {
            return Translate_CD_ST_STATUS(value, width, info, instance, fieldId);
        });
    }
    static constexpr CodeText kStatus[] = {
        {0, IDS_ST_FAILED}, {1, IDS_ST_NOT_AVAILABLE}, {2, IDS_ST_PASSED}, {4, IDS_ST_ELSEWHERE}};
    if (length < 4 || field == nullptr)
        return 0;
    const DWORD status = ReadFieldValue<DWORD>(field);
    return AddValueLine(info, IDS_SELF_TEST_STATUS, fieldId, instance, status, CField::HEX) &&
           quenby::AddCodeLine(info, status & kCodeMask, kStatus, IDS_ST_UNRECOGNIZED, instance) && length == 4;
}

DWORD HeaderId(DWORD entry)
{
    return MakeFieldId(TABLE_FRU_ANALYZE_HEADER, entry);
}

}  // namespace

extern "C" int Translate_FRU_ANALYZE_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_FRU_ANALYZE_HEADER,
                           "Translate_FRU_ANALYZE_HEADER",
                           kSubpacketHeaderSize,
                           translatorMap,
                           info,
                           instance);
    }
    if (quenby::TooShort(data, length, kSubpacketHeaderSize))
        return 0;
    const DWORD word = MemberLength(length, 2);
    if (!Translate_SUBPKT_LENGTH(Member(data, 0), word, info, instance, HeaderId(SUBPKT_LENGTH_ENTRY)) ||
        !Translate_SUBPKT_CLASS(Member(data, 2), word, info, instance, HeaderId(SUBPKT_CLASS_ENTRY)))
        return 0;
    // The type is named from the FRU table when the low byte of the class, as decoded, is 2.
    const bool fru = data != nullptr && static_cast<const BYTE*>(data)[2] == kFruClass;
    FieldTranslator* type = fru ? &Translate_SUBPKT_TYPE_FRU : &Translate_SUBPKT_TYPE;
    if (!type(Member(data, 4), word, info, instance, HeaderId(SUBPKT_TYPE_ENTRY)) ||
        !Translate_SUBPKT_REV(Member(data, 6), word, info, instance, HeaderId(SUBPKT_REV_ENTRY)))
        return 0;
    return StructureResult(length, kSubpacketHeaderSize);
}

extern "C" int Translate_SWI_CFG_FRU40_SUBPKT_HDR(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_SWI_CFG_FRU40_SUBPKT_HDR,
                           "Translate_SWI_CFG_FRU40_SUBPKT_HDR",
                           kLongHeaderSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kSubpacketHeaderSize}});
    }
    if (quenby::TooShort(data, length, kLongHeaderSize))
        return 0;
    // The FRU count and offset are not shown.
    if (!Translate_FRU_ANALYZE_HEADER(
            data, translatorMap, MemberLength(length, kSubpacketHeaderSize), info, instance, 0))
        return 0;
    return StructureResult(length, kLongHeaderSize);
}

namespace {

// The FRU header's self-test form: both selectors 0 and a model flag of its own.
int FruHeaderWithoutSelectors(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    BYTE modelFlag = 0;
    return Translate_SWI_FRU_STD_SUBPKT_HDR(data, translatorMap, length, info, instance, fieldId, 0, 0, &modelFlag);
}

}  // namespace

extern "C" int Translate_SWI_FRU_STD_SUBPKT_HDR(void* data,
                                                void* translatorMap,
                                                DWORD length,
                                                CEvtInfo& info,
                                                WORD instance,
                                                DWORD /*fieldId*/,
                                                BYTE firstSelector,
                                                BYTE secondSelector,
                                                BYTE* modelFlag)
{
    CIDSResource resources(QuenbyModule());
    const bool wexo = modelFlag != nullptr && *modelFlag != 0;
    if (length == kSelfTestLength) {
        return RunSelfTest(&FruHeaderWithoutSelectors,
                           "Translate_SWI_FRU_STD_SUBPKT_HDR",
                           kLongHeaderSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kSubpacketHeaderSize}});
    }
    if (quenby::TooShort(data, length, kLongHeaderSize))
        return 0;
    if (!Translate_FRU_ANALYZE_HEADER(
            data, translatorMap, MemberLength(length, kSubpacketHeaderSize), info, instance, 0))
        return 0;
    FieldTranslator* slot = &Translate_CD_STD_FRU_SLOT;
    if (firstSelector != 0 && secondSelector == 0)
        slot = &Translate_CD_STD_FRU_SLOT_SYS22;
    else if (firstSelector != 0)
        slot = wexo ? &Translate_CD_STD_FRU_SLOT_SYS22_DIMM : &Translate_CD_STD_FRU_SLOT_SYS22_MEM;
    const DWORD word = MemberLength(length, 4);
    if (!slot(
            Member(data, 8), word, info, instance, MakeFieldId(TABLE_SWI_FRU_STD_SUBPKT_HDR, CD_STD_FRU_SLOT_ENTRY)) ||
        !Translate_CD_ST_STATUS(
            Member(data, 12), word, info, instance, MakeFieldId(TABLE_SWI_FRU_STD_SUBPKT_HDR, CD_ST_STATUS_ENTRY)))
        return 0;
    return StructureResult(length, kLongHeaderSize);
}
