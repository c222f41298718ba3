// Gives every Win32 test a machine of its own: SORVIK_ROOT and XDG_CONFIG_HOME point into a fresh
// temporary directory that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class Win32TestRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the six X's, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/sorvik-win32-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The last argument replaces a value inherited from the shell. Neither directory is
        // created here.
        setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("SORVIK_ROOT");
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root);
    }

    std::string State(const std::string& relative) const { return root + "/state/" + relative; }

    static std::string ReadFile(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        // An ofstream creates the file but not its parent directories.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string root;
};
