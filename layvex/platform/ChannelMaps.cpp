// The channel subpacket of an I/O port error and its VRB and FB+ channels; a PCIA channel is laid by
// MAP_QKPCIAChan.
#include "layvex/framework/FieldTable.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/ItemFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow ChannelHeadRows[] = {
    {1, "Revision", uint, 4, hex},
    {2, "Flags", uint, 2, hex},
    {3, "Channel Count", uint, 2, hex},
};

constexpr FieldRow VrbRows[] = {
    {1, "Channel Number", uint, 2, hex},
    {2, "Subpacket Type", uint, 2, hex},
    {3, "Valid Bits", uint, 4, hex},
    {4, "VRBDEV", uint, 4, hex},
    {5, "VRBBER", uint, 4, hex},
    {6, "VRBFADR", uint, 4, hex},
    {7, "VRBFAER", uint, 4, hex},
    {8, "LDIAG", uint, 4, hex},
    {9, "IMSK", uint, 4, hex},
    {10, "LEVR", uint, 4, hex},
    {11, "LERR", uint, 4, hex},
    {12, "LGPR", uint, 4, hex},
    {13, "IPR1", uint, 4, hex},
    {14, "IPR2", uint, 4, hex},
    {15, "IIPR", uint, 4, hex},
};

constexpr FieldRow FbPlusRows[] = {
    {1, "Channel Number", uint, 2, hex},
    {2, "Subpacket Type", uint, 2, hex},
    {3, "Valid Bits", uint, 4, hex},
    {4, "Tova Interrupt CSR", uint, 4, hex},
    {5, "Node ID CSR", uint, 4, hex},
    {6, "Split Timeout CSR", uint, 4, hex},
    {7, "Error High CSR", uint, 4, hex},
    {8, "Error Low CSR", uint, 4, hex},
    {9, "Failing Address High", uint, 4, hex},
    {10, "Failing Address Low", uint, 4, hex},
    {11, "Transaction TMO", uint, 4, hex},
    {12, "Busy Retry CSR", uint, 4, hex},
    {13, "Tova Control CSR", uint, 4, hex},
    {14, "Tova Error CSR", uint, 4, hex},
    {15, "Spare", uint, 4, hex},
};

// The channel map of a subpacket type; any other type keeps the PCIA channel map.
constexpr ChildKind ChannelKinds[] = {
    {1, BuildChild<MAP_QKVRBSub>},
    {2, BuildChild<MAP_QKFBPlus>},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QKChan)

bool MAP_QKChan::DefineFields()
{
    bool ok = AddFields(*this, ChannelHeadRows);
    DataField* count = GetField(idChannelCount);
    if (!count)
        return false;
    const DWORD channels = static_cast<WORD>(count->GetInt());
    // Channels lie back to back whatever their kinds, each field keeping the PCIA channel's name. The
    // walk ends at the first channel that gets no child (its field has no data), so a count beyond the
    // buffer costs nothing.
    ItemWalk walk(*this, idFirstChannel, idFirstChannel + 1);
    for (DWORD i = 0; i < channels; ++i) {
        DataField* channel = walk.Add("PCIA Channel Subpacket");
        if (!channel)
            break;
        if (!AddChildByKind<MAP_QKPCIAChan>(channel, this, MAP_QKPCIAChan::idSubpacketType, ChannelKinds)) {
            ok = false;
            break;
        }
    }
    return ok && !walk.Failed();
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKVRBSub)

bool MAP_QKVRBSub::DefineFields()
{
    return AddFields(*this, VrbRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKFBPlus)

bool MAP_QKFBPlus::DefineFields()
{
    return AddFields(*this, FbPlusRows);
}
