// The SCSI, port and bus maps and the storage driver's maps over truncated and random buffers, in
// build mode, and over read-only memory with a guard page behind it, translated in all three modes:
// nothing is read outside the buffer and nothing is written into it.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "layvex/headers/NTHdr.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/storage/ScsiCommandBlockMaps.h"
#include "layvex/storage/ScsiModePageMaps.h"
#include "layvex/storage/ScsiPacketMap.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "layvex/storage/VarrowScsiEventMaps.h"
#include "tests/layvex/support/MapRobustness.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/storage/ScsiEventFixture.h"

namespace {

using storagefixture::Bytes;

// Each test below runs its data through this whole table, so a map type added here is covered by
// all of them. The string is only a label; the build-mode test prints it when an expectation
// fails.
const NamedMaker Makers[] = {
    Maker<MAP_QZHSCSIHdr>("packet"),
    Maker<MAP_QZHLoad>("loaded"),
    Maker<MAP_QZHNotLoad>("not loaded"),
    Maker<MAP_QZHFailSafeLock>("fail-safe lock"),
    Maker<MAP_QZHSenseData1>("controller sense"),
    Maker<MAP_QZHSenseData2>("standard sense"),
    Maker<CSCSICommandMap>("SCSI packet"),
    Maker<CSCSIWriteBufferMap>("write buffer"),
    Maker<CSCSIReadExtendedMap>("read extended"),
    Maker<CSCSIChangeDefinitionMap>("change definition"),
    Maker<CVarrowSCSIModePagesMap>("mode pages"),
    Maker<CVarrowUnknownEventMap>("unknown event"),
    Maker<CVarrowScsiEventMap>("SCSI event"),
    Maker<CVarrowPortEventMap>("port event"),
    Maker<CVarrowParityErrorEventMap>("parity error"),
    Maker<CVarrowSCSIHostEventMap>("host event"),
    Maker<CVarrowUnPortIntEventMap>("port interrupt"),
    Maker<CVarrowEventHdrMap>("event header"),
    Maker<MAP_NTHdr>("NT record"),
};

// Only the event type and the data vary between the controller records; the sequence number, date
// and time are fixed, because the maps under test choose their layout by the type.
Bytes Body(BYTE type, const Bytes& data)
{
    return storagefixture::ControllerBody(type, 1, 7, 4, 99, 9, 15, 0, data);
}

// Wraps `data` in a complete NT event record, so that the maps also meet a long buffer with a
// header and strings in front of the data.
Bytes DiskRecord(DWORD code, const Bytes& data, bool utf16)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "qzhdisk";
    blueprint.computer = "SERVER1";
    // The code fills the low bits of the event identifier: code 33 gives 0xC0070021 and code 256
    // gives 0xC0070100.
    blueprint.eventId = 0xC0070000 | code;
    blueprint.data = data;
    blueprint.utf16 = utf16;
    return evtfixture::BuildRecord(blueprint);
}

// Well-formed records of every layout here.
std::vector<Bytes> Records()
{
    // The pattern makes neighbouring bytes differ and wraps at 256: byte 36 is 252 and byte 37 is
    // 3. Lengths and codes taken from this buffer are therefore a mix of small and large values.
    Bytes modePages(148);
    for (size_t i = 0; i < modePages.size(); ++i)
        modePages[i] = static_cast<BYTE>(i * 7);
    // The first seven entries are bare event data; the `Body` entries put a controller header of
    // the matching type in front. The second SCSI event passes 12 bytes of its own that begin with
    // 0x3B, the SCSI opcode of WRITE BUFFER.
    std::vector<Bytes> records = {
        storagefixture::FailSafeLockData(),
        storagefixture::SenseData(),
        storagefixture::ScsiEventData(),
        storagefixture::ScsiEventData({0x3B, 0x02, 0x01, 0x12, 0x34, 0x56, 0, 0, 0x40, 0, 0, 0}),
        storagefixture::PortEventData(),
        storagefixture::HostEventData(),
        modePages,
        Body(1, storagefixture::ScsiEventData()),
        Body(2, storagefixture::PortEventData()),
        Body(14, storagefixture::HostEventData()),
        Body(22, Bytes(38, 0x13)),
        Body(3, {1, 2, 3, 4}),
        Body(0, {9, 0, 0, 0}),
    };
    // Nine codes in two string widths add 18 records, all with the same fail-safe lock data.
    for (DWORD code : {0u, 1u, 2u, 6u, 7u, 11u, 15u, 33u, 256u})
        for (bool utf16 : {false, true})
            records.push_back(DiskRecord(code, storagefixture::FailSafeLockData(), utf16));
    return records;
}

TEST(ScsiMapsRobustness, EveryTruncationOfWellFormedRecords)
{
    // Each map is laid over each record, including those of other layouts, at lengths from 0 up to
    // and including the full size. The 148 bytes of mode pages alone give 149 lengths for 19 maps,
    // or 2831 runs.
    for (const Bytes& record : Records())
        for (size_t length = 0; length <= record.size(); ++length)
            for (const NamedMaker& maker : Makers)
                LayOver(maker, record, length);
}

TEST(ScsiMapsRobustness, RandomBuffers)
{
    // The seed is fixed and the standard defines the output of mt19937, so a failing round comes
    // back with the same bytes on the next run. Adding or removing a draw changes all the buffers
    // after it.
    std::mt19937 random(20261227);
    for (int round = 0; round < 600; ++round) {
        // Sizes run from 0 to 199, so an empty buffer can occur.
        Bytes bytes(random() % 200);
        // About two bytes in three are below 40, where small codes and lengths lie; the others can
        // take any value.
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 3 ? random() % 40 : random());
        // About half of the buffers get a first byte below 0x60. The check for an empty buffer has
        // to come first, since `bytes[0]` does not exist there.
        if (!bytes.empty() && random() % 2)
            bytes[0] = static_cast<BYTE>(random() % 0x60);
        for (const NamedMaker& maker : Makers)
            LayOver(maker, bytes, bytes.size());
    }
}

TEST(ScsiMapsRobustness, BuildModeMapsTranslate)
{
    for (const NamedMaker& maker : Makers) {
        // A null buffer of length 0 is what puts a map into build mode. Translation must then
        // manage without any record bytes.
        std::unique_ptr<Layvex> map(maker.make(nullptr, 0));
        EXPECT_TRUE(map->GetFlags() & LVX_BUILD_MODE) << maker.name;
        TranslateAllModes(*map);
    }
}

// Read-only pages with an inaccessible page behind them: a write into the record or a read past its
// end stops the test.
class ReadOnlyRecord {
public:
    // The record is placed at the end of its pages, not at their start, so that its last byte
    // touches the guard page. With pages of 4096 bytes, a record of 148 starts at offset 3948 and
    // the first byte past it is inaccessible.
    explicit ReadOnlyRecord(const Bytes& bytes)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // Rounds up to whole pages, as protection works per page: 5000 bytes take 8192 with pages
        // of 4096.
        m_dataPages = (bytes.size() + page - 1) / page * page;
        m_size = m_dataPages + page;
        void* area = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(area, MAP_FAILED);
        m_area = static_cast<BYTE*>(area);
        m_data = m_area + m_dataPages - bytes.size();
        // The copy has to precede the mprotect calls, after which these pages can no longer be
        // written.
        std::memcpy(m_data, bytes.data(), bytes.size());
        EXPECT_EQ(mprotect(m_area, m_dataPages, PROT_READ), 0);
        EXPECT_EQ(mprotect(m_area + m_dataPages, page, PROT_NONE), 0);
    }
    ~ReadOnlyRecord() { munmap(m_area, m_size); }
    // The destructor unmaps the area, so a copy would unmap the same pages a second time.
    ReadOnlyRecord(const ReadOnlyRecord&) = delete;
    ReadOnlyRecord& operator=(const ReadOnlyRecord&) = delete;

    BYTE* Data() const { return m_data; }

private:
    BYTE* m_area = nullptr;
    BYTE* m_data = nullptr;
    size_t m_dataPages = 0;
    size_t m_size = 0;
};

TEST(ScsiMapsRobustness, ReadOnlyRecordsTranslateInEveryMode)
{
    for (const Bytes& record : Records()) {
        // Declared outside the loop over the makers, so the pages outlive each map that is laid
        // over them.
        ReadOnlyRecord memory(record);
        for (const NamedMaker& maker : Makers) {
            std::unique_ptr<Layvex> map(maker.make(memory.Data(), static_cast<DWORD>(record.size())));
            TranslateAllModes(*map);
        }
    }
}

}  // namespace
