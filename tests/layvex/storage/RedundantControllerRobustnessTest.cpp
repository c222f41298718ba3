// Every redundant-controller map over truncated and random message bodies and in build mode,
// translated in all three modes: nothing is read outside the buffer and nothing is written.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RctrConfigMessageMaps.h"
#include "layvex/storage/RctrRaidsetMessageMaps.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "tests/layvex/support/MapRobustness.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// Each entry is laid over every buffer, whether or not the message suits that map. A new map is
// covered by all three tests once it has an entry here.
const NamedMaker Makers[] = {
    Maker<CVarrowEventHdrMap>("CVarrowEventHdrMap"),
    Maker<CVarrowRCTREventMap>("CVarrowRCTREventMap"),
    Maker<CVarrowRCSCEventMap>("CVarrowRCSCEventMap"),
    Maker<CVarrowRCPEAEventMap>("CVarrowRCPEAEventMap"),
    Maker<CVarrowDriveValidationEventMap>("CVarrowDriveValidationEventMap"),
    Maker<CVarrowSwapLEventMap>("CVarrowSwapLEventMap"),
    Maker<CVarrowValidationDegradedEventMap>("CVarrowValidationDegradedEventMap"),
    Maker<CVarrowRCTRUnitConfigMap>("CVarrowRCTRUnitConfigMap"),
    Maker<CVarrowRCTRSysConfigMap>("CVarrowRCTRSysConfigMap"),
    Maker<CVarrowRCTRHostConfigMap>("CVarrowRCTRHostConfigMap"),
    Maker<CVarrowRCTRRedGrpInfoMap>("CVarrowRCTRRedGrpInfoMap"),
    Maker<CVarrowRCTR_BindFailedMap>("CVarrowRCTR_BindFailedMap"),
    Maker<CVarrowRCTR_BF_TimeoutMap>("CVarrowRCTR_BF_TimeoutMap"),
    Maker<CVarrowRCTR_BF_CacheMissMatchMap>("CVarrowRCTR_BF_CacheMissMatchMap"),
    Maker<CVarrowRCTR_BF_FWMissMatchMap>("CVarrowRCTR_BF_FWMissMatchMap"),
    Maker<CVarrowRCTR_BF_HwMissMatchMap>("CVarrowRCTR_BF_HwMissMatchMap"),
    Maker<CVarrowRCTR_BF_HwErrMap>("CVarrowRCTR_BF_HwErrMap"),
    Maker<CVarrowRCTR_BF_ParityErrMap>("CVarrowRCTR_BF_ParityErrMap"),
    Maker<CVarrowRCTR_BF_HostMapErrMap>("CVarrowRCTR_BF_HostMapErrMap"),
    Maker<CVarrowRCTR_BF_UnexpectedOpcodeMap>("CVarrowRCTR_BF_UnexpectedOpcodeMap"),
    Maker<CVarrowRCTR_SwitchOverMap>("CVarrowRCTR_SwitchOverMap"),
    Maker<CVarrowRCTR_RaidsetChangeMap>("CVarrowRCTR_RaidsetChangeMap"),
    Maker<CVarrowRCTR_RC_NewRaidsetMap>("CVarrowRCTR_RC_NewRaidsetMap"),
    Maker<CVarrowRCTR_RC_RebuildRaidsetMap>("CVarrowRCTR_RC_RebuildRaidsetMap"),
    Maker<CVarrowRCTR_RC_DrvFailureRaidsetMap>("CVarrowRCTR_RC_DrvFailureRaidsetMap"),
    Maker<CVarrowRCTR_RC_SpareAddedRaidsetMap>("CVarrowRCTR_RC_SpareAddedRaidsetMap"),
    Maker<CVarrowRCTR_DriveRequestMap>("CVarrowRCTR_DriveRequestMap"),
    Maker<CVarrowRCTR_DriveRequestRejectedMap>("CVarrowRCTR_DriveRequestRejectedMap"),
    Maker<CVarrowRCTR_WrtCacheEnStatusMap>("CVarrowRCTR_WrtCacheEnStatusMap"),
    Maker<CVarrowRCTR_HostLunMap>("CVarrowRCTR_HostLunMap"),
};

// A message of each type, with a reason or change type that picks each body layout.
Bytes Message(BYTE type, BYTE reason, BYTE count, BYTE first, BYTE second)
{
    // Four leading bytes, a 158-byte body and three bytes behind it. Byte 1 is not set below and
    // keeps the filler.
    Bytes message(4 + 158 + 3, 0x5A);
    message[0] = count;
    message[2] = type;
    message[3] = reason;
    message[4] = first;
    message[5] = second;
    return message;
}

// Collects the messages that the truncation test cuts short. The first loop gives each type one
// reason, and the later ones vary the byte that picks a layout within a type.
std::vector<Bytes> WellFormed()
{
    std::vector<Bytes> records;
    for (int type = 0; type <= 32; ++type)
        records.push_back(Message(static_cast<BYTE>(type), static_cast<BYTE>(type % 10), 16, 1, 2));
    // The loop above gave type 8 only reason 8, as 8 % 10 is 8; here it gets all ten.
    for (BYTE reason = 0; reason <= 9; ++reason)
        records.push_back(Message(8, reason, 16, 0, 0));
    // The change type is the second body byte, byte 5 of the message.
    for (BYTE change = 0; change <= 5; ++change)
        records.push_back(Message(12, 0, 16, 0, change));
    // Counts of 200 and 255 are larger than the 161 bytes that follow the four leading ones, so a
    // map that trusted the count would run off the buffer.
    for (BYTE count : {0, 4, 154, 200, 255})
        records.push_back(Message(7, 0, count, 0, 0));
    for (BYTE status = 0; status <= 9; ++status)
        for (BYTE reason = 0; reason <= (status == 4 ? 6 : 0); ++reason)
            records.push_back(Message(status, reason, 0, 0, 0));
    for (BYTE action = 0; action <= 10; ++action) {
        Bytes parity(20, 0);
        parity[12] = action;
        records.push_back(parity);
    }
    // Wrapped in an event body, so that a cut can also fall inside a map that the header has
    // chosen.
    for (BYTE type : {27, 28, 29, 31, 34, 35, 36})
        records.push_back(storagefixture::ControllerBody(type, 1, 1, 1, 99, 1, 1, 1, Message(7, 0, 160, 0, 0)));
    return records;
}

TEST(RedundantControllerRobustness, EveryTruncationOfWellFormedMessages)
{
    // Lengths go up by one within 24 bytes of either end and by seven between. For 165 bytes that
    // is 0 to 24, then 31, 38 and so on to 143, then each length to 165. A step of seven is taken
    // only with at least 24 bytes left, so it cannot jump over the full length.
    for (const Bytes& bytes : WellFormed())
        for (size_t length = 0; length <= bytes.size(); length += (length < 24 || bytes.size() - length < 24) ? 1 : 7)
            for (const NamedMaker& maker : Makers)
                LayOver(maker, bytes, length);
}

TEST(RedundantControllerRobustness, RandomBuffers)
{
    // A fixed seed gives the same buffers on every run, so a failure can be repeated.
    std::mt19937 random(20261227);
    for (int round = 0; round < 400; ++round) {
        // Lengths run from 0 to 199, so empty buffers can occur too.
        const size_t length = random() % 200;
        Bytes bytes(length);
        // Two bytes in three stay below 40, where the type, status and reason codes lie; evenly
        // spread bytes would seldom pick a known layout. The third may take any value.
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 3 ? random() % 40 : random());
        for (const NamedMaker& maker : Makers)
            LayOver(maker, bytes, length);
    }
}

TEST(RedundantControllerRobustness, BuildModeMapsTranslate)
{
    // There is no buffer here at all, so each map has to manage without a record to read.
    for (const NamedMaker& maker : Makers)
        BuildFromNothing(maker);
}

}  // namespace
