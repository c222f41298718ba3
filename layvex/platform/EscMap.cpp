// The EISA system component subpacket: its registers one byte each, and a byte count that sizes it.
#include "layvex/framework/FieldTable.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/ItemFields.h"
#include "util/Bytes.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow EscHeadRows[] = {
    {1, "ESC", bytes, 4, hex}, {2, "Byte Count", bytes, 4, hex},  // the bytes after these two fields, little-endian
};

constexpr FieldRow EscRows[] = {
    {3, "Function & Device Number", bytes, 1, hex},
    {4, "Bus Number", bytes, 1, hex},
    {5, "Reserved", bytes, 2, no},
    {6, "Revision ID", bytes, 1, hex},
    {7, "Reserved", bytes, 3, no},
    {8, "Mode Select", bytes, 1, hex},
    {9, "Reserved", bytes, 3, no},
    {10, "EISA Motherboard ID 0 Reg", bytes, 1, hex},
    {11, "EISA Motherboard ID 1 Reg", bytes, 1, hex},
    {12, "EISA Motherboard ID 2 Reg", bytes, 1, hex},
    {13, "EISA Motherboard ID 3 Reg", bytes, 1, hex},
    {14, "Scatter-Gather Base Address", bytes, 1, hex},
    {15, "Reserved", bytes, 3, no},
    {16, "PIRQ Route CSR 0", bytes, 1, hex},
    {17, "PIRQ Route CSR 1", bytes, 1, hex},
    {18, "PIRQ Route CSR 2", bytes, 1, hex},
    {19, "PIRQ Route CSR 3", bytes, 1, hex},
    {20, "NMI Status & Control", bytes, 1, hex},
    {21, "Reserved", bytes, 3, no},
    {22, "Ext. NMI Status & Control", bytes, 1, hex},
    {23, "Reserved", bytes, 3, no},
    {24, "Last EISA Bus Master Granted", bytes, 1, hex},
    {25, "Reserved", bytes, 3, no},
};

constexpr DWORD ESC_HEAD_BYTES = 8;

// The byte count's value; 0 when its bytes are not all there.
ULONGLONG ByteCount(DataField* count)
{
    if (!count->IsValid() || !count->GetData())
        return 0;
    return bytes::Le32({count->GetData(), count->GetSize()}, 0).value_or(0);
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QKESC)

bool MAP_QKESC::DefineFields()
{
    bool ok = AddFields(*this, EscHeadRows);
    DataField* count = GetField(idByteCount);
    if (count)
        SetAbsSize(StatedSize(ByteCount(count), ESC_HEAD_BYTES));
    ok &= count != nullptr;
    return AddFields(*this, EscRows) && ok;
}
