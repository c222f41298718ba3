// Damaged and random event data through the root translation: every source's road must stay inside
// the record and end with a result.
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace toolkit_test;

namespace {

struct Road {
    const char* source;
    WORD category;
    DWORD eventId;
};

const Road kRoads[] = {
    {"ErrorSvc", 1, 0x1000},
    {"ErrorSvc", 2, 0x1000},
    {"ZvrErSvc", 0, 0x1000},
    {"DrWatson", 0, 0x1000},
    {"Disk", 0, 0xC0040006},
    {"qzhService", 0, 0x1000},
    {"QZHDISK", 0, 6},
    {"QZTTest", 0, 0x1000},
    {"ZozorEveze", 0, 0x1000},
    {"Srv", 0, 0xC0040006},
    {"Srv", 0, 0x1000},
};

TEST(RobustnessTest, RandomDataOfEveryLengthOnEveryRoad)
{
    std::mt19937 random(20261226);
    AmbrithMap map;
    for (const Road& road : kRoads) {
        for (std::size_t length = 0; length <= 420; length += 7) {
            evtfixture::Bytes data(length);
            for (BYTE& b : data)
                b = static_cast<BYTE>(random());
            // Markers and length words that send the data down the deeper roads.
            if (length >= 12 && length % 2 == 0) {
                PutDword(data, 0, road.source[0] == 'q' ? 0xFFFFFFFD : 0xFFFFFFFE);
                PutDword(data, 8, static_cast<DWORD>(length));
            }
            if (length >= 64 && length % 3 == 0)
                data[2] = 24;
            CEvtStruct event = Event(Record(road.source, data, road.category, road.eventId));
            CEvtInfo info;
            EXPECT_GE(TranslateHeader(&event, map.Map(), event.GetEventLength(), info, 0, 0), 0) << road.source;
            EXPECT_GE(DisplayFields(info).size(), 10u) << road.source << " " << length;
        }
    }
}

TEST(RobustnessTest, RecordsWhoseLengthWordsLie)
{
    AmbrithMap map;
    for (const Road& road : kRoads) {
        const evtfixture::Bytes good = Record(road.source, evtfixture::Bytes(96, 0x5A), road.category, road.eventId);
        const struct {
            std::size_t at;
            DWORD value;
        } lies[] = {{48, 0xFFFFFFF0}, {52, 0xFFFFFFF0}, {52, 0}, {36, 0xFFFFFFFF}, {0, 0xFFFFFFFF}, {0, 60}};
        for (const auto& lie : lies) {
            evtfixture::Bytes record = good;
            PutDword(record, lie.at, lie.value);
            CEvtStruct event = Event(record);
            CEvtInfo info;
            // The caller's record length may overstate the record too.
            TranslateHeader(&event, map.Map(), static_cast<DWORD>(record.size()) + 4096, info, 0, 0);
            EXPECT_GE(DisplayFields(info).size(), 10u) << road.source << " @" << lie.at;
        }
    }
}

TEST(RobustnessTest, NoEventTranslatesToNothing)
{
    AmbrithMap map;
    CEvtInfo info;
    EXPECT_EQ(TranslateHeader(nullptr, map.Map(), 0, info, 0, 0), 0);
    EXPECT_TRUE(DisplayFields(info).empty());
    CEvtStruct empty;
    EXPECT_EQ(TranslateHeader(&empty, map.Map(), 0, info, 0, 0), 1);
}

}  // namespace
