// The array family's storage-console header with its items, and the disk id.
#include <gtest/gtest.h>

#include <string>

#include "layvex/storage/VarrowDiskIdMap.h"
#include "layvex/storage/VarrowStorageHdrMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using storagefixture::Bytes;

// The count is written after the build, so it can disagree with the single item that the record
// holds. It goes to offset 40 low byte first: 0x7FFFFFFF becomes FF FF FF 7F.
Bytes ConsoleRecord(DWORD count)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.sequence = 0x01020304;
    blueprint.items = {{9, {'S', 'R', 'V', '0', '1'}}};
    Bytes record = storagefixture::BuildStorageRecord(blueprint);
    for (int i = 0; i < 4; ++i)
        record[40 + i] = static_cast<BYTE>(count >> (8 * i));
    return record;
}

TEST(VarrowStorageHdr, ItemsAreNamedByTypeAndTheReservedBlockIsNotShown)
{
    Bytes record = ConsoleRecord(1);
    CVarrowStorageHdrMap map(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_TRUE(map.IsValid());
    DataField* item = map.GetField(static_cast<WORD>(CVarrowStorageHdrMap::idFirstTlv));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->GetName(), "Computer Name");
    // The item begins where the 44-byte header ends, and its 12 bytes bring the record to 56, the
    // event length printed below.
    EXPECT_EQ(item->GetFieldOffset(), 44u);
    EXPECT_EQ(item->GetSize(), 12u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(12)), nullptr);
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Varrow VSTC V1.1\"\n"
              "\"Event Leader\" = \"xfffffffd\"\n"
              "\"Header Length\" = \"44\"\n"
              "\"Event Length\" = \"56\"\n"
              "\"Header Major Revision\" = \"1\"\n"
              "\"Header Minor Revision\" = \"0\"\n"
              "\"O/S Type\" = \"1\"\n"
              "\"Major Class\" = \"1\"\n"
              "\"Minor Class\" = \"0\"\n"
              "\"Number of TLV's\" = \"1\"\n"
              "\"Computer Name\" = \"SRV01\" ;last\n");
}

TEST(VarrowStorageHdr, LeaderAndCountsAreTakenAsTheyStand)
{
    // A record without the console's leader is laid out all the same and never written.
    Bytes record = ConsoleRecord(1);
    record[0] = 0x78;
    // The map is given a pointer it could write through, so the record is compared with a copy
    // taken beforehand.
    const Bytes before = record;
    CVarrowStorageHdrMap foreign(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_TRUE(foreign.IsValid());
    EXPECT_STREQ(foreign.GetField(static_cast<WORD>(CVarrowStorageHdrMap::idFirstTlv))->GetName(), "Computer Name");
    EXPECT_EQ(record, before);

    // A count that reads as negative adds no items.
    Bytes negative = ConsoleRecord(0xFFFFFFFF);
    // Read as signed, 0xFFFFFFFF is -1; as an unsigned count it would ask for far more items than
    // 56 bytes can hold.
    CVarrowStorageHdrMap none(negative.data(), static_cast<DWORD>(negative.size()));
    EXPECT_TRUE(none.IsValid());
    EXPECT_EQ(none.GetField(static_cast<WORD>(CVarrowStorageHdrMap::idFirstTlv)), nullptr);

    // A count past the record's items stops at the last item inside it.
    Bytes huge = ConsoleRecord(0x7FFFFFFF);
    // The 56 bytes hold one item, so the layout has to stop at the record's end and not at the
    // count of 2147483647.
    CVarrowStorageHdrMap bounded(huge.data(), static_cast<DWORD>(huge.size()));
    EXPECT_NE(bounded.GetField(static_cast<WORD>(CVarrowStorageHdrMap::idFirstTlv)), nullptr);
    EXPECT_EQ(bounded.GetField(static_cast<WORD>(CVarrowStorageHdrMap::idFirstTlv + 2)), nullptr);
}

TEST(VarrowDiskId, IdentityIsShownInHex)
{
    // Vendor, model and revision take 8, 16 and 4 of these 28 bytes. The widths are fixed and no
    // terminator is copied, so the model's trailing blank belongs to it and shows as the final 20
    // in its hex.
    const std::string text = "ACMEDISKQuick Disk 9000 1.02";
    Bytes bytes(text.begin(), text.end());
    CVarrowVSTCDiskIdMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    EXPECT_TRUE(map.IsValid());
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Varrow VSTC Disk Id\"\n"
              "\"Disk Vendor Id\" = \"41434d454449534b\"\n"
              "\"Disk Model\" = \"517569636b204469736b203930303020\"\n"
              "\"Disk Revision\" = \"312e3032\" ;last\n");
}

}  // namespace
