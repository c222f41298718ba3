// Gives every event-log test a store of its own: SORVIK_ROOT points at a fresh temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class EventLogTestRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/sorvik-evt-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("SORVIK_ROOT", root.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("SORVIK_ROOT");
        std::filesystem::remove_all(root);
    }
    std::string LogPath(const std::string& name) const { return root + "/eventlog/" + name + ".evt"; }

    std::string root;
};
