// Quenby's PCI vendor and class tables are made once from the Kestral decodes' rows, so the rows the two
// share are kept once. They differ in this alone: Quenby's vendor texts have six blanks where Kestral's
// have a tab and a blank, and its row of 1077 reads "x102B"; its classes' "other" rows use subclass 0x08,
// not 0x80. Every other text stands as Kestral's, the lower-case "vendor" of 108E and the unclosed
// parenthesis of 1015 included.
#include "rules/config/PciTables.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>

namespace quenby {

namespace {

constexpr DWORD kVendorShownOtherwise = 0x1077;
constexpr std::string_view kTabAndBlank = "\t ";
constexpr std::string_view kSixBlanks = "      ";

std::array<kestral::PciName, std::size(kestral::kPciVendors)> MakeVendors()
{
    // The texts of the rows that differ, as lasting as the table.
    static std::deque<std::string> ownTexts;
    std::array<kestral::PciName, std::size(kestral::kPciVendors)> rows;
    std::copy(std::begin(kestral::kPciVendors), std::end(kestral::kPciVendors), rows.begin());
    for (kestral::PciName& row : rows) {
        std::string text = row.text;
        if (const std::size_t tab = text.find(kTabAndBlank); tab != std::string::npos)
            text.replace(tab, kTabAndBlank.size(), kSixBlanks);
        if (row.key == kVendorShownOtherwise)
            if (const std::size_t id = text.find("x1077"); id != std::string::npos)
                text.replace(id, 5, "x102B");
        if (text != row.text)
            row.text = ownTexts.emplace_back(std::move(text)).c_str();
    }
    return rows;
}

std::array<kestral::PciName, std::size(kestral::kPciClasses)> MakeClasses()
{
    std::array<kestral::PciName, std::size(kestral::kPciClasses)> rows;
    std::copy(std::begin(kestral::kPciClasses), std::end(kestral::kPciClasses), rows.begin());
    // An "other" row (subclass 0x80, interface 0) moves to subclass 0x08; the order stays ascending.
    for (kestral::PciName& row : rows)
        if ((row.key & 0xFFFF) == 0x8000)
            row.key = (row.key & 0xFF0000) | 0x0800;
    return rows;
}

}  // namespace

std::span<const kestral::PciName> PciVendors()
{
    static const auto rows = MakeVendors();
    return rows;
}

std::span<const kestral::PciName> PciClasses()
{
    static const auto rows = MakeClasses();
    return rows;
}

}  // namespace quenby
