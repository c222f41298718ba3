// Every map of the array controller's events, over each truncation of well-formed records, over random
// bytes and in build mode, translated in all three modes: nothing is read outside the buffer, nothing
// is written, and every line is readable.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "layvex/storage/VarrowDiskIdMap.h"
#include "layvex/storage/VarrowEnvironmentEventMaps.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "layvex/storage/VarrowRaidHdrMap.h"
#include "layvex/storage/VarrowRaidSetEventMaps.h"
#include "layvex/storage/VarrowStorageHdrMap.h"
#include "tests/layvex/support/MapRobustness.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using storagefixture::Bytes;

// The makers are split by the level of the bytes they expect: a whole record, the event body
// inside it, or the event data inside that.
const NamedMaker RecordMakers[] = {
    Maker<CVarrowEventMap>("event"),
    Maker<CVarrowStorageHdrMap>("storage header"),
};

const NamedMaker BodyMakers[] = {
    Maker<CVarrowEventHdrMap>("event header"),
};

const NamedMaker DataMakers[] = {
    Maker<CVarrowRaidHdrMap>("raid set header"),
    Maker<CVarrowVSTCDiskIdMap>("disk id"),
    Maker<CVarrowCreateStartedEventMap>("create started"),
    Maker<CVarrowRebuildStartedEventMap>("rebuild started"),
    Maker<CVarrowCreateCompletedEventMap>("create completed"),
    Maker<CVarrowDroppedDriveEventMap>("dropped drive"),
    Maker<CVarrowValidationConflictEventMap>("validation conflict"),
    Maker<CVarrowReassignBlockEventMap>("reassign block"),
    Maker<CVarrowForcedErrorWrittenEventMap>("forced error written"),
    Maker<CVarrowAddSpareStartedEventMap>("add spare started"),
    Maker<CVarrowTemperatureEventMap>("temperature"),
    Maker<CVarrowIntEnvSysEventMap>("internal environment"),
    Maker<CVarrowPowerUpEventMap>("power up"),
    Maker<CVarrowSystemShutdownEventMap>("shutdown"),
};

// Both ends are included: the 32 bytes of EventData() give 33 lengths, from an empty buffer to the
// full one.
template <std::size_t N>
void EveryTruncation(const NamedMaker (&makers)[N], const Bytes& bytes)
{
    for (std::size_t length = 0; length <= bytes.size(); ++length)
        for (const NamedMaker& maker : makers)
            LayOver(maker, bytes, length);
}

// Event data that every layout can take: a raid set header of 3 members and 2 groups, then more.
Bytes EventData()
{
    // The 3 members and 2 groups make the validation conflict layout take 8 + 2 + 3 * 2 = 16
    // bytes, and the reassign block layout takes 28, so both fit in these 32.
    Bytes data = {1, 5, 2, 0, 2, 3, 1, 2};
    for (BYTE k = 0; k < 24; ++k)
        data.push_back(static_cast<BYTE>(k * 11));
    return data;
}

std::vector<BYTE> EventTypes()
{
    // Types 0 to 37 are joined by three from the top half of the byte range, which would be
    // negative if read as signed.
    std::vector<BYTE> types;
    for (int type = 0; type <= 37; ++type)
        types.push_back(static_cast<BYTE>(type));
    types.insert(types.end(), {0x80, 0xFE, 0xFF});
    return types;
}

TEST(VarrowRobustness, EveryTruncationOfWellFormedRecords)
{
    const Bytes data = EventData();
    EveryTruncation(DataMakers, data);
    // The data maps are not told an event type, so one pass is enough for them. The event header
    // chooses its layout by the type, so body and record are rebuilt for each.
    for (BYTE type : EventTypes()) {
        const Bytes body = storagefixture::ControllerBody(type, 7, 1, 2, 99, 3, 4, 5, data);
        EveryTruncation(BodyMakers, body);
        storagefixture::StorageBlueprint blueprint;
        blueprint.items = {storagefixture::TextItem(9, "HOST")};
        blueprint.body = body;
        EveryTruncation(RecordMakers, storagefixture::BuildStorageRecord(blueprint));
    }
}

TEST(VarrowRobustness, RandomBuffers)
{
    // The fixed seed gives the same buffers on every run, so a failure can be repeated.
    std::mt19937 random(20261227);
    for (int round = 0; round < 1500; ++round) {
        const std::size_t length = random() % 96;
        Bytes bytes(length);
        // About two bytes in three are below 40, so that counts and event types often land in the
        // ranges that choose a layout; the others take any value.
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 3 ? random() % 40 : random());
        for (const NamedMaker& maker : DataMakers)
            LayOver(maker, bytes, length);
        for (const NamedMaker& maker : BodyMakers)
            LayOver(maker, bytes, length);
        // A console record of class (1, 0) whose items and body are random.
        storagefixture::StorageBlueprint blueprint;
        blueprint.body = bytes;
        Bytes record = storagefixture::BuildStorageRecord(blueprint);
        // Offset 40 is the low byte of the item count. Setting it to 0 to 3 regardless of the
        // items built lets the map take random body bytes for items.
        record[40] = static_cast<BYTE>(random() % 4);
        for (const NamedMaker& maker : RecordMakers)
            LayOver(maker, record, record.size());
    }
}

TEST(VarrowRobustness, BuildModeMapsTranslateAndWriteOut)
{
    // The ASSERT inside BuildFromNothing returns from that call only, so one failing maker does
    // not keep the rest from running.
    for (const NamedMaker& maker : RecordMakers)
        BuildFromNothing(maker);
    for (const NamedMaker& maker : BodyMakers)
        BuildFromNothing(maker);
    for (const NamedMaker& maker : DataMakers)
        BuildFromNothing(maker);
}

}  // namespace
