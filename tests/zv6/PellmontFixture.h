// What the tests of Pellmont's structures share: recording fakes in place of the Brannock translators
// Pellmont calls, runs of a translator over a heap block of exactly the data's size, and the lines as
// their labels and free texts. The test program compiles Pellmont's code in, so it reaches the table of
// Brannock calls.
#pragma once

#include "rules/toolkit/kit/RuleKit.h"
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/Pellmont.h"
#include "tests/zv6/Zv6Fixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellmonttest {

using kestraltest::Bytes;
using kestraltest::Line;
using kestraltest::Lines;
using kestraltest::PutLe;
using zv6test::Texts;

// One call of a Brannock translator: its data's offset from the block given to the fakes (-1 for none),
// its length, instance and, for the PCI-adapter subpacket, mode, header flag and group kind.
struct Call {
    std::string name;
    std::ptrdiff_t offset;
    DWORD length;
    WORD instance;
    DWORD mode = 0;
    DWORD headerFlag = 0;
    DWORD groupKind = 0;
    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Call& call)
{
    return out << call.name << "@" << call.offset << " length " << static_cast<std::int32_t>(call.length)
               << " instance " << call.instance << " mode " << call.mode << "," << call.headerFlag << ","
               << call.groupKind;
}

// While it lives, Pellmont calls these fakes instead of Brannock: each records its call, adds the free
// text "[name]" and returns the result set for its name (1 unless set).
class FakeBrannock {
public:
    FakeBrannock() : m_saved(pellmont::Brannock())
    {
        s_current = this;
        pellmont::Brannock() = {
            .commonQkepHeader = &Structure<kQkepHeader>,
            .softwareFlags = &Field<kSoftwareFlags>,
            .deviceType = &Field<kDeviceType>,
            .configuration = &Field<kConfiguration>,
            .virtualIds = &Field<kVirtualIds>,
            .memorySubpacket = &Structure<kMemory>,
            .ioPortSubpacket = &Structure<kIoPort>,
            .pciBusSnapshot = &Structure<kPciBus>,
            .eisaSubpacket = &Structure<kEisa>,
            .pciaSubpacket = &Pcia,
        };
    }
    ~FakeBrannock()
    {
        pellmont::Brannock() = m_saved;
        s_current = nullptr;
    }
    FakeBrannock(const FakeBrannock&) = delete;
    FakeBrannock& operator=(const FakeBrannock&) = delete;

    // The block that offsets are counted from.
    const BYTE* base = nullptr;
    std::vector<Call> calls;
    std::map<std::string, int> results;

    std::vector<Call> CallsOf(const std::string& name) const
    {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.name == name)
                found.push_back(call);
        }
        return found;
    }

private:
    static constexpr const char kQkepHeader[] = "QKEP_HEADER";
    static constexpr const char kSoftwareFlags[] = "SW_GEN_FLGS";
    static constexpr const char kDeviceType[] = "LDEV";
    static constexpr const char kConfiguration[] = "QKCNR";
    static constexpr const char kVirtualIds[] = "QKVID";
    static constexpr const char kMemory[] = "QKMEM";
    static constexpr const char kIoPort[] = "QKIOP";
    static constexpr const char kPciBus[] = "PCI_BUS_SNAP";
    static constexpr const char kEisa[] = "ESC";

    static int Record(Call call, const void* data, CEvtInfo& info)
    {
        FakeBrannock& self = *s_current;
        call.offset = data != nullptr && self.base != nullptr ? static_cast<const BYTE*>(data) - self.base : -1;
        self.calls.push_back(call);
        AddFreeText(info, CString(("[" + call.name + "]").c_str()), call.instance);
        const auto result = self.results.find(call.name);
        return result != self.results.end() ? result->second : 1;
    }

    template <const char* Name>
    static int Field(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
    {
        return Record({Name, 0, length, instance}, field, info);
    }

    template <const char* Name>
    static int Structure(void* data, void* /*map*/, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
    {
        return Record({Name, 0, length, instance}, data, info);
    }

    static int Pcia(void* data,
                    void* /*map*/,
                    DWORD length,
                    CEvtInfo& info,
                    WORD instance,
                    DWORD mode,
                    DWORD headerFlag,
                    DWORD groupKind)
    {
        return Record({"PCIA", 0, length, instance, mode, headerFlag, groupKind}, data, info);
    }

    inline static FakeBrannock* s_current = nullptr;
    pellmont::BrannockCalls m_saved;
};

struct Outcome {
    int result;
    std::vector<Line> lines;
    std::string orvelClass;
    int matchKeys;
    std::vector<std::string> texts() const { return Texts(lines); }
};

// The translator over a heap block of exactly data's bytes (none for an empty block), with length (the
// data's size unless given); the fakes, when given, count offsets from the block.
inline Outcome Translate(StructureTranslator* translate,
                         const Bytes& data,
                         std::optional<DWORD> length = std::nullopt,
                         WORD instance = 0,
                         FakeBrannock* fakes = nullptr)
{
    std::unique_ptr<BYTE[]> block(data.empty() ? nullptr : new BYTE[data.size()]);
    std::copy(data.begin(), data.end(), block.get());
    if (fakes != nullptr)
        fakes->base = block.get();
    CEvtInfo info;
    const int result =
        translate(block.get(), nullptr, length.value_or(static_cast<DWORD>(data.size())), info, instance, 0);
    return {result, Lines(info), std::string(info.GetOrvelClass()), info.GetMatchKeyCount()};
}

// The directory of the rule libraries: the toolkit's.
inline std::string LibraryDirectory()
{
    Dl_info where{};
    if (dladdr(reinterpret_cast<const void*>(&LookupName), &where) == 0)
        throw std::runtime_error("dladdr");
    const std::string path = where.dli_fname;
    return path.substr(0, path.rfind('/'));
}

// The position of the first text equal to text, or the texts' count.
inline std::size_t IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

}  // namespace pellmonttest
