// The error-service processor frames: uncorrectable (category 1) and correctable (category 2) errors,
// with their flags texts, error data, one extended error block and the processor and system
// information; the optional ZV5 and Tamsel frames inside are handed on by name.
#include "rules/toolkit/AmbrithInternal.h"
#include "rules/toolkit/ErrorSvcTables.h"
#include "util/Bytes.h"

#include <strings.h>

namespace {

constexpr DWORD EXTENDED_BLOCK_SIZE = 40;
constexpr DWORD PROCESSOR_INFO_SIZE = 16;
constexpr DWORD SYSTEM_INFO_SIZE = 76;
constexpr DWORD ERROR_STRING_SIZE = 128;
constexpr DWORD ZV5_CHIP = 58471;
constexpr DWORD ZV5_WORDS_SIZE = 8;      // size and offset
constexpr DWORD TAMSEL_WORDS_SIZE = 12;  // size, offset and the word after them

// Flags bits.
constexpr ULONGLONG ERROR_STRING_VALID = 1u << 2;
constexpr ULONGLONG PHYSICAL_ADDRESS_VALID = 1u << 3;
constexpr ULONGLONG ERROR_MASKS_VALID = 1u << 4;
constexpr ULONGLONG EXTENDED_INFO_VALID = 1u << 5;
constexpr ULONGLONG PROCESSOR_INFO_VALID = 1u << 6;
constexpr ULONGLONG SYSTEM_INFO_VALID = 1u << 7;
constexpr ULONGLONG LOST_CORRECTABLE = 1u << 13;

struct FrameLayout {
    DWORD fixedSize;
    DWORD table;
    UINT flagsLabel;
    bool correctable;
    DWORD errorString;  // 0: none
    DWORD physicalAddress;
    DWORD dataMask;
    DWORD checkMask;
    DWORD extended;
    DWORD processorInfo;
    DWORD systemInfo;
    DWORD zv5Size;  // followed by its offset, then the Tamsel frame's size and offset
    UINT physicalAddressLabel;
    UINT validityTexts[6];  // flags bits 2-7
    UINT zv5Name;
    UINT tamselName;
};

constexpr FrameLayout kUncorrectable{312,
                                     TABLE_UNCORRECTABLE,
                                     IDS_UNCORRECTABLE_FLAGS,
                                     false,
                                     8,
                                     136,
                                     144,
                                     152,
                                     160,
                                     200,
                                     216,
                                     292,
                                     IDS_PHYSICAL_ADDRESS,
                                     {IDS_ERROR_STRING_VALID,
                                      IDS_PHYSICAL_ADDRESS_VALID,
                                      IDS_PHYSICAL_ADDRESS_VALID + 1,
                                      IDS_PHYSICAL_ADDRESS_VALID + 2,
                                      IDS_PHYSICAL_ADDRESS_VALID + 3,
                                      IDS_PHYSICAL_ADDRESS_VALID + 4},
                                     IDS_FN_ZV5_UNCORRECTABLE,
                                     IDS_FN_TAMSEL_UNCORRECTABLE};

constexpr FrameLayout kCorrectable{184,
                                   TABLE_CORRECTABLE,
                                   IDS_CORRECTABLE_FLAGS,
                                   true,
                                   0,
                                   8,
                                   16,
                                   24,
                                   32,
                                   72,
                                   88,
                                   164,
                                   0,
                                   {IDS_SYSTEM_MANAGEMENT_VALID,
                                    IDS_PHYSICAL_ADDRESS_VALID,
                                    IDS_PHYSICAL_ADDRESS_VALID + 1,
                                    IDS_PHYSICAL_ADDRESS_VALID + 2,
                                    IDS_PHYSICAL_ADDRESS_VALID + 3,
                                    IDS_CORRECTABLE_SYSINFO_VALID},
                                   IDS_FN_ZV5_CORRECTABLE,
                                   IDS_FN_TAMSEL_CORRECTABLE};

const CString kNoText;

UINT MemorySourceText(DWORD source, UINT first, UINT unidentified)
{
    return source >= 2 && source <= 5 ? first + (source - 2) : unidentified;
}

FIELD_TRANSLATE_FUNC ExtendedBlockTranslator(DWORD addressSpace, DWORD memorySource)
{
    const bool cache = memorySource == 2 || memorySource == 3;
    const bool memory = memorySource == 4 || memorySource == 5;
    if (addressSpace == 1 && cache)
        return TranslateCacheError;
    if (addressSpace == 1 && memory)
        return TranslateMemoryError;
    if (addressSpace == 2)
        return TranslateIoError;
    if (addressSpace == 0 && cache)
        return TranslateSystemError;
    return nullptr;
}

// Hands an optional frame on to the translator registered under its name, when it lies inside the
// frame; handed is set when it was. Its result, or 1 when it was not handed on.
int HandOn(
    CTranslatorMap* map, UINT nameId, BYTE* frame, DWORD length, DWORD offset, DWORD size, CEvtInfo& info, bool& handed)
{
    handed = false;
    if (static_cast<ULONGLONG>(offset) + size > length)
        return 1;
    handed = true;
    TRANSLATE_FUNC translate = FindTranslator(map, AmbrithText(nameId));
    return translate(frame + offset, nullptr, size, info, 0, 0);
}

int TranslateFrame(
    const FrameLayout& layout, void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    CIDSResource resources(AmbrithModule());
    BYTE* frame = static_cast<BYTE*>(data);
    if (frame == nullptr || static_cast<LONG>(length) < static_cast<LONG>(layout.fixedSize))
        return 0;
    const bytes::Span fields(frame, length);
    const DWORD zv5Size = bytes::Le32(fields, layout.zv5Size).value_or(0);
    const DWORD zv5Offset = bytes::Le32(fields, layout.zv5Size + 4).value_or(0);
    const DWORD tamselSize = bytes::Le32(fields, layout.zv5Size + 8).value_or(0);
    const DWORD tamselOffset = bytes::Le32(fields, layout.zv5Size + 12).value_or(0);
    const ULONGLONG framesSize = static_cast<ULONGLONG>(zv5Size) + tamselSize;
    if (length < layout.fixedSize + framesSize)
        return 0;

    const ULONGLONG flags = bytes::Le64(fields, 0).value_or(0);
    const DWORD addressSpace = static_cast<DWORD>(flags & 0x3);
    const DWORD memorySource = static_cast<DWORD>(flags >> 8 & 0xF);
    const DWORD table = layout.table;
    if (!AddILV(info, layout.flagsLabel, MakeFieldId(table, 1), instance, flags, kNoText, CField::TEXT))
        return 0;
    if (!AddTextLine(info, IDS_ADDRESS_SPACE_FIRST + addressSpace, instance))
        return 0;
    if (!AddTextLine(info,
                     MemorySourceText(memorySource, IDS_MEMORY_SOURCE_PROC_CACHE, IDS_MEMORY_SOURCE_UNIDENTIFIED),
                     instance))
        return 0;
    for (int bit = 2; bit <= 7; ++bit)
        if ((flags >> bit & 1) && !AddTextLine(info, layout.validityTexts[bit - 2], instance))
            return 0;

    if (layout.correctable) {
        if (!AddTextLine(info, IDS_SCRUBBED, instance))
            return 0;
        if (flags & LOST_CORRECTABLE) {
            if (!AddTextLine(info, IDS_LOST_CORRECTABLE, instance))
                return 0;
            if (!AddTextLine(info, IDS_LOST_SPACE_FIRST + addressSpace, instance))
                return 0;
            if (!AddTextLine(info,
                             MemorySourceText(memorySource, IDS_LOST_SOURCE_PROC_CACHE, IDS_LOST_SOURCE_UNIDENTIFIED),
                             instance))
                return 0;
        }
    }

    // The fixed blocks counted off the length, for the result below.
    ULONGLONG consumed = 8 + 8 + 8 + 8 + PROCESSOR_INFO_SIZE + SYSTEM_INFO_SIZE;
    if (layout.errorString != 0) {
        consumed += ERROR_STRING_SIZE;
        if ((flags & ERROR_STRING_VALID) && !AddILV(info,
                                                    IDS_ERROR_STRING,
                                                    MakeFieldId(table, 2),
                                                    instance,
                                                    ReadChars(frame + layout.errorString, ERROR_STRING_SIZE),
                                                    kNoText,
                                                    CField::TEXT))
            return 0;
    }
    // The error data take the ids of the uncorrectable frame's table in both frames.
    if ((flags & PHYSICAL_ADDRESS_VALID) && !AddILV(info,
                                                    layout.physicalAddressLabel,
                                                    MakeFieldId(TABLE_UNCORRECTABLE, 3),
                                                    instance,
                                                    bytes::Le64(fields, layout.physicalAddress).value_or(0),
                                                    kNoText,
                                                    CField::TEXT))
        return 0;
    if (flags & ERROR_MASKS_VALID) {
        if (!AddILV(info,
                    0,
                    MakeFieldId(TABLE_UNCORRECTABLE, 4),
                    instance,
                    bytes::Le64(fields, layout.dataMask).value_or(0),
                    kNoText,
                    CField::TEXT))
            return 0;
        if (!AddILV(info,
                    0,
                    MakeFieldId(TABLE_UNCORRECTABLE, 5),
                    instance,
                    bytes::Le64(fields, layout.checkMask).value_or(0),
                    kNoText,
                    CField::TEXT))
            return 0;
    }

    if (flags & EXTENDED_INFO_VALID) {
        if (FIELD_TRANSLATE_FUNC block = ExtendedBlockTranslator(addressSpace, memorySource)) {
            if (!block(frame + layout.extended, EXTENDED_BLOCK_SIZE, info, 0, 0))
                return 0;
            consumed += EXTENDED_BLOCK_SIZE;
        }
    }
    if (!TranslateProcessorInfo(frame + layout.processorInfo, PROCESSOR_INFO_SIZE, info, 0, 0))
        return 0;
    if (!TranslateSystemInfo(frame + layout.systemInfo, SYSTEM_INFO_SIZE, info, 0, 0))
        return 0;

    CTranslatorMap* map = static_cast<CTranslatorMap*>(translatorMap);
    bool handed = false;
    if ((flags & PROCESSOR_INFO_VALID) && zv5Size != 0 &&
        bytes::Le32(fields, layout.processorInfo).value_or(0) == ZV5_CHIP) {
        if (!HandOn(map, layout.zv5Name, frame, length, zv5Offset, zv5Size, info, handed))
            return 0;
        if (handed)
            consumed += ZV5_WORDS_SIZE;
    }
    // The system type's 8 characters against the word, ignoring case: padding makes them differ.
    if ((flags & SYSTEM_INFO_VALID) &&
        strncasecmp(reinterpret_cast<const char*>(frame + layout.systemInfo), "Tamsel", 8) == 0) {
        if (!HandOn(map, layout.tamselName, frame, length, tamselOffset, tamselSize, info, handed))
            return 0;
        if (handed)
            consumed += TAMSEL_WORDS_SIZE;
    }
    // Whole only when every part was translated and the two frames take up exactly the rest.
    return length - consumed == framesSize ? 1 : 0;
}

}  // namespace

int TranslateUncorrectableError(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateFrame(kUncorrectable, data, translatorMap, length, info, instance);
}

int TranslateCorrectableError(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateFrame(kCorrectable, data, translatorMap, length, info, instance);
}
