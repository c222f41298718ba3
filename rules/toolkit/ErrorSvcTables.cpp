// Ambrith's field-name tables: table 0 (the header fields and the reserved ids) and the tables of the
// error-service processor frames (5-12). Each begins with an empty head row and has no end row.
#include "rules/toolkit/ErrorSvcTables.h"
#include "rules/toolkit/AmbrithInternal.h"

#include <iterator>

namespace {

FIELD_DATA g_table0[] = {
    {"", 0},
    {"Record_Number", 10},
    {"Event_Id", 2},
    {"Event_Type", 2},
    {"Event_Category", 10},
    {"Time_Generated", 3},
    {"Time_Written", 2},
    {"Host_Name", 3},
    {"Source", 3},
    {"User_Name", 2},
    {"Strings", 0},
    {"Data", 0},
    {"String_Trans", 0},
    {"Field_Trans", 0},
    {"String_Trans", 0},
    {"Label_Trans", 0},
    {"SubPkt", 0},
    {"EndPkt", 0},
};

FIELD_DATA g_correctableFrame[] = {
    {"", 0},
    {"Correctable_Flags", 3},
    {"ErrorString", 2},
    {"PhysicalAddress", 2},
    {"DataBitErrorMask", 2},
    {"CheckBitErrorMask", 2},
    {"MemorySource", 2},
    {"ServerManagement", 2},
};

FIELD_DATA g_uncorrectableFrame[] = {
    {"", 0},
    {"Uncorrectable_Flags", 3},
    {"ErrorString", 2},
    {"PhysicalAddress", 2},
    {"DataBitErrorMask", 2},
    {"CheckBitErrorMask", 2},
    {"MemorySource", 2},
};

FIELD_DATA g_cacheError[] = {
    {"", 0},
    {"Cache_Error_Flags", 2},
    {"CacheLevel", 2},
    {"CacheBoardNumber", 2},
    {"CacheSimm", 2},
    {"TransferType", 2},
};

FIELD_DATA g_memoryError[] = {
    {"", 0},
    {"Memory_Error_Flags", 2},
    {"MemoryBoard", 2},
    {"MemorySimm", 2},
    {"TransferType", 2},
};

FIELD_DATA g_ioError[] = {
    {"", 0},
    {"Interface", 2},
    {"BusNumber", 2},
    {"BusAddress", 2},
    {"TransferType", 2},
};

FIELD_DATA g_systemError[] = {
    {"", 0},
    {"FanNumber", 2},
    {"TempSensorNumber", 2},
    {"TransferType", 2},
    {"WatchdogExpiration", 2},
};

FIELD_DATA g_systemInfo[] = {
    {"", 0},
    {"System_Type", 3},
    {"Clock_Speed", 3},
    {"Os_Revision_Id", 3},
    {"Pal_Major_Version", 3},
    {"Pal_Minor_Version", 3},
    {"FirmwareRevisionId", 2},
    {"SystemVariant", 2},
    {"System_Revision", 3},
    {"System_Serial_Number", 3},
    {"ModuleVariant", 2},
    {"ModuleRevision", 2},
    {"ModuleSerialNumber", 2},
};

FIELD_DATA g_processorInfo[] = {
    {"", 0},
    {"ProcessorType", 2},
    {"ProcessorRevision", 2},
    {"PhysicalProcessorNumber", 2},
    {"LogicalProcessorNumber", 2},
};

template <std::size_t N>
void Register(DWORD table, FIELD_DATA (&rows)[N])
{
    RegisterNameTable(table, rows, static_cast<DWORD>(N));
}

}  // namespace

void RegisterAmbrithTables()
{
    Register(TABLE_RESERVED, g_table0);
    Register(TABLE_UNCORRECTABLE, g_uncorrectableFrame);
    Register(TABLE_CORRECTABLE, g_correctableFrame);
    Register(TABLE_IO_ERROR, g_ioError);
    Register(TABLE_SYSTEM_ERROR, g_systemError);
    Register(TABLE_CACHE_ERROR, g_cacheError);
    Register(TABLE_MEMORY_ERROR, g_memoryError);
    Register(TABLE_SYSTEM_INFO, g_systemInfo);
    Register(TABLE_PROCESSOR_INFO, g_processorInfo);
}
