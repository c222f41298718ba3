// A fixture that registers Corriden's tables once and translates headers over exact-size copies, so that
// the sanitizers see any read past the data.
#pragma once

#include "port/translation/EvtInfo.h"
#include "rules/header/Corriden.h"
#include "rules/toolkit/Toolkit.h"
#include "tests/header/HeaderTestSupport.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <gtest/gtest.h>

namespace oshdrtest {

class HeaderTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CStringList names;
        CallAmbrithEnumerate(&names);
        CallCorridenEnumerate(&names);
    }
    void SetUp() override
    {
        RecordingMap::Calls().clear();
        RecordingMap::Result() = 1;
        SetHWType(0);
    }

    // The header over a copy of exactly its bytes, with the event data length its size.
    int Translate(const Bytes& data, CEvtInfo& info, WORD instance = 0)
    {
        copy = data;
        return Translate_OS_ERRORLOG_HEADER(
            copy.empty() ? nullptr : copy.data(), entries.Map(), static_cast<DWORD>(copy.size()), info, instance, 0);
    }
    // The names of the entry translators called, in order.
    static std::vector<std::string> CalledNames()
    {
        std::vector<std::string> names;
        for (const EntryCall& call : RecordingMap::Calls())
            names.push_back(call.name);
        return names;
    }

    RecordingMap entries;
    Bytes copy;
};

inline DWORD HeaderId(DWORD entry)
{
    return MakeFieldId(100, entry);
}
inline DWORD TlvTextId(DWORD table)
{
    return MakeFieldId(table, 2);
}

}  // namespace oshdrtest
