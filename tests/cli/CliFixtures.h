// Files Marlet's tests run over, built from the record layouts: backup logs, raw files with records
// among other bytes, storage-console logs and an event-log store for the live logs.
#pragma once

#include "tests/cli/MarletRunner.h"
#include "tests/support/evt/EvtFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clitest {

using evtfixture::Bytes;

// 04-Jul-1999 09:11:30 UTC, the time of the first record; each further record is a minute later.
constexpr DWORD BaseTime = 931079490;

// Records 1..n: sources cycle through "Alpha", "Beta", "Gamma"; types Error, Warn, Info; computer "HOST1".
std::vector<Bytes> PlainRecords(DWORD n, bool utf16 = true);
Bytes PlainRecord(DWORD number, bool utf16 = true);
// A console record of the array controller: sequence number, its time 1999-07-04 09:15:00.
Bytes ConsoleRecord(WORD sequence, const std::string& source = "VSTC Array 1");

class CliTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::string Write(const std::string& name, const Bytes& bytes) const;
    std::string WriteText(const std::string& name, const std::string& text) const;
    // A backup log of the records.
    std::string WriteLog(const std::string& name, const std::vector<Bytes>& records) const;
    // Puts a live log of this computer into the test's event-log store.
    void WriteLiveLog(const std::string& log, const std::vector<Bytes>& records) const;
    // The environment that makes the store the test's own.
    std::string StoreRoot() const { return Path("store"); }
    // A run in the test's directory over the test's store.
    RunOptions Options() const;
    RunResult Run(const std::vector<std::string>& args) const { return RunMarlet(args, Options()); }

    std::string m_dir;
};

}  // namespace clitest
