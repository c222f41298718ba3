// Pellmont's string table: the decoders' texts and the shared Kestral texts, every number with one text.
#include "tests/zv6/Zv6Fixture.h"

#include "port/afx/Modules.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/zv6/PellmontStrings.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zv6test {
namespace {

TEST(PellmontTextsTest, NoNumberStandsTwiceWithTwoTexts)
{
    std::map<UINT, std::string> seen;
    const auto check = [&seen](const ModuleString& row) {
        const auto [at, added] = seen.emplace(row.id, row.text);
        EXPECT_TRUE(added || at->second == row.text)
            << row.id << ": \"" << at->second << "\" and \"" << row.text << "\"";
    };
    for (const ModuleString& row : zv6::Texts())
        check(row);
    std::size_t count = 0;
    const ModuleString* records = PellmontRecordTexts(count);
    for (std::size_t i = 0; i < count; ++i)
        check(records[i]);
    // The shared Kestral texts stand at Pellmont's text base plus Brannock's numbers.
    for (std::size_t i = 0; i < kestral::kSharedTextCount; ++i)
        check({40000 + kestral::kSharedTexts[i].id, kestral::kSharedTexts[i].text});
    for (std::size_t i = 0; i < kestral::kCpuRegisterTextCount; ++i)
        check({40000 + kestral::kCpuRegisterTexts[i].id, kestral::kCpuRegisterTexts[i].text});
    for (std::size_t i = 0; i < kestral::kNodeRegisterTextCount; ++i)
        check({40000 + kestral::kNodeRegisterTexts[i].id, kestral::kNodeRegisterTexts[i].text});
}

}  // namespace
}  // namespace zv6test
