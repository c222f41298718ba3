#include "pel/PelChunkTypes.h"

#include "port/win32/EventLogRecord.h"

#include <cstring>

namespace {

const PEL_ENUM_NAME kEventTypeNames[] = {
    {EVENTLOG_ERROR_TYPE, "EVENTLOG_ERROR_TYPE"},
    {EVENTLOG_WARNING_TYPE, "EVENTLOG_WARNING_TYPE"},
    {EVENTLOG_INFORMATION_TYPE, "EVENTLOG_INFORMATION_TYPE"},
    {EVENTLOG_AUDIT_SUCCESS, "EVENTLOG_AUDIT_SUCCESS"},
    {EVENTLOG_AUDIT_FAILURE, "EVENTLOG_AUDIT_FAILURE"},
    {0, nullptr},
};

const PEL_FIELD_DESC kSubChunkFields[] = {
    {"Number of sub-chunks", PEL_FT_INTEGER, 4, nullptr, 0, 0, 0},
    {nullptr, PEL_FT_END, 0, nullptr, 0, 0, 0},
};

const PEL_FIELD_DESC kRawNtFields[] = {
    {"Raw NT Event Log", PEL_FT_BYTES, PEL_SIZE_REST, nullptr, 0, 0, 0},
    {nullptr, PEL_FT_END, 0, nullptr, 0, 0, 0},
};

// The layout of an EVENTLOGRECORD.
const PEL_FIELD_DESC kOsHeaderNtFields[] = {
    {"Length", PEL_FT_LENGTH, 4, nullptr, 0, 0, 0},
    {"Reserved", PEL_FT_RESERVED, 4, nullptr, 0, 0, 0},
    {"Record Number", PEL_FT_INTEGER, 4, nullptr, 0, 0, 0},
    {"Time Generated", PEL_FT_TIME, 4, nullptr, 0, 0, 0},
    {"Time Written", PEL_FT_TIME, 4, nullptr, 0, 0, 0},
    {"Event ID", PEL_FT_INTEGER, 4, nullptr, 0, 0, 0},
    {"Event Type", PEL_FT_ENUM, 2, kEventTypeNames, 0, 0, 0},
    {"Number of Strings", PEL_FT_COUNT, 2, nullptr, 0, 0, 0},
    {"Event Category", PEL_FT_INTEGER, 2, nullptr, 0, 0, 0},
    {"Reserved Flags", PEL_FT_INTEGER, 2, nullptr, 0, 0, 0},
    {"Closing Record Number", PEL_FT_INTEGER, 4, nullptr, 0, 0, 0},
    {"String Offset", PEL_FT_OFFSET, 4, nullptr, 0, 0, 0},
    {"User SID Length", PEL_FT_SID_LENGTH, 4, nullptr, 0, 0, 0},
    {"User SID Offset", PEL_FT_OFFSET, 4, nullptr, 0, 0, 0},
    {"Data Length", PEL_FT_INTEGER, 4, nullptr, 0, 0, 0},
    {"Data Offset", PEL_FT_OFFSET, 4, nullptr, 0, 0, 0},
    {"Source Name", PEL_FT_STRING, PEL_SIZE_VARIABLE, nullptr, 0, 0, 0},
    {"Computer Name", PEL_FT_STRING, PEL_SIZE_VARIABLE, nullptr, 0, 0, 0},
    {"User SID", PEL_FT_BYTES, PEL_SIZE_VARIABLE, nullptr, 4, -6, -5},
    {"String", PEL_FT_STRING, PEL_SIZE_VARIABLE, nullptr, 0, -12, -8},
    {"Event Data", PEL_FT_SUBCHUNKS, PEL_SIZE_VARIABLE, nullptr, 0, -6, -5},
    {"Length", PEL_FT_LENGTH, 4, nullptr, 4, 0, 0},
    {nullptr, PEL_FT_END, 0, nullptr, 0, 0, 0},
};

const PEL_CHUNK_TYPE kChunkTypes[] = {
    {"EVENT   ", PEL_ID_EVENT, nullptr},
    {"NOP CHNK", PEL_ID_NOP, nullptr},
    {"SUBCHUNK", PEL_ID_SUBCHUNK, kSubChunkFields},
    {"RAW NT  ", PEL_ID_RAW_NT, kRawNtFields},
    {"RAW UNIX", PEL_ID_RAW_UNIX, nullptr},
    {"RAW NRV ", PEL_ID_RAW_NRV, nullptr},
    {"OSHDR NT", PEL_ID_OSHDR_NT, kOsHeaderNtFields},
    {"ZVRHDR1 ", 7, nullptr},
    {"SOFTFLGS", 9, nullptr},
    {"COMQKEP ", 10, nullptr},
    {"QKEPMCHK", 11, nullptr},
    {"QKEP630 ", 12, nullptr},
    {"PALCODE ", 13, nullptr},
    {"QKSB    ", 14, nullptr},
    {"QKEP    ", 15, nullptr},
    {"QKMEM   ", 16, nullptr},
    {"QKIOP   ", 17, nullptr},
    {"DLIST   ", 18, nullptr},
    {"PCIA    ", 19, nullptr},
    {"PCIBUS  ", 20, nullptr},
    {"PCINODE ", 21, nullptr},
    {"PCIBRDGE", 22, nullptr},
    {"ESC     ", 23, nullptr},
    {"BRFDESC ", PEL_ID_BRFDESC, nullptr},
    {"", PEL_ID_UNKNOWN, nullptr},
};

}  // namespace

PelElementKind PelKindOf(int type)
{
    switch (type) {
    case PEL_FT_BYTES:
    case PEL_FT_OPAQUE:
    case PEL_FT_RESERVED:
        return PelElementKind::Raw;
    case PEL_FT_STRING:
        return PelElementKind::Strings;
    case PEL_FT_SUBCHUNKS:
        return PelElementKind::SubChunks;
    default:
        return PelElementKind::Integers;
    }
}

const PEL_CHUNK_TYPE* PelFindChunkType(const char* tag)
{
    const PEL_CHUNK_TYPE* row = kChunkTypes;
    for (; row->id != PEL_ID_UNKNOWN; ++row) {
        if (std::memcmp(row->tag, tag, PEL_TAG_LENGTH) == 0)
            break;
    }
    return row;
}

const PEL_CHUNK_TYPE* PelFindChunkTypeById(int id)
{
    for (const PEL_CHUNK_TYPE* row = kChunkTypes; row->id != PEL_ID_UNKNOWN; ++row) {
        if (row->id == id)
            return row;
    }
    return nullptr;
}

int PelRawChunkIdFor(int osKind)
{
    switch (osKind) {
    case PEL_OS_UNIX:
        return PEL_ID_RAW_UNIX;
    case PEL_OS_NRV:
        return PEL_ID_RAW_NRV;
    default:
        return PEL_ID_RAW_NT;
    }
}

const PEL_FIELD_DESC* PelFieldsOf(const PEL_CHUNK_TYPE* type)
{
    return (type && type->id < PEL_ID_UNKNOWN) ? type->fields : nullptr;
}

int PelCountWords(const PEL_FIELD_DESC* fields)
{
    int words = 0;
    for (const PEL_FIELD_DESC* field = fields; field && field->type != PEL_FT_END; ++field) {
        if (field->countFrom != 0)
            ++words;
    }
    return words;
}
