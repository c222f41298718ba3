// The blocks of the error-service processor frames: the extended error blocks (cache, memory, I/O bus,
// system), the processor information and the system information.
#include "rules/toolkit/AmbrithInternal.h"
#include "rules/toolkit/ErrorSvcTables.h"
#include "util/Bytes.h"

namespace {

// Turns the fixed-layout blocks of an error frame into display fields. Each translator makes
// Ambrith's resources current, refuses a null or short block with 0, then reads words at fixed
// offsets and adds fields in the order they are to be shown. In the cache, memory and system error
// blocks a flags word at offset 0 decides which optional items appear, their texts first and their
// values after. A failed add ends the translator with 0, and fields added before it stay in info.
// Otherwise the result tells whether the length matched the block exactly.
constexpr LONG EXTENDED_BLOCK_SIZE = 40;
constexpr LONG PROCESSOR_INFO_SIZE = 16;
constexpr LONG SYSTEM_INFO_SIZE = 76;
constexpr DWORD ZV4_CHIP = 58371;
constexpr DWORD ZV5_CHIP = 58471;
constexpr DWORD LAST_NAMED_BUS_INTERFACE = 13;

// An empty text together with CField::TEXT keeps AddILV from formatting the number, so the field
// gets its label and the bare value.
const CString kNoText;

// A block can be read when the length is at least its size; it is whole when the length is exactly that.
bool Readable(const void* field, DWORD length, LONG size)
{
    // The length is compared as signed, so a negative one such as -1 is refused instead of passing
    // as a huge unsigned size.
    return field != nullptr && static_cast<LONG>(length) >= size;
}
int Whole(DWORD length, LONG size)
{
    // A longer block is still shown but not reported as whole: 44 bytes for a 40-byte block add
    // their fields and then return 0.
    return static_cast<LONG>(length) == size ? 1 : 0;
}

// Returns 0 when the field can't be added. A value equal to FIELD_NOT_PRESENT adds nothing and
// still returns 1, so callers carry on past it.
int AddValue(CEvtInfo& info, UINT label, DWORD table, DWORD row, WORD instance, DWORD value)
{
    return AddILV(info, label, MakeFieldId(table, row), instance, value, kNoText, CField::TEXT);
}

}  // namespace

// Bits 0-2 of the flags guard the words at offsets 20, 24 and 28. With flags 5 the level and SIMM
// texts come first, then the words at 20 and 28 under rows 2 and 4, then the word at 32 under row
// 5.
int TranslateCacheError(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, EXTENDED_BLOCK_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    const DWORD flags = bytes::Le32(block, 0).value_or(0);
    const UINT texts[] = {IDS_CACHE_LEVEL, IDS_CACHE_BOARD, IDS_CACHE_SIMM};
    for (int bit = 0; bit < 3; ++bit)
        if ((flags >> bit & 1) && !AddTextLine(info, texts[bit], instance))
            return 0;
    for (int bit = 0; bit < 3; ++bit)
        if ((flags >> bit & 1) &&
            !AddValue(info, 0, TABLE_CACHE_ERROR, 2 + bit, instance, bytes::Le32(block, 20 + 4 * bit).value_or(0)))
            return 0;
    // No flag guards this word, so it is handed on even when flags is 0.
    if (!AddValue(info, 0, TABLE_CACHE_ERROR, 5, instance, bytes::Le32(block, 32).value_or(0)))
        return 0;
    return Whole(length, EXTENDED_BLOCK_SIZE);
}

// Works like TranslateCacheError with two optional items: flags 2 gives the SIMM text, the word at
// 24 under row 3, and then the unguarded word at 28 under row 4.
int TranslateMemoryError(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, EXTENDED_BLOCK_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    const DWORD flags = bytes::Le32(block, 0).value_or(0);
    const UINT texts[] = {IDS_MEMORY_BOARD, IDS_MEMORY_SIMM};
    for (int bit = 0; bit < 2; ++bit)
        if ((flags >> bit & 1) && !AddTextLine(info, texts[bit], instance))
            return 0;
    for (int bit = 0; bit < 2; ++bit)
        if ((flags >> bit & 1) &&
            !AddValue(info, 0, TABLE_MEMORY_ERROR, 2 + bit, instance, bytes::Le32(block, 20 + 4 * bit).value_or(0)))
            return 0;
    if (!AddValue(info, 0, TABLE_MEMORY_ERROR, 4, instance, bytes::Le32(block, 28).value_or(0)))
        return 0;
    return Whole(length, EXTENDED_BLOCK_SIZE);
}

int TranslateIoError(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    // The labels passed to AddILV are looked up in the current resource module, so this must stand
    // before the first labelled field.
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, EXTENDED_BLOCK_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    const int interfaceType = static_cast<int>(bytes::Le32(block, 0).value_or(0));
    // As an int the type takes the AddILV overload without the FIELD_NOT_PRESENT test, so no value
    // of it is dropped.
    if (!AddILV(info, IDS_INTERFACE, MakeFieldId(TABLE_IO_ERROR, 1), instance, interfaceType, kNoText, CField::TEXT))
        return 0;
    // Types 0-13 index fourteen consecutive string ids, so type 5 takes IDS_BUS_INTERFACE_FIRST +
    // 5. Type 14 or a negative type gets the unknown text, which keeps the sum inside that run.
    const bool named = interfaceType >= 0 && static_cast<DWORD>(interfaceType) <= LAST_NAMED_BUS_INTERFACE;
    const UINT busText = named ? IDS_BUS_INTERFACE_FIRST + static_cast<UINT>(interfaceType) : IDS_BUS_INTERFACE_UNKNOWN;
    if (!AddTextLine(info, busText, instance))
        return 0;
    if (!AddValue(info, IDS_BUS_NUMBER, TABLE_IO_ERROR, 2, instance, bytes::Le32(block, 4).value_or(0)))
        return 0;
    // The address fills bytes 8-15, between the bus number at 4 and the transfer type at 16, and
    // needs the 64-bit overload to keep its upper half.
    if (!AddILV(info,
                IDS_BUS_ADDRESS,
                MakeFieldId(TABLE_IO_ERROR, 3),
                instance,
                bytes::Le64(block, 8).value_or(0),
                kNoText,
                CField::TEXT))
        return 0;
    if (!AddValue(info, IDS_TRANSFER_TYPE, TABLE_IO_ERROR, 4, instance, bytes::Le32(block, 16).value_or(0)))
        return 0;
    return Whole(length, EXTENDED_BLOCK_SIZE);
}

// The flags word takes the id of the table's last row and the watchdog expiration the id after it, as
// the frames have always been read; the registry knows the table's length, so that id gets no name.
int TranslateSystemError(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, EXTENDED_BLOCK_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    const DWORD flags = bytes::Le32(block, 0).value_or(0);
    // The raw flags are added before any bit is tested, so bits without an item below can still be
    // seen in the value.
    if (!AddValue(info, IDS_SYSTEM_ERROR_FLAGS, TABLE_SYSTEM_ERROR, 4, instance, flags))
        return 0;
    struct Item {
        int bit;
        UINT validText;
        UINT label;
        DWORD row;
        int offset;
    };
    // Each value lies at offset 4 + 4 * bit. Flags 9 have bits 0 and 3 set and give the fan and
    // watchdog texts, then the words at 4 and 16.
    const Item items[] = {
        {0, IDS_FAN_VALID, IDS_FAN_NUMBER, 1, 4},
        {1, IDS_TEMP_SENSOR_VALID, IDS_TEMP_SENSOR_NUMBER, 2, 8},
        {3, IDS_WATCHDOG_VALID, IDS_WATCHDOG_EXPIRED, 5, 16},
    };
    for (const Item& item : items)
        if ((flags >> item.bit & 1) && !AddTextLine(info, item.validText, instance))
            return 0;
    for (const Item& item : items)
        if ((flags >> item.bit & 1) &&
            !AddValue(
                info, item.label, TABLE_SYSTEM_ERROR, item.row, instance, bytes::Le32(block, item.offset).value_or(0)))
            return 0;
    return Whole(length, EXTENDED_BLOCK_SIZE);
}

int TranslateProcessorInfo(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, PROCESSOR_INFO_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    const DWORD type = bytes::Le32(block, 0).value_or(0);
    if (!AddValue(info, IDS_PROCESSOR_TYPE, TABLE_PROCESSOR_INFO, 1, instance, type))
        return 0;
    // At most one of the two chip lines appears; any other type is shown by its number alone.
    if (type == ZV4_CHIP && !AddTextLine(info, IDS_ZV4_CHIP, instance))
        return 0;
    if (type == ZV5_CHIP && !AddTextLine(info, IDS_ZV5_CHIP, instance))
        return 0;
    const UINT labels[] = {IDS_PROCESSOR_REVISION, IDS_PHYSICAL_PROCESSOR, IDS_LOGICAL_PROCESSOR};
    // Steps 0, 1 and 2 read offsets 4, 8 and 12 into rows 2, 3 and 4, which uses up the 16-byte
    // block.
    for (DWORD k = 0; k < 3; ++k)
        if (!AddValue(
                info, labels[k], TABLE_PROCESSOR_INFO, 2 + k, instance, bytes::Le32(block, 4 + 4 * k).value_or(0)))
            return 0;
    return Whole(length, PROCESSOR_INFO_SIZE);
}

int TranslateSystemInfo(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CIDSResource resources(AmbrithModule());
    if (!Readable(field, length, SYSTEM_INFO_SIZE))
        return 0;
    const bytes::Span block(static_cast<const BYTE*>(field), length);
    // In layout order: offset, width of a character field (0 for a 32-bit word).
    struct Item {
        int offset;
        int chars;
    };
    // The items adjoin without gaps, and the last word at 72 ends at 76, which is
    // SYSTEM_INFO_SIZE. A changed width moves the offsets after it and the size constant.
    const Item items[] = {
        {0, 8}, {8, 0}, {12, 0}, {16, 0}, {20, 0}, {24, 16}, {40, 0}, {44, 0}, {48, 16}, {64, 0}, {68, 0}, {72, 0}};
    DWORD row = 1;
    for (const Item& item : items) {
        // Label and row both follow the item's position: the third item, at offset 12, gets
        // IDS_SYSTEM_TYPE + 2 and row 3. An item put in the middle would shift the labels and ids
        // of those behind it.
        const UINT label = IDS_SYSTEM_TYPE + (row - 1);
        const DWORD id = MakeFieldId(TABLE_SYSTEM_INFO, row);
        // A character field needs no terminating zero, since ReadChars stops at its width, and the
        // size check above has made sure those bytes are there.
        const int added =
            item.chars != 0
                ? AddILV(info,
                         label,
                         id,
                         instance,
                         ReadChars(block.data() + item.offset, item.chars),
                         kNoText,
                         CField::TEXT)
                : AddILV(info, label, id, instance, bytes::Le32(block, item.offset).value_or(0), kNoText, CField::TEXT);
        if (!added)
            return 0;
        ++row;
    }
    return Whole(length, SYSTEM_INFO_SIZE);
}
