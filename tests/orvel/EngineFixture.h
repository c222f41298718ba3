// A fresh engine session over the packed class library and a new state file in a
// temporary directory; rule sets are packed from CLIPS text with orvel-pack.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "orvel/engine/Engine.h"

namespace orveltest {

std::string PackedKnowledge(const std::string& name);  // a file packed at build time
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
int RunPack(const std::vector<std::string>& args);  // orvel-pack's exit code

// One report as the callback received it.
struct Finding {
    std::string className;
    std::vector<std::pair<std::string, std::string>> slots;
    std::string Slot(const std::string& name) const;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Packs source into dir/name and returns its path.
    std::string Pack(const std::string& name, const std::string& source);
    // An error-log event with the match keys and (label, value) string items.
    std::string AddEvent(const std::vector<std::string>& keys,
                         const std::vector<std::pair<std::string, std::string>>& items = {});
    std::vector<Finding> Findings(int mode = 0);
    // Everything printed to "werror" and "wwarning" since the last call.
    std::string Messages();

    std::string m_dir;
    std::string m_classPath;
    std::string m_statePath;
    std::FILE* m_classStream = nullptr;
};

// A rule set in module `module` that enrolls itself with the priority text given and,
// on an event carrying `key`, makes a report whose TheoryID is `theory`.
std::string ReportingRuleSet(const std::string& module,
                             const std::string& priority,
                             const std::string& key,
                             const std::string& theory);

}  // namespace orveltest
