// Gives a test a machine of its own: SORVIK_ROOT points at a fresh temporary directory, removed afterwards.
#pragma once

#include "port/translation/EvtStruct.h"
#include "tests/support/evt/EvtFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TranslationTestRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/sorvik-translation-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
        std::filesystem::create_directories(root + "/state/eventlog");
        std::filesystem::create_directories(root + "/state/messages");
        // Message modules and accounts found under an earlier test's root are not this machine's.
        CEvtStruct_ShutDown();
    }
    void TearDown() override
    {
        unsetenv("SORVIK_ROOT");
        std::filesystem::remove_all(root);
    }

    std::string Path(const std::string& relative) const { return root + "/" + relative; }

    std::string root;
};

// An 8-bit record, as the event-log calls hand records out.
inline evtfixture::Bytes Record8(evtfixture::RecordBlueprint blueprint)
{
    blueprint.utf16 = false;
    return evtfixture::BuildRecord(blueprint);
}
