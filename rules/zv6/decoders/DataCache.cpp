// ZV6 data-cache registers: the status DC_STAT and the ECC syndromes of the low (DC0) and high (DC1)
// quadword of a data-cache word. The syndrome code is one table of 256 entries, from which both syndrome
// decoders' rows and texts are built; DC1 names the same bits 64 (data) or 8 (check) higher. Blanks in
// the DC_STAT texts ("Pipeline 0  Detected") stand as the system prints them.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <array>
#include <cstddef>

namespace zv6 {
namespace {

// Codes not listed add no line.
constexpr CodeRow kDcStatCodes[] = {
    {0, Str(6542, "Bx00000 - NO Error Detected")},
    {1, Str(6543, "Bx00001 - Tag Parity Error in Pipeline 0")},
    {2, Str(6544, "Bx00010 - Tag Parity Error in Pipeline 1")},
    {4, Str(6545, "Bx00100 - Dcache Data Correctable ECC Error (Store)")},
    {8, Str(6546, "Bx01000 - Dcache Data Correctable ECC Error (Load)")},
    {16, Str(6547, "Bx10000 - Second Error Occurred, DC Tag Parity or Ecc")},
    {17, Str(6548, "Bx10001 - Second Tag Parity Error in Pipeline 0  Detected")},
    {18, Str(6549, "Bx10010 - Second Tag Parity Error in Pipeline 1  Detected")},
    {20, Str(6550, "Bx10100 - Second Dcache Data Correctable ECC Error (Store) Detected")},
    {24, Str(6551, "Bx11000 - Second Dcache Data Correctable ECC Error (Load)  Detected")},
};
constexpr Group kDcStatGroups[] = {Codes(0x1F, kDcStatCodes, Str(6541, "Status Bits(04:00>"))};

// What a syndrome of the low quadword names: data bit 0-63, or check bit 0-7 as kCheck + n.
constexpr int kNone = -1;
constexpr int kCheck = 64;
constexpr std::size_t kSyndromeRows = 72;

struct SyndromeBit {
    unsigned char syndrome;
    int bit;
};

constexpr int C(int check)
{
    return kCheck + check;
}

// The code's table, as printed beside the register's description.
constexpr SyndromeBit kSyndromeTable[kSyndromeRows] = {
    {0x01, C(0)}, {0x02, C(1)}, {0x04, C(2)}, {0x08, C(3)}, {0x0B, 17}, {0x0E, 16},   {0x10, C(4)}, {0x13, 18},
    {0x15, 19},   {0x16, 20},   {0x19, 21},   {0x1A, 22},   {0x1C, 23}, {0x20, C(5)}, {0x23, 8},    {0x25, 9},
    {0x26, 10},   {0x29, 11},   {0x2A, 12},   {0x2C, 13},   {0x31, 14}, {0x34, 15},   {0x40, C(6)}, {0x4A, 33},
    {0x4F, 32},   {0x52, 34},   {0x54, 35},   {0x57, 36},   {0x58, 37}, {0x5B, 38},   {0x5D, 39},   {0x62, 56},
    {0x64, 57},   {0x67, 58},   {0x68, 59},   {0x6B, 60},   {0x6D, 61}, {0x70, 62},   {0x75, 63},   {0x80, C(7)},
    {0x8A, 49},   {0x8F, 48},   {0x92, 50},   {0x94, 51},   {0x97, 52}, {0x98, 53},   {0x9B, 54},   {0x9D, 55},
    {0xA2, 40},   {0xA4, 41},   {0xA7, 42},   {0xA8, 43},   {0xAB, 44}, {0xAD, 45},   {0xB0, 46},   {0xB5, 47},
    {0xCB, 1},    {0xCE, 0},    {0xD3, 2},    {0xD5, 3},    {0xD6, 4},  {0xD9, 5},    {0xDA, 6},    {0xDC, 7},
    {0xE3, 24},   {0xE5, 25},   {0xE6, 26},   {0xE9, 27},   {0xEA, 28}, {0xEC, 29},   {0xF1, 30},   {0xF4, 31},
};

constexpr std::array<int, 256> MakeSyndromeBits()
{
    std::array<int, 256> bits{};
    bits.fill(kNone);
    for (const SyndromeBit& row : kSyndromeTable)
        bits[row.syndrome] = row.bit;
    return bits;
}

// The bit each of the 256 syndromes names, kNone for more than one.
constexpr std::array<int, 256> kSyndromeBits = MakeSyndromeBits();

// "0x0B - Data Bit = 017": a row's text, its terminator included.
struct SyndromeText {
    char text[22];
};
using SyndromeTexts = std::array<SyndromeText, kSyndromeRows>;

constexpr char HexDigit(unsigned digit)
{
    return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}

// The texts of one half in ascending syndrome order; the half's data bits begin at dataBase, its check
// bits at checkBase.
constexpr SyndromeTexts MakeSyndromeTexts(int dataBase, int checkBase)
{
    SyndromeTexts texts{};
    std::size_t row = 0;
    for (unsigned syndrome = 0; syndrome < kSyndromeBits.size(); ++syndrome) {
        const int bit = kSyndromeBits[syndrome];
        if (bit == kNone)
            continue;
        char* out = texts[row++].text;
        *out++ = '0';
        *out++ = 'x';
        *out++ = HexDigit(syndrome >> 4);
        *out++ = HexDigit(syndrome & 0xF);
        for (const char* middle = " - Data Bit = "; *middle != '\0'; ++middle)
            *out++ = *middle;
        if (bit >= kCheck) {
            const int check = checkBase + bit - kCheck;
            *out++ = 'C';
            *out++ = static_cast<char>('0' + check / 10);
            *out++ = static_cast<char>('0' + check % 10);
        } else {
            const int data = dataBase + bit;
            *out++ = static_cast<char>('0' + data / 100);
            *out++ = static_cast<char>('0' + data / 10 % 10);
            *out++ = static_cast<char>('0' + data % 10);
        }
        *out = '\0';
    }
    return texts;
}

constexpr SyndromeTexts kDc0Texts = MakeSyndromeTexts(0, 0);
constexpr SyndromeTexts kDc1Texts = MakeSyndromeTexts(64, 8);

// The rows of one half: ascending syndromes, their texts numbered from firstText on.
constexpr std::array<CodeRow, kSyndromeRows> MakeSyndromeRows(const SyndromeTexts& texts, UINT firstText)
{
    std::array<CodeRow, kSyndromeRows> rows{};
    std::size_t row = 0;
    for (unsigned syndrome = 0; syndrome < kSyndromeBits.size(); ++syndrome) {
        if (kSyndromeBits[syndrome] == kNone)
            continue;
        rows[row] = {syndrome, {Id(firstText + static_cast<UINT>(row)), texts[row].text}};
        ++row;
    }
    return rows;
}

constexpr auto kDc0Rows = MakeSyndromeRows(kDc0Texts, 6629);
constexpr auto kDc1Rows = MakeSyndromeRows(kDc1Texts, 6555);
static_assert(kDc0Rows.back().code == 0xF4 && kDc1Rows.front().code == 0x01);

constexpr Group kDc0Groups[] = {Codes(0xFF, kDc0Rows, {}, Str(6701, "Multiple Bit Error"))};
constexpr Group kDc1Groups[] = {Codes(0xFF, kDc1Rows, {}, Str(6627, "Multiple Bit Error"))};

}  // namespace

constexpr Register kDcStat{.label = Str(6540, "DC_STAT"), .width = 8, .groups = kDcStatGroups};
constexpr Register kDc0Syndrome{.label = Str(6628, "DC0 SYNDROME"), .width = 8, .groups = kDc0Groups};
constexpr Register kDc1Syndrome{.label = Str(6554, "DC1 SYNDROME"), .width = 8, .groups = kDc1Groups};

int Translate_ZV6_CPU_DC_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDcStat, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_DC0_SYNDROME(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDc0Syndrome, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_DC1_SYNDROME(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDc1Syndrome, field, length, info, instance, fieldId);
}

}  // namespace zv6
