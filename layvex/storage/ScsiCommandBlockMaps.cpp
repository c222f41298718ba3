#include "layvex/storage/ScsiCommandBlockMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/BitFieldRows.h"
#include "layvex/storage/ScsiDecoders.h"

// Labels spell each block's bit layout as the controller's tools print it, odd blanks and spellings
// included ("Parmeter", "Paramter", "BDB"). The ten-byte blocks number their fields after the byte at
// which each begins, so their ids skip.

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow Command = {1, "SCSI Command", uint, 1, decoder, DecodeScsiCommand};
constexpr BitRow Lun = {2, 1, "Logical Unit Number", 3, 5};
constexpr BitRow LunReserved = {2, 2, "Reserved", 5, 0};
constexpr const char* LunReservedLabel = "Logical Unit Number(7-5) Reserved (4-0)";
constexpr const char* LunReservedLabel2 = "Logical Unit Number(7-5) Reserved(4-0)";

constexpr FieldRow DefaultRows[] = {
    Command,
    {2, LunReservedLabel, uint, 1, bin},
    {3, "Logical Block Address MSB ", uint, 1, hex},
    {4, "Logical Block Address ", uint, 1, hex},
    {5, "Logical Block Address  ", uint, 1, hex},
    {6, "Logical Block Address LSB", uint, 1, hex},
    {7, "Reserved", uint, 1, hex},
    {8, "Transfer Block MSB ", uint, 1, hex},
    {9, "Transfer Block  ", uint, 1, hex},
    {10, "Control", uint, 1, hex},
    {11, "Pad", bytes, 2, hex},
};
constexpr BitRow LunReservedBits[] = {Lun, LunReserved};

constexpr FieldRow TestUnitReadyRows[] = {
    Command,
    {2, LunReservedLabel, uint, 1, bin},
    {3, "Reserved1", uint, 1, hex},
    {4, "Reserved2", uint, 1, hex},
    {5, "Reserved3", uint, 1, hex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};

constexpr FieldRow RequestSenseRows[] = {
    Command,
    {2, LunReservedLabel, uint, 1, bin},
    {3, "Reserved1", uint, 1, hex},
    {4, "Reserved2", uint, 1, hex},
    {5, "Allocation length in bytes", uint, 1, hex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};

constexpr FieldRow ReadRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Logical Block Address (msb) (4-0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 1, hex},
    {4, "LogicalBlockAddress (lsb)", uint, 1, hex},
    {5, "Transfer Block Count", uint, 1, hex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow ReadBits[] = {Lun, {2, 2, "LogicalBlockAddress (msb)", 5, 0}};

constexpr FieldRow SeekRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Logical Block Address (msb) (4-0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 1, hex},
    {4, "LogicalBlockAddress (lsb) (7-1) LSB (0)", uint, 1, bin},
    {5, "Reserved", uint, 1, hex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow SeekBits[] = {
    Lun,
    {2, 2, "Logical Block Address (msb)", 5, 0},
    {4, 3, "Logical Block Address (lsb)", 6, 1},
    {4, 4, "LSB", 1, 0},
};

// The allocation length is shown before the reserved byte.
constexpr FieldRow InquiryRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved (4-1) EVPD(0)", uint, 1, bin},
    {3, "Page Code", uint, 1, hex},
    {4, "Reserved", uint, 1, no},
    {5, "Allocation Length in bytes", uint, 1, no},
    {6, "Control", uint, 1, no},
    {7, "Pad", bytes, 6, no},
};
constexpr LineRow InquiryLines[] = {
    {5, dflt},
    {4, hex},
    {6, hex},
};
constexpr BitRow InquiryBits[] = {Lun, {2, 2, "Reserved", 4, 1}, {2, 3, "EVPD", 1, 0}};

constexpr FieldRow ModeSelectRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) PF(4) Reserved(3-1) SP(0)", uint, 1, bin},
    {3, "Reserved", uint, 1, hex},
    {4, "Reserved", uint, 1, dflt},
    {5, "Parmeter list length", uint, 1, hex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};

constexpr FieldRow ReserveUnitRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) 3rd pty(4) 3rd pty Device Id (3-1) EXTENT(0)", uint, 1, bin},
    {3, "Reservation Identification", uint, 1, hex},
    {4, "Extent Length", uint, 2, dflt},
    {5, "Control", uint, 1, hex},
    {6, "Pad", bytes, 6, no},
};
constexpr BitRow ReserveUnitBits[] = {
    Lun,
    {2, 2, "3rd pty", 1, 4},
    {2, 3, "3rd pty Device id", 3, 1},
    {2, 4, "EXTENT", 1, 0},
};

constexpr FieldRow ModeSenseRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4) DBD (3) Reserved(2-0)", uint, 1, bin},
    {3, "PC(7-6) Page Code(5-0)", uint, 1, bin},
    {4, "Reserved", uint, 1, hex},
    {5, "Transfer Byte Length", uint, 1, dflt},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow ModeSenseBits[] = {
    Lun,
    {2, 2, "Reserved", 1, 4},
    {2, 3, "DBD", 1, 3},
    {2, 4, "Reserved", 3, 0},
    {3, 1, "PC", 2, 6},
    {3, 2, "Page Code", 6, 0},
};

constexpr FieldRow StartStopRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-1) Imme(0)", uint, 1, bin},
    {3, "Reserved", uint, 1, hex},
    {4, "Reserved", uint, 1, hex},
    {5, "Reserved(7-2) LoEi(1) Start(0)", uint, 1, bin},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow StartStopBits[] = {
    Lun,
    {2, 2, "Reserved", 5, 1},
    {2, 3, "Imme", 1, 0},
    {5, 1, "Reserved", 6, 2},
    {5, 2, "LoEi", 1, 1},
    {5, 3, "Start", 1, 0},
};

constexpr FieldRow ReceiveDiagnosticRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-0) ", uint, 1, bin},
    {3, "Reserved", uint, 1, hex},
    {4, "Parameter List Length", uint, 2, decoder, DecodeBigEndianHex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};

constexpr FieldRow SendDiagnosticRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) PF(4) Reserved(3) SelfTest(2) DevOffln(1) UnitOffln(0)", uint, 1, bin},
    {3, "Reserved", uint, 1, hex},
    {4, "Parameter List Length", uint, 2, decoder, DecodeBigEndianHex},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow SendDiagnosticBits[] = {
    Lun,
    {2, 2, "PF", 1, 4},
    {2, 3, "Reserved", 1, 3},
    {2, 4, "SelfTest", 1, 2},
    {2, 5, "DevOffln", 1, 1},
    {2, 6, "UnitOffln", 1, 0},
};

constexpr FieldRow PreventAllowRows[] = {
    Command,
    {2, LunReservedLabel2, uint, 1, bin},
    {3, "Reserved", uint, 1, hex},
    {4, "Reserved", uint, 1, hex},
    {5, "Reserved(7-1) Prevent(0)", uint, 1, bin},
    {6, "Control", uint, 1, hex},
    {7, "Pad", bytes, 6, no},
};
constexpr BitRow PreventAllowBits[] = {Lun, LunReserved, {5, 1, "Reserved", 7, 1}, {5, 2, "Prevent", 1, 0}};

constexpr FieldRow ReadCapacityRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-1) RelAdr(0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 4, hex},
    {7, "Reserved", uint, 1, hex},
    {8, "Reserved", uint, 1, hex},
    {9, "Reserved(7-1), PMI(0)", uint, 1, bin},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow ReadCapacityBits[] = {
    Lun,
    {2, 2, "Reserved", 4, 1},
    {2, 3, "RelAdr", 1, 0},
    {9, 1, "Reserved", 7, 1},
    {9, 2, "PMI", 1, 0},
};

constexpr FieldRow ReadExtendedRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) DPO(4) FUA(3) RelAdr(0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 4, decoder, DecodeBigEndianHex},
    {7, "Reserved", uint, 1, hex},
    {8, "Transfer block count", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow ReadExtendedBits[] = {Lun, {2, 2, "DPO", 1, 4}, {2, 3, "FUA", 1, 3}, {2, 4, "RelAdr", 1, 0}};

constexpr FieldRow SeekExRows[] = {
    Command,
    {2, LunReservedLabel2, uint, 1, bin},
    {3, "Logical Block Address", uint, 4, decoder, DecodeBigEndianHex},
    {7, "Reserved", uint, 1, hex},
    {8, "Reserved", uint, 1, hex},
    {9, "Reserved", uint, 1, hex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};

constexpr FieldRow WriteVerifyRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) DPO(4) Reserved(3-2) ByteChk(1) RelAdr(0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 4, decoder, DecodeBigEndianHex},
    {7, "Reserved", uint, 1, hex},
    {8, "Block count", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
// Two bit fields share id 1, as the block has always been laid out.
constexpr BitRow WriteVerifyBits[] = {
    Lun,
    {2, 1, "DPO", 1, 4},
    {2, 2, "Reserved", 2, 2},
    {2, 3, "ByteChk", 1, 1},
    {2, 4, "RelAdr", 1, 0},
};

constexpr FieldRow SynchronizeCacheRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-2) Imm(1) RelAdr(0)", uint, 1, bin},
    {3, "Logical Block Address", uint, 4, decoder, DecodeBigEndianHex},
    {7, "Reserved", uint, 1, hex},
    {8, "Block count", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow SynchronizeCacheBits[] = {Lun, {2, 2, "Reserved", 3, 2}, {2, 3, "Imm", 1, 1}, {2, 4, "RelAdr", 1, 0}};

constexpr FieldRow ReadDefectDataRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-0) ", uint, 1, bin},
    {3, "Reserved(7-5) PList(4) GList(3) Defect List Format(2-0)", uint, 1, bin},
    {4, "Reserved", uint, 3, hex},
    {7, "Reserved", uint, 1, hex},
    {8, "Block count", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow ReadDefectDataBits[] = {
    Lun,
    LunReserved,
    {3, 1, "Reserved", 3, 5},
    {3, 2, "PList", 1, 4},
    {3, 3, "GList", 1, 3},
    {3, 4, "Defect List Format", 3, 0},
};

constexpr FieldRow WriteBufferRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-3) Mode(2-0) ", uint, 1, bin},
    {3, "Buffer ID", uint, 1, hex},
    {4, "Buffer Address", uint, 3, decoder, DecodeBigEndianHex},
    {7, "Buffer Length", uint, 3, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow WriteBufferBits[] = {Lun, {2, 2, "Reserved", 2, 3}, {2, 3, "Mode", 3, 0}};

constexpr FieldRow WriteLongRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4-1) RelAdr(0) ", uint, 1, bin},
    {3, "Buffer Address", uint, 4, decoder, DecodeBigEndianHex},
    {7, "Reserved", uint, 1, hex},
    {8, "Byte Transfer Count", uint, 2, hex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow WriteLongBits[] = {Lun, {2, 2, "Reserved", 1, 4}, {2, 3, "RelAdr", 1, 0}};

constexpr FieldRow ModeSelectTenRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) PF(4) Reserved(3-1) SP(0) ", uint, 1, bin},
    {3, "Reserved", uint, 5, hex},
    {8, "List Length", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow ModeSelectTenBits[] = {Lun, {2, 2, "PF", 1, 4}, {2, 3, "Reserved", 3, 1}, {2, 4, "SP", 1, 0}};

constexpr FieldRow ModeSenseTenRows[] = {
    Command,
    {2, "Logical Unit Number(7-5) Reserved(4) DBD(3) Reserved(0) ", uint, 1, bin},
    {3, "PC(7-6) Page Code(5-0)", uint, 1, bin},
    {4, "Reserved", uint, 4, no},
    {8, "Allocation Length", uint, 2, decoder, DecodeBigEndianHex},
    {10, "Control Byte", uint, 1, hex},
    {11, "Pad", bytes, 2, no},
};
constexpr BitRow ModeSenseTenBits[] = {
    Lun,
    {2, 2, "Reserved", 1, 4},
    {2, 3, "BDB", 1, 3},
    {3, 1, "PC", 2, 6},
    {3, 2, "PageCode", 6, 0},
};

constexpr FieldRow ChangeDefinitionRows[] = {
    Command,
    {2, LunReservedLabel2, uint, 1, bin},
    {3, "Reserved(7-1) Save(0)", uint, 1, bin},
    {4, "Reserved(7) Definition Parameter(6-0)", uint, 1, bin},
    {5, "Reserved", uint, 4, dflt},
    {6, "Paramter Data Length", uint, 1, dflt},
    {7, "Control", uint, 1, hex},
    {11, "Pad", bytes, 6, no},
};
constexpr BitRow ChangeDefinitionBits[] = {
    Lun,
    LunReserved,
    {3, 1, "Reserved", 7, 1},
    {3, 2, "Save", 1, 0},
    {4, 1, "Reserved", 1, 7},
    {4, 2, "Definition Parameter", 7, 0},
};

bool DefineCommandBlock(Layvex& map,
                        std::span<const FieldRow> rows,
                        std::span<const BitRow> bits,
                        std::span<const LineRow> lines = {})
{
    bool ok = AddFields(map, rows);
    ok &= DefineBitFields(map, bits);
    AddLines(map, lines);
    return ok;
}

}  // namespace

#define COMMAND_BLOCK_MAP(Class, ...)                  \
    LAYVEX_MAP_CONSTRUCTORS(Class)                     \
    bool Class::DefineFields()                         \
    {                                                  \
        return DefineCommandBlock(*this, __VA_ARGS__); \
    }

COMMAND_BLOCK_MAP(CSCSIDefCommandMap, DefaultRows, LunReservedBits)
COMMAND_BLOCK_MAP(CSCSITestUnitReadyMap, TestUnitReadyRows, LunReservedBits)
COMMAND_BLOCK_MAP(CSCSIRequestSenseMap, RequestSenseRows, LunReservedBits)
COMMAND_BLOCK_MAP(CSCSIReadMap, ReadRows, ReadBits)
COMMAND_BLOCK_MAP(CSCSISeekMap, SeekRows, SeekBits)
COMMAND_BLOCK_MAP(CSCSIInquiryMap, InquiryRows, InquiryBits, InquiryLines)
COMMAND_BLOCK_MAP(CSCSIModeSelectMap, ModeSelectRows, {})
COMMAND_BLOCK_MAP(CSCSIReserveUnitMap, ReserveUnitRows, ReserveUnitBits)
COMMAND_BLOCK_MAP(CSCSIModeSenseMap, ModeSenseRows, ModeSenseBits)
COMMAND_BLOCK_MAP(CSCSIStartStopMap, StartStopRows, StartStopBits)
COMMAND_BLOCK_MAP(CSCSIReceiveDiagnosticMap, ReceiveDiagnosticRows, LunReservedBits)
COMMAND_BLOCK_MAP(CSCSISendDiagnosticMap, SendDiagnosticRows, SendDiagnosticBits)
COMMAND_BLOCK_MAP(CSCSIPreventAllowMediumRemovalMap, PreventAllowRows, PreventAllowBits)
COMMAND_BLOCK_MAP(CSCSIReadCapacityMap, ReadCapacityRows, ReadCapacityBits)
COMMAND_BLOCK_MAP(CSCSIReadExtendedMap, ReadExtendedRows, ReadExtendedBits)
COMMAND_BLOCK_MAP(CSCSISeekExMap, SeekExRows, LunReservedBits)
COMMAND_BLOCK_MAP(CSCSIWriteVerifyMap, WriteVerifyRows, WriteVerifyBits)
COMMAND_BLOCK_MAP(CSCSISynchronizeCacheMap, SynchronizeCacheRows, SynchronizeCacheBits)
COMMAND_BLOCK_MAP(CSCSIReadDefectDataMap, ReadDefectDataRows, ReadDefectDataBits)
COMMAND_BLOCK_MAP(CSCSIWriteBufferMap, WriteBufferRows, WriteBufferBits)
COMMAND_BLOCK_MAP(CSCSIWriteLongMap, WriteLongRows, WriteLongBits)
COMMAND_BLOCK_MAP(CSCSIModeSelectTenMap, ModeSelectTenRows, ModeSelectTenBits)
COMMAND_BLOCK_MAP(CSCSIModeSenseTenMap, ModeSenseTenRows, ModeSenseTenBits)
COMMAND_BLOCK_MAP(CSCSIChangeDefinitionMap, ChangeDefinitionRows, ChangeDefinitionBits)
