/*
 * Lays out the body of a failed bind or of a switch-over between paired controllers. For a failed
 * bind, the reason byte is read from the parent message and picks a row that gives the label of a
 * single body field and the builder of the class laid over it; that class then adds its own table
 * of fields. The parent's reason field must therefore be defined, with data, before the
 * bind-failure map defines its fields. The switch-over body depends on no reason and adds its
 * table directly.
 */
#include "layvex/storage/RctrBindFailureMaps.h"

#include <iterator>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/ChildBuilder.h"
#include "layvex/storage/RedundantControllerDecoders.h"
#include "layvex/storage/RedundantControllerEventMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

// The body by bind-failure reason (the index); the reasons after these have no body. The labels keep
// the controller's spelling ("Missmatch").
struct ReasonRow {
    const char* label;
    ChildBuilder child;
};

// A row is found by position alone, so a row inserted in the middle would shift the reasons after
// it. Reason 6, for example, is the raidset error, which reuses the layout of reason 4 under its
// own label.
constexpr ReasonRow ReasonRows[] = {
    {"Bind Error Timeout", Child<CVarrowRCTR_BF_TimeoutMap>},
    {"Bind Error Cache Missmatch", Child<CVarrowRCTR_BF_CacheMissMatchMap>},
    {"Bind Error Firmware Version Missmatch", Child<CVarrowRCTR_BF_FWMissMatchMap>},
    {"Bind Error Hardware Missmatch", Child<CVarrowRCTR_BF_HwMissMatchMap>},
    {"Bind Error Hardware Error", Child<CVarrowRCTR_BF_HwErrMap>},
    {"Bind Error Parity Error", Child<CVarrowRCTR_BF_ParityErrMap>},
    {"Bind Error Raidset Error", Child<CVarrowRCTR_BF_HwErrMap>},
    {"Bind Error Host Map Error", Child<CVarrowRCTR_BF_HostMapErrMap>},
    {"Bind Error Unexpected Opcode", Child<CVarrowRCTR_BF_UnexpectedOpcodeMap>},
};

// The pads are numbers longer than eight bytes: no line shows them and nothing reads them.
constexpr FieldRow TimeoutRows[] = {
    {1, "Type", uint, 1, decoder, DecodeTimerExpiry},
    {2, "Channel", uint, 1, dflt},
    {3, "pad", uint, 154, no},
};

// The pad brings the lengths to 156 bytes, here 4 + 4 + 148. A field added or resized in one of
// these layouts needs its pad changed by the same amount to keep the total.
constexpr FieldRow CacheMissMatchRows[] = {
    {1, "Other controllers cache size", uint, 4, dflt},
    {2, "This controllers cache size", uint, 4, dflt},
    {3, "pad", uint, 148, no},
};

// The same lengths as the cache layout, but the four bytes are shown as characters, not as a
// number.
constexpr FieldRow FWMissMatchRows[] = {
    {1, "Other controllers Firmware version", bytes, 4, chars},
    {2, "This controllers Firmware version", bytes, 4, chars},
    {3, "pad", uint, 148, no},
};

// Ten slots of the other controller, then the same ten of this one: slot n has id n + 1 and id n +
// 11, so slot 3 is fields 4 and 14. The twenty status bytes and the pad of 136 make 156.
constexpr FieldRow HwMissMatchRows[] = {
    {1, "Other controllers Slot 0 Status", uint, 1, decoder, DecodeModuleStatus},
    {2, "Other controllers Slot 1 Status", uint, 1, decoder, DecodeModuleStatus},
    {3, "Other controllers Slot 2 Status", uint, 1, decoder, DecodeModuleStatus},
    {4, "Other controllers Slot 3 Status", uint, 1, decoder, DecodeModuleStatus},
    {5, "Other controllers Slot 4 Status", uint, 1, decoder, DecodeModuleStatus},
    {6, "Other controllers Slot 5 Status", uint, 1, decoder, DecodeModuleStatus},
    {7, "Other controllers Slot 6 Status", uint, 1, decoder, DecodeModuleStatus},
    {8, "Other controllers Slot 7 Status", uint, 1, decoder, DecodeModuleStatus},
    {9, "Other controllers Slot 8 Status", uint, 1, decoder, DecodeModuleStatus},
    {10, "Other controllers Slot 9 Status", uint, 1, decoder, DecodeModuleStatus},
    {11, "This controllers Slot 0 Status", uint, 1, decoder, DecodeModuleStatus},
    {12, "This controllers Slot 1 Status", uint, 1, decoder, DecodeModuleStatus},
    {13, "This controllers Slot 2 Status", uint, 1, decoder, DecodeModuleStatus},
    {14, "This controllers Slot 3 Status", uint, 1, decoder, DecodeModuleStatus},
    {15, "This controllers Slot 4 Status", uint, 1, decoder, DecodeModuleStatus},
    {16, "This controllers Slot 5 Status", uint, 1, decoder, DecodeModuleStatus},
    {17, "This controllers Slot 6 Status", uint, 1, decoder, DecodeModuleStatus},
    {18, "This controllers Slot 7 Status", uint, 1, decoder, DecodeModuleStatus},
    {19, "This controllers Slot 8 Status", uint, 1, decoder, DecodeModuleStatus},
    {20, "This controllers Slot 9 Status", uint, 1, decoder, DecodeModuleStatus},
    {21, "pad", uint, 136, no},
};

// Used for reasons 4 and 6, so only the label of the body field tells the two errors apart.
constexpr FieldRow HwErrRows[] = {
    {1, "Channel", uint, 1, dflt},
    {2, "pad", uint, 155, no},
};

// 155 bytes: the last byte of the body belongs to no field. "occured" as the controller spells it.
constexpr FieldRow ParityErrRows[] = {
    {1, "Redundant Group Number on which the parity error occured", uint, 1, dflt},
    {2, "pad", uint, 154, no},
};

// Two four-byte bitmaps, each with a decoder of its own, then the pad: 4 + 4 + 148 = 156.
constexpr FieldRow HostMapErrRows[] = {
    {1, "Raidset Bitmap", uint, 4, decoder, DecodeRaidsetMask},
    {2, "Redundancy Group Bitmap", uint, 4, decoder, DecodeRedundancyGroupMask},
    {3, "pad", uint, 148, no},
};

constexpr FieldRow UnexpectedOpcodeRows[] = {
    {1, "Unexpected Opcode", uint, 1, hex},
    {2, "pad", uint, 155, no},
};

// The nine-byte module name makes the pad an odd length: 4 + 4 + 4 + 9 + 135 = 156.
constexpr FieldRow SwitchOverRows[] = {
    {1, "Error code", uint, 4, dflt},
    {2, "Module line number", uint, 4, dflt},
    {3, "Address of the process control block", uint, 4, hex},
    {4, "Module name", bytes, 9, chars},
    {5, "pad", uint, 135, no},
};

// The bind-failure reason: the first byte of the parent's field 4, when the parent has that field
// and it has data. Under a status change the field comes only after the body, so there is none.
const ReasonRow* ReasonRowOf(Layvex* parent)
{
    const std::span<const BYTE> reason =
        FieldSpan(parent ? parent->GetField(static_cast<WORD>(CVarrowRCTREventMap::idReason)) : nullptr);
    // The empty test must come first, since front() needs at least one byte. With nine rows, 8 is
    // the last reason accepted and 9 gives null.
    if (reason.empty() || reason.front() >= std::size(ReasonRows))
        return nullptr;
    // Points into the static table, so the caller owns nothing and the row stays valid.
    return &ReasonRows[reason.front()];
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BindFailedMap)

// A reason without a body, or none to read, lays out nothing.
bool CVarrowRCTR_BindFailedMap::DefineFields()
{
    const ReasonRow* row = ReasonRowOf(GetParent());
    // Returns true, so an unlisted or unreadable reason does not count as a failed definition.
    if (!row)
        return true;
    // Starts as null so that the test after AddField has a defined value to check.
    DataField* body = nullptr;
    const bool ok = AddField(idReasonBody, row->label, map, 0, &body);
    // The child can be laid only over a field that exists. Its parent is this map, not the message
    // that holds the reason. The returned result covers the adding of the field alone.
    if (body)
        row->child(body, this);
    xlat(idReasonBody, dtDefault, nullptr, nullptr);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_TimeoutMap)

bool CVarrowRCTR_BF_TimeoutMap::DefineFields()
{
    // The reason has already been used to choose this class, so this body and those below add
    // their rows without looking at the parent.
    return AddFields(*this, TimeoutRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_CacheMissMatchMap)

bool CVarrowRCTR_BF_CacheMissMatchMap::DefineFields()
{
    return AddFields(*this, CacheMissMatchRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_FWMissMatchMap)

bool CVarrowRCTR_BF_FWMissMatchMap::DefineFields()
{
    return AddFields(*this, FWMissMatchRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_HwMissMatchMap)

bool CVarrowRCTR_BF_HwMissMatchMap::DefineFields()
{
    return AddFields(*this, HwMissMatchRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_HwErrMap)

bool CVarrowRCTR_BF_HwErrMap::DefineFields()
{
    return AddFields(*this, HwErrRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_ParityErrMap)

bool CVarrowRCTR_BF_ParityErrMap::DefineFields()
{
    return AddFields(*this, ParityErrRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_HostMapErrMap)

bool CVarrowRCTR_BF_HostMapErrMap::DefineFields()
{
    return AddFields(*this, HostMapErrRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_BF_UnexpectedOpcodeMap)

bool CVarrowRCTR_BF_UnexpectedOpcodeMap::DefineFields()
{
    return AddFields(*this, UnexpectedOpcodeRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_SwitchOverMap)

bool CVarrowRCTR_SwitchOverMap::DefineFields()
{
    return AddFields(*this, SwitchOverRows);
}
