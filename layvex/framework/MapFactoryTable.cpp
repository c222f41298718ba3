// One row per map id that builds a class of the record, header, storage-console and storage-array
// maps. Ids that build another id's class (that class keeps its own id and name) are marked where
// they stand.
#include "layvex/framework/MapFactoryTable.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "layvex/framework/MapIds.h"
#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/FrameItemMaps.h"
#include "layvex/headers/NTEventData.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/SwitchTrapMaps.h"
#include "layvex/ioerror/TLVMap.h"
#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RctrConfigMessageMaps.h"
#include "layvex/storage/RctrRaidsetMessageMaps.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "layvex/storage/ScsiCommandBlockMaps.h"
#include "layvex/storage/ScsiModePageMaps.h"
#include "layvex/storage/ScsiPacketMap.h"
#include "layvex/storage/VarrowDiskIdMap.h"
#include "layvex/storage/VarrowEnvironmentEventMaps.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "layvex/storage/VarrowRaidHdrMap.h"
#include "layvex/storage/VarrowRaidSetEventMaps.h"
#include "layvex/storage/VarrowScsiEventMaps.h"
#include "layvex/storage/VarrowStorageHdrMap.h"

namespace {

// Brings the child builders of different classes to one function signature, so that a row can hold
// each as a plain pointer. MapField calls it only after it has found the field's parent map to be
// non-null, and hands that map on as the parent.
template <class Map>
Layvex* Child(DataField* field, Layvex* parent)
{
    return NewChildMap<Map>(field, parent);
}

// The counterpart for a map without a parent, reached through NewMap and so through Clone as well,
// which passes in the buffer a tree was written into.
template <class Map>
Layvex* TopLevel(BYTE* data, DWORD length)
{
    // With std::nothrow a failed allocation of the map object comes back as null, which is what
    // Clone tests before it frees its buffer. An exception thrown inside the constructor would
    // still get through.
    return new (std::nothrow) Map(data, length);
}

// `id` is the class's own unless the row builds the class for another id.
template <class Map>
constexpr MapFactoryRow Row(WORD id = Map::MapId)
{
    // The id only decides under which number the row is found; it is not passed on to the class.
    // Row<MAP_QZHFailSafeLock>(MapIds::IOBadBlock) is found under IOBadBlock, but the map it
    // builds reports the fail-safe lock's own id, so a Clone of that map goes through the
    // fail-safe lock's row.
    return {id, Child<Map>, TopLevel<Map>};
}

// For an id that is of use only below a parent. The null third member is what NewMap tests before
// it calls, so such an id gives null at top level. The id has no default, because the class's own
// id belongs to its full row.
template <class Map>
constexpr MapFactoryRow ChildOnlyRow(WORD id)
{
    return {id, Child<Map>, nullptr};
}

// In map-id order.
constexpr MapFactoryRow Rows[] = {
    Row<MAP_Data>(),
    Row<MAP_NTHdr>(),
    Row<MAP_NTCEH>(),
    Row<MAP_NTXHdr>(),
    Row<MAP_NRVHdr>(),
    Row<MAP_UNIXHdr>(),
    Row<MAP_CUDHdr>(),
    Row<MAP_TLV>(),
    Row<MAP_PackedTLV>(),
    Row<MAP_QZHLoad>(),
    Row<MAP_QZHNotLoad>(),
    Row<MAP_QZHFailSafeLock>(),
    Row<MAP_StorageHdr>(),
    Row<MAP_QZHSCSIHdr>(),
    // The five I/O errors are laid out as the fail-safe lock.
    Row<MAP_QZHFailSafeLock>(MapIds::IOSeekError),
    Row<MAP_QZHFailSafeLock>(MapIds::IOBadBlock),
    Row<MAP_QZHFailSafeLock>(MapIds::IOControllerError),
    Row<MAP_QZHFailSafeLock>(MapIds::IONotReady),
    Row<MAP_QZHFailSafeLock>(MapIds::IORecoveredViaECC),
    Row<MAP_QZHTemplate01>(),
    Row<MAP_QZHTemplate04>(),
    // The failover template is laid out as the last fail code.
    Row<MAP_QZHTemplate01>(MapIds::T05Failover),
    Row<MAP_QZHTemplate06>(),
    Row<MAP_QZHTemplate11>(),
    Row<MAP_QZHTemplate12>(),
    Row<MAP_QZHTemplate13>(),
    Row<MAP_QZHTemplate14>(),
    Row<MAP_QZHTemplate14TM0>(),
    Row<MAP_QZHTemplate14TM1>(),
    Row<MAP_QZHTemplate41>(),
    Row<MAP_QZHTemplate51>(),
    Row<MAP_QZHTemplate90>(),
    Row<MAP_QZHSenseData1>(),
    Row<MAP_QZHSenseData2>(),
    Row<MAP_Brocade>(),
    Row<MAP_TrapHeader>(),
    // The two trap types name the header's fields: a header is built for them, never a top-level map.
    ChildOnlyRow<MAP_TrapHeader>(MapIds::GenericTrapType),
    ChildOnlyRow<MAP_TrapHeader>(MapIds::SpecificTrapType),
    Row<MAP_swFault>(),
    Row<MAP_swSensorScn>(),
    Row<MAP_swEventTrap>(),
    Row<MAP_swFCPortScn>(),
    Row<MAP_QZTTest>(),
    Row<CVarrowEventMap>(),
    Row<CVarrowStorageHdrMap>(),
    Row<CVarrowRaidHdrMap>(),
    Row<CVarrowEventHdrMap>(),
    Row<CVarrowVSTCDiskIdMap>(),
    Row<CVarrowUnknownEventMap>(),
    Row<CVarrowScsiEventMap>(),
    Row<CSCSICommandMap>(),
    Row<CSCSIDefCommandMap>(),
    Row<CSCSITestUnitReadyMap>(),
    Row<CSCSIRequestSenseMap>(),
    Row<CSCSIReadMap>(),
    Row<CSCSISeekMap>(),
    Row<CSCSIInquiryMap>(),
    Row<CSCSIModeSelectMap>(),
    Row<CSCSIReserveUnitMap>(),
    Row<CSCSIModeSenseMap>(),
    Row<CSCSIStartStopMap>(),
    Row<CSCSIReceiveDiagnosticMap>(),
    Row<CSCSISendDiagnosticMap>(),
    Row<CSCSIPreventAllowMediumRemovalMap>(),
    Row<CSCSIReadCapacityMap>(),
    Row<CSCSIReadExtendedMap>(),
    Row<CSCSISeekExMap>(),
    Row<CSCSIWriteVerifyMap>(),
    Row<CSCSISynchronizeCacheMap>(),
    Row<CSCSIReadDefectDataMap>(),
    Row<CSCSIWriteBufferMap>(),
    Row<CSCSIWriteLongMap>(),
    Row<CSCSIModeSelectTenMap>(),
    Row<CSCSIModeSenseTenMap>(),
    Row<CVarrowParityErrorEventMap>(),
    Row<CVarrowCreateStartedEventMap>(),
    Row<CVarrowRebuildStartedEventMap>(),
    Row<CVarrowCreateCompletedEventMap>(),
    Row<CVarrowDroppedDriveEventMap>(),
    Row<CVarrowTemperatureEventMap>(),
    Row<CVarrowValidationConflictEventMap>(),
    Row<CVarrowSCSIHostEventMap>(),
    Row<CVarrowPortEventMap>(),
    Row<CVarrowReassignBlockEventMap>(),
    Row<CVarrowIntEnvSysEventMap>(),
    Row<CVarrowUnPortIntEventMap>(),
    Row<CVarrowAddSpareStartedEventMap>(),
    Row<CVarrowPowerUpEventMap>(),
    Row<CVarrowSystemShutdownEventMap>(),
    Row<CVarrowRCTREventMap>(),
    Row<CVarrowRCTRUnitConfigMap>(),
    Row<CVarrowRCTRSysConfigMap>(),
    Row<CVarrowRCTRHostConfigMap>(),
    Row<CVarrowSCSIModePagesMap>(),
    Row<CSCSIRdWrtErrMap>(),
    Row<CSCSIDisReconnMap>(),
    Row<CSCSIFormatDevMap>(),
    Row<CSCSIRigidDskMap>(),
    Row<CSCSIVerErrRecMap>(),
    Row<CSCSICachingMap>(),
    Row<CSCSIPerDevMap>(),
    Row<CSCSICtrlModeMap>(),
    Row<CSCSIMediumTypeMap>(),
    Row<CSCSINotchPartMap>(),
    Row<CVarrowRCTRRedGrpInfoMap>(),
    Row<CVarrowRCTR_BindFailedMap>(),
    Row<CVarrowRCTR_BF_TimeoutMap>(),
    Row<CVarrowRCTR_BF_CacheMissMatchMap>(),
    Row<CVarrowRCTR_BF_FWMissMatchMap>(),
    Row<CVarrowRCTR_BF_HwMissMatchMap>(),
    Row<CVarrowRCTR_BF_HwErrMap>(),
    Row<CVarrowRCTR_BF_ParityErrMap>(),
    Row<CVarrowRCTR_BF_HostMapErrMap>(),
    Row<CVarrowRCTR_BF_UnexpectedOpcodeMap>(),
    Row<CVarrowRCTR_SwitchOverMap>(),
    Row<CVarrowRCTR_RaidsetChangeMap>(),
    Row<CVarrowRCTR_RC_NewRaidsetMap>(),
    Row<CVarrowRCTR_RC_RebuildRaidsetMap>(),
    Row<CVarrowRCTR_RC_DrvFailureRaidsetMap>(),
    Row<CVarrowRCTR_RC_SpareAddedRaidsetMap>(),
    Row<CVarrowRCTR_DriveRequestMap>(),
    Row<CVarrowRCTR_DriveRequestRejectedMap>(),
    Row<CVarrowRCTR_WrtCacheEnStatusMap>(),
    Row<CVarrowRCTR_HostLunMap>(),
    Row<CVarrowRCSCEventMap>(),
    Row<CVarrowRCPEAEventMap>(),
    Row<CVarrowDriveValidationEventMap>(),
    Row<CVarrowSwapLEventMap>(),
    Row<CVarrowValidationDegradedEventMap>(),
};
// The binary search in FindMapFactoryRow needs ascending ids. Checked at compile time, a row in
// the wrong place stops the build instead of making some ids impossible to find at run time.
static_assert(std::ranges::is_sorted(Rows, std::ranges::less{}, &MapFactoryRow::id));
// The check above accepts equal neighbours, so duplicates need a test of their own: ids 4, 7, 7, 9
// would pass there and fail here. In a sorted table equal ids stand side by side, so comparing
// neighbours is enough. Of two such rows the second could never be reached, since the search stops
// at the first.
static_assert(std::ranges::adjacent_find(Rows, std::ranges::equal_to{}, &MapFactoryRow::id) == std::end(Rows));

}  // namespace

// Both factories start here. On null, NewMap goes on to NewPlatformMap, while MapField first asks
// whether the id is a platform one. The result points into a constant table that lives as long as
// the program, so callers must not free it.
const MapFactoryRow* FindMapFactoryRow(WORD mapId)
{
    // Gives the first row whose id is not below mapId, which need not be the wanted one. With ids
    // 10, 12 and 15, a search for 12 lands on 12, one for 13 on 15 and one for 16 on the end.
    const auto row = std::ranges::lower_bound(Rows, mapId, std::ranges::less{}, &MapFactoryRow::id);
    // The end must be ruled out before row->id is read, as no row stands there. The second test
    // turns down a higher neighbour, such as 15 in the search for 13.
    return row != std::end(Rows) && row->id == mapId ? &*row : nullptr;
}
