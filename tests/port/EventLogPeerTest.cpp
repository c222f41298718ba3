// Logs that the store wrote are read by another tool of the field, evtexport (libevt-utils), with the
// same records. The tool is installed by scripts/install-deps.sh; without it the test fails.
#include "EventLogTestRoot.h"

#include "port/eventlog/EventLog.h"
#include "port/eventlog/EventLogStore.h"
#include "port/win32/LastError.h"
#include "tests/support/evt/EvtFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace {

// The common form into which both evtexport's text and the records expected are brought, so that
// they can be compared. Event data is not part of it.
struct PeerRecord {
    DWORD number = 0;
    DWORD eventId = 0;
    std::string source;
    std::string computer;
    std::vector<std::string> strings;
    bool operator==(const PeerRecord&) const = default;
};

// Lets gtest print both records when a comparison fails; it is found because it stands in the same
// namespace as the type.
std::ostream& operator<<(std::ostream& out, const PeerRecord& r)
{
    out << r.number << " " << r.eventId << " " << r.source << " " << r.computer;
    for (const auto& s : r.strings)
        out << " [" << s << "]";
    return out;
}

std::string Latin1ToUtf8(const std::string& text)
{
    std::string utf8;
    for (const char c : text) {
        // Plain char may be signed, and then 0xE9 would be negative and pass for ASCII in the test
        // below.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            utf8 += c;
        } else {
            // Latin-1 values are the first 256 code points, so two bytes are always enough: 0xE9
            // gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

// Runs evtexport on the file; false when it cannot run or fails.
bool Export(const std::string& path, std::string& output)
{
    // Error text is merged into the output so that a failed assertion can show it. Output is
    // appended to, so callers pass an empty string.
    FILE* pipe = popen(("evtexport '" + path + "' 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return false;
    char chunk[4096];
    while (const std::size_t got = fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, got);
    // A shell that cannot find the tool ends with a nonzero status, so a missing tool is reported
    // here and not by popen.
    return pclose(pipe) == 0;
}

// The records of evtexport's text output: blocks of "Name\t\t\t: value" lines that begin with "Event number".
std::vector<PeerRecord> ParseExport(const std::string& output)
{
    std::vector<PeerRecord> records;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        // In "Event number\t\t\t: 7" the first tab is at 12 and the colon at 15, so the value
        // starts at 17. Without a tab the search starts past the end and finds nothing, and the
        // line is skipped.
        const auto colon = line.find_first_not_of('\t', tab);
        if (tab == std::string::npos || colon == std::string::npos || line.compare(colon, 2, ": ") != 0)
            continue;
        const std::string name = line.substr(0, tab);
        const std::string value = line.substr(colon + 2);
        if (name == "Event number") {
            // This line opens a new record, and the lines after it fill in the last one; values
            // that come before any event number are dropped.
            records.emplace_back();
            records.back().number = static_cast<DWORD>(std::stoul(value));
        } else if (records.empty()) {
            continue;
        } else if (name == "Event identifier") {
            // The identifier is read as hexadecimal, with or without a leading 0x.
            records.back().eventId = static_cast<DWORD>(std::stoul(value, nullptr, 16));
        } else if (name == "Source name") {
            records.back().source = value;
        } else if (name == "Computer name") {
            records.back().computer = value;
        } else if (name.rfind("String: ", 0) == 0) {
            // The prefix test accepts whatever follows "String: " in the name; the order of the
            // lines gives the order of the strings.
            records.back().strings.push_back(value);
        }
    }
    return records;
}

using EventLogPeerTest = EventLogTestRoot;

}  // namespace

TEST_F(EventLogPeerTest, EvtexportReadsTheStoresLogs)
{
    // The last name holds a byte above 0x7F, so the conversion to UTF-8 is tested in the source
    // name as well as in the strings.
    const std::vector<std::string> sources = {"Disk", "ZvrErSvc", "Service Control Manager", "Caf\xe9"};
    std::vector<PeerRecord> expected;
    std::map<std::string, HANDLE> handles;
    for (const auto& source : sources)
        handles[source] = RegisterEventSourceA(nullptr, source.c_str());
    // The counter is also the expected record number, as the log is new and numbers from 1.
    for (DWORD i = 1; i <= 60; ++i) {
        const std::string& source = sources[i % sources.size()];
        std::vector<std::string> strings;
        // Gives zero to three strings: record 7 has "text 7#0", one with the byte 0xE4 ending in
        // "#1", and "text 7#2".
        for (DWORD s = 0; s < i % 4; ++s)
            strings.push_back("text " + std::to_string(i) + (s % 2 ? " \xe4" : "") + "#" + std::to_string(s));
        // Gathered only once all strings are in place, because a growing vector moves them and
        // short texts move with it.
        std::vector<LPCSTR> pointers;
        for (const auto& text : strings)
            pointers.push_back(text.c_str());
        // Zero to eight bytes, which vary the record's length. Record 9 has none.
        std::vector<BYTE> data(i % 9, static_cast<BYTE>(i));
        // Odd and even records get different high bits, so the whole identifier has to survive:
        // record 3 has 0xC0000003 and record 4 has 0x40000004.
        const DWORD eventId = (i % 2 ? 0xC0000000u : 0x40000000u) | i;
        ASSERT_TRUE(ReportEventA(handles[source],
                                 EVENTLOG_ERROR_TYPE,
                                 static_cast<WORD>(i % 5),
                                 eventId,
                                 nullptr,
                                 static_cast<WORD>(pointers.size()),
                                 static_cast<DWORD>(data.size()),
                                 pointers.data(),
                                 data.data()));
        PeerRecord record{i, eventId, Latin1ToUtf8(source), LocalComputerName(), {}};
        for (const auto& text : strings)
            record.strings.push_back(Latin1ToUtf8(text));
        expected.push_back(record);
    }
    for (const auto& [source, handle] : handles)
        DeregisterEventSource(handle);

    HANDLE log = OpenEventLogA(nullptr, "Application");
    const std::string backup = root + "/backup.evt";
    ASSERT_TRUE(BackupEventLogA(log, backup.c_str()));
    CloseEventLog(log);

    for (const std::string& path : {LogPath("Application"), backup}) {
        std::string output;
        ASSERT_TRUE(Export(path, output)) << "evtexport failed or is not installed:\n" << output;
        const auto records = ParseExport(output);
        // Stops the test on a different count, so that the loop below cannot index past the end of
        // expected.
        ASSERT_EQ(records.size(), expected.size()) << path;
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i], expected[i]) << path;
    }
}

// The fixtures for logs the home platform writes agree with the peer: it reads the same records from them.
// (A wrapped log with a dirty header is left out: the peer reads such a log from the header's stale offsets.)
TEST_F(EventLogPeerTest, EvtexportAgreesWithTheWrappedAndDirtyFixtures)
{
    std::vector<evtfixture::Bytes> records;
    std::size_t total = 0;
    for (DWORD n = 300; n < 340; ++n) {
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = n;
        blueprint.eventId = n;
        blueprint.source = "Src" + std::to_string(n % 4);
        // The second string has (n % 9) * 3 letters: nine for record 300, none for record 306.
        // Lengths thus differ from record to record, and an empty string is covered.
        blueprint.strings = {"r" + std::to_string(n), std::string(n % 9 * 3, 'q')};
        blueprint.data = evtfixture::Bytes(n % 5, 7);
        records.push_back(evtfixture::BuildRecord(blueprint));
        total += records.back().size();
    }
    // Room for the 0x30-byte header, all records, the 0x28-byte end record and 500 bytes to spare.
    const auto fileSize = static_cast<DWORD>(0x30 + total + 0x28 + 500);
    // Starting a third of the way in, "wrapped" runs past the end of the file once the records
    // take more than about 1620 bytes, as these 40 do, and goes on behind the header. In "eof-cut"
    // the records end 12 bytes before the end of the file, too few for the 0x28 bytes of the end
    // record. The "dirty" log lies in one piece.
    const std::map<std::string, evtfixture::Bytes> logs = {
        {"wrapped",
         evtfixture::BuildWrappedLog(records,
                                     {.fileSize = fileSize, .startOffset = 0x30 + static_cast<DWORD>(total / 3)})},
        {"eof-cut",
         evtfixture::BuildWrappedLog(records,
                                     {.fileSize = fileSize, .startOffset = static_cast<DWORD>(fileSize - total - 12)})},
        {"dirty", evtfixture::BuildLog(records, {.dirty = true, .trailingSpace = 512})},
    };
    for (const auto& [name, bytes] : logs) {
        const std::string path = root + "/" + name + ".evt";
        evtfixture::WriteFile(path, bytes);
        std::string output;
        ASSERT_TRUE(Export(path, output)) << name << ": evtexport failed or is not installed:\n" << output;
        const auto peer = ParseExport(output);
        HANDLE log = OpenBackupEventLogA(nullptr, path.c_str());
        ASSERT_NE(log, nullptr) << name;
        std::vector<BYTE> buffer(64 * 1024);
        std::vector<PeerRecord> ours;
        DWORD read = 0, needed = 0;
        // A call fills the buffer with as many whole records as fit and sets read to their size in
        // bytes; the inner loop steps from one to the next by each record's own length.
        while (ReadEventLogA(log,
                             EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ,
                             0,
                             buffer.data(),
                             static_cast<DWORD>(buffer.size()),
                             &read,
                             &needed))
            for (DWORD at = 0; at < read; at += evtfixture::RecordLength(buffer.data() + at)) {
                const BYTE* record = buffer.data() + at;
                ours.push_back({evtfixture::RecordNumber(record),
                                evtfixture::RecordEventId(record),
                                evtfixture::RecordSource(record),
                                evtfixture::RecordComputer(record),
                                evtfixture::RecordStrings(record)});
            }
        // Taken right after the failing read, before closing the log can change the last error.
        EXPECT_EQ(GetLastError(), 38u) << name;  // the end
        CloseEventLog(log);
        // Without this count, both readers could miss the same records and still agree.
        EXPECT_EQ(ours.size(), records.size()) << name;
        // The sources and strings here are plain ASCII, so they need no conversion to UTF-8.
        EXPECT_EQ(peer, ours) << name;
    }
}
