// One fuzz input through one of a rule library's translators, called directly. Byte 0 picks the
// translator, byte 1 the instance and whether to run the self-test, bytes 2-3 the length (at most the
// bytes that follow; byte 2 is also a field translator's table); the data is a copy of exactly the rest,
// so a read past it is caught. Negative lengths other than -1 write into their data and are for
// self-tests only, so they are never passed.
#pragma once

#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "rules/toolkit/Toolkit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace fuzzcheck {

inline void CallRuleTranslator(const std::uint8_t* data,
                               std::size_t size,
                               std::span<StructureTranslator* const> structures,
                               std::span<FieldTranslator* const> fields)
{
    if (size < 4)
        return;
    const std::size_t pick = data[0] % (structures.size() + fields.size());
    const WORD instance = data[1] & 0xF;
    const bool selfTest = (data[1] & 0x80) != 0;
    const std::size_t rest = size - 4;
    const DWORD length = selfTest ? 0xFFFFFFFF : static_cast<DWORD>((data[2] | data[3] << 8) % (rest + 1));
    auto copy = std::make_unique<std::uint8_t[]>(rest);
    std::memcpy(copy.get(), data + 4, rest);
    CEvtInfo info;
    if (pick < structures.size()) {
        structures[pick](copy.get(), nullptr, length, info, instance, 0);
    } else {
        const DWORD fieldId = static_cast<DWORD>(data[2]) << 20;
        fields[pick - structures.size()](copy.get(), length, info, instance, fieldId);
    }
    TouchFields(info);
}

}  // namespace fuzzcheck
