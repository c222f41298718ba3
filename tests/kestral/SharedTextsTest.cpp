// A library that carries the shared Kestral decoders finds their texts at its own text base.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/CString.h"
#include "port/afx/Modules.h"
#include "port/translation/TransHelpers.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/PalRegisters.h"

#include <gtest/gtest.h>

// This test program is the carrier: its own numbers would meet Brannock's.
namespace kestral {
extern const UINT kTextBase = 40000;
}

namespace {
kestral::SharedTexts g_carrierTexts;
}

namespace kestraltest {
namespace {

TEST(KestralSharedTextsTest, CarrierFindsTheTextsAtItsBasePlusTheId)
{
    CIDSResource resources(AfxGetInstanceHandle());
    CString text;
    ASSERT_TRUE(text.LoadString(40000 + IDS_PALTEMP_23));
    EXPECT_EQ(std::string(text), "PALTEMP23");

    Bytes field(8, 0);
    PutLe(field, 0, 0x1122334455667788ULL, 8);
    CEvtInfo info;
    ASSERT_TRUE(kestral::TranslatePalRegister(8, field.data(), 8, info, 0, 0));
    ASSERT_EQ(Lines(info).size(), 1u);
    EXPECT_EQ(Lines(info)[0].label, "PALTEMP0");
    EXPECT_EQ(Lines(info)[0].value, "0x1122334455667788");
}

}  // namespace
}  // namespace kestraltest
