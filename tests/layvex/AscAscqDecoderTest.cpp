// Sense-code lines of the two ASC/ASCQ decoders, over fields of a small map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/framework/DataField.h"
#include "layvex/framework/Xlate.h"
#include "layvex/ioerror/AscAscqDecoders.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

constexpr WORD PairField = 1;

// The one value a decoder gives the first field of a map over `bytes`, or "(no value)".
std::string Decode(XlateCallback decode, std::vector<BYTE> bytes, DWORD pairLength = 2)
{
    LambdaMap map(bytes.data(), static_cast<DWORD>(bytes.size()), [pairLength](LambdaMap& m) {
        m.Add(PairField, "ASC", DataFieldType::bytes, pairLength);
        m.Add(2, "ASCQ", DataFieldType::bytes, 1);
    });
    Xlate line;
    decode(&line, map.GetField(PairField));
    if (line.valueCount == 0)
        return "(no value)";
    EXPECT_EQ(line.valueCount, 1);
    EXPECT_NE(line.flags & XLATE_OWNS_VALUES, 0u);
    return line.values[0];
}

struct DecodeCase {
    const char* name;
    XlateCallback decode;
    std::vector<BYTE> bytes;
    const char* value;
};

class AscAscqDecoder : public testing::TestWithParam<DecodeCase> {};

TEST_P(AscAscqDecoder, ShowsTheCodeAndItsText)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Decode(c.decode, c.bytes), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Sense,
    AscAscqDecoder,
    testing::Values(
        DecodeCase{"ControllerCodeFirst",
                   DecodeAscAscq,
                   {0x3F, 0x85, 0x00},
                   "ASC:3f ASCQ:85 Test Unit Ready or Read Capacity Command Failed"},
        DecodeCase{"ControllerCodeQualifierFirst",
                   DecodeAscqAsc,
                   {0x85, 0x3F, 0x00},
                   "ASC:3f ASCQ:85 Test Unit Ready or Read Capacity Command Failed"},
        DecodeCase{"StandardCode",
                   DecodeAscAscq,
                   {0x29, 0x00, 0x00},
                   "ASC:29 ASCQ:00 Power on, Bus Reset, or Bus Device Reset occurred "},
        DecodeCase{"StandardCodeQualifierFirst",
                   DecodeAscqAsc,
                   {0x00, 0x29, 0x00},
                   "ASC:29 ASCQ:00 Power on, Bus Reset, or Bus Device Reset occurred "},
        DecodeCase{"DiagnosticComponent",
                   DecodeAscAscq,
                   {0x40, 0xA0, 0x00},
                   "ASC:40 ASCQ:a0 Diagnostic failure on component a0h "},
        DecodeCase{"RamFailure", DecodeAscAscq, {0x40, 0x00, 0x00}, "ASC:40 ASCQ:00 RAM failure "},
        DecodeCase{"UnknownCode", DecodeAscAscq, {0x7E, 0x01, 0x00}, "ASC:7e ASCQ:01 Unknown ASC ASCQ combination"},
        DecodeCase{"UnknownCodeQualifierFirst",
                   DecodeAscqAsc,
                   {0x01, 0x7E, 0x00},
                   "ASC:7e ASCQ:01 Unknown ASC ASCQ combination"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(AscAscqDecoderRows, EachDiagnosticComponentShowsItsOwnNumber)
{
    EXPECT_EQ(Decode(DecodeAscAscq, {0x40, 0x81, 0x00}), "ASC:40 ASCQ:81 Diagnostic failure on component 81h ");
    EXPECT_EQ(Decode(DecodeAscAscq, {0x40, 0x82, 0x00}), "ASC:40 ASCQ:82 Diagnostic failure on component 82h ");
}

TEST(AscAscqDecoderRows, ReadsTheQualifierFromTheFieldBehindAOneByteCode)
{
    EXPECT_EQ(Decode(DecodeAscAscq, {0x3F, 0x85}, 1), "ASC:3f ASCQ:85 Test Unit Ready or Read Capacity Command Failed");
}

TEST(AscAscqDecoderRows, NeverReadsPastTheBuffer)
{
    // A one-byte code at the end of the buffer: no qualifier to read, so no value.
    std::vector<BYTE> bytes = {0x29};
    LambdaMap map(bytes.data(), 1, [](LambdaMap& m) { m.Add(PairField, "ASC", DataFieldType::bytes, 1); });
    Xlate line;
    DecodeAscAscq(&line, map.GetField(PairField));
    EXPECT_EQ(line.valueCount, 0);

    // A pair that runs past the buffer is not valid and gets no value either.
    LambdaMap cut(bytes.data(), 1, [](LambdaMap& m) { m.Add(PairField, "ASC", DataFieldType::bytes, 2); });
    Xlate cutLine;
    DecodeAscqAsc(&cutLine, cut.GetField(PairField));
    EXPECT_EQ(cutLine.valueCount, 0);

    Xlate noField;
    DecodeAscAscq(&noField, nullptr);
    EXPECT_EQ(noField.valueCount, 0);
}

}  // namespace
