// Maps laid over outside bytes for the robustness tests: each over a heap block of exactly the given
// length, so that the sanitizers catch any read past it, translated in all three modes and checked
// never to write the bytes; and maps built from nothing.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "tests/layvex/support/TranslateAll.h"

// The map over the first `length` bytes: translated, its bytes unchanged, and a built map no larger
// than they are.
inline void LayOver(const NamedMaker& maker, const std::vector<BYTE>& bytes, std::size_t length)
{
    std::unique_ptr<BYTE[]> exact(new BYTE[length ? length : 1]);
    if (length)
        std::memcpy(exact.get(), bytes.data(), length);
    std::unique_ptr<Layvex> map(maker.make(exact.get(), static_cast<DWORD>(length)));
    if (!map)
        return;
    TranslateAllModes(*map);
    EXPECT_TRUE(!length || std::memcmp(exact.get(), bytes.data(), length) == 0)
        << maker.name << " wrote into its record";
    if (map->IsValid()) {
        EXPECT_LE(map->GetSize(), length) << maker.name;
    }
}

// The map built from nothing (build mode): it translates, and writes itself out as a new record.
inline void BuildFromNothing(const NamedMaker& maker)
{
    std::unique_ptr<Layvex> map(maker.make(nullptr, 0));
    ASSERT_NE(map, nullptr) << maker.name;
    EXPECT_TRUE(map->GetFlags() & LVX_BUILD_MODE) << maker.name;
    TranslateAllModes(*map);
    BYTE* written = nullptr;
    DWORD length = 0;
    EXPECT_TRUE(map->MapToBuffer(&written, &length)) << maker.name;
    delete[] written;
}
