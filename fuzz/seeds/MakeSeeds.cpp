// Writes the seed corpora of the fuzz targets: one small valid example of every kind of input each reader
// takes, made by our own fixture builders and writers and taken from the sample log that our sample
// generator made. Run as `fuzz-seeds DIR`; each target's seeds go to DIR/<target>/.
#include "apps/service/AnalysedRecords.h"
#include "common/SupportLogReader.h"
#include "orvel/engine/EngineFile.h"
#include "pel/PelChunkTypes.h"
#include "pel/PortableEventLog.h"
#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/eventlog/EventLog.h"
#include "port/translation/EvtSrc.h"
#include "port/win32/RegFile.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/layvex/platform/TamselFrames.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/port/MessageModuleImage.h"
#include "tests/support/config/ConfigFrames.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/storage/ScsiEventFixture.h"
#include "tests/support/storage/StorageRecordFixture.h"
#include "tests/tamsel/EntryBuilder.h"
#include "tests/zv6/Zv6Frames.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using evtfixture::Bytes;

fs::path outDir;

void Put(const std::string& target, const std::string& name, const Bytes& bytes)
{
    const fs::path dir = outDir / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "fuzz-seeds: cannot write " << (dir / name) << '\n';
        std::exit(1);
    }
}

void Put(const std::string& target, const std::string& name, const std::string& text)
{
    Put(target, name, Bytes(text.begin(), text.end()));
}

Bytes Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records of every shape a log holds: strings only, a SID and data, nothing but the names, an audit record.
std::vector<evtfixture::RecordBlueprint> RecordKinds(bool utf16)
{
    std::vector<evtfixture::RecordBlueprint> kinds(4);
    for (auto& blueprint : kinds)
        blueprint.utf16 = utf16;
    kinds[0].number = 1;
    kinds[0].eventId = 0x40000001;
    kinds[0].strings = {"first", "second"};
    kinds[1].number = 2;
    kinds[1].type = EVENTLOG_ERROR_TYPE;
    kinds[1].eventId = 0xC0000005;
    kinds[1].sid = evtfixture::MakeSid(5, {21, 1000});
    kinds[1].strings = {"disk"};
    kinds[1].data = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
    kinds[2].number = 3;
    kinds[2].type = EVENTLOG_WARNING_TYPE;
    kinds[3].number = 4;
    kinds[3].type = EVENTLOG_AUDIT_FAILURE;
    kinds[3].category = 7;
    kinds[3].source = "Security";
    kinds[3].data = {0x00, 0x01, 0x02, 0x03};
    return kinds;
}

std::vector<Bytes> Records(bool utf16)
{
    std::vector<Bytes> records;
    for (const auto& blueprint : RecordKinds(utf16))
        records.push_back(evtfixture::BuildRecord(blueprint));
    return records;
}

void EvtSeeds()
{
    const std::string t = "fuzz_evt_file";
    const auto records = Records(true);
    Put(t, "empty.evt", evtfixture::BuildLog({}));
    Put(t, "records.evt", evtfixture::BuildLog(records));
    Put(t, "dirty.evt", evtfixture::BuildLog(records, {.dirty = true}));
    Put(t, "cut-short.evt", evtfixture::BuildLog(records, {.withEof = false}));
    Put(t, "trailing-space.evt", evtfixture::BuildLog({records[0]}, {.trailingSpace = 64}));
    Put(t, "wrapped.evt", evtfixture::BuildWrappedLog(records, {.fileSize = 0x200, .startOffset = 0x100}));
}

void RegSeeds()
{
    const std::string t = "fuzz_reg_text";
    RegKeyNode root;
    bool created = false;
    RegKeyNode& software = root.AddSubkey("SOFTWARE", created);
    RegKeyNode& key = software.AddSubkey("Orsival", created).AddSubkey("Sorvik NT", created);
    auto value = [](std::string name, DWORD type, std::string data) {
        return RegValue{std::move(name), type, std::vector<BYTE>(data.begin(), data.end())};
    };
    key.SetValue(value("", REG_SZ, std::string("default\0", 8)));
    key.SetValue(value("Text", REG_SZ, std::string("a \"quoted\" \\ text\0", 19)));
    key.SetValue(value("Path", REG_EXPAND_SZ, std::string("%ROOT%\\bin\0", 11)));
    key.SetValue(value("Count", REG_DWORD, std::string("\x01\x02\x00\x00", 4)));
    key.SetValue(value("Blob", REG_BINARY, std::string("\x00\xff\x10", 3)));
    key.SetValue(value("List", REG_MULTI_SZ, std::string("a\0b\0\0", 5)));
    key.SetValue(value("Nothing", REG_NONE, ""));
    key.AddSubkey("Analysis", created).SetValue(value("WatchFlags", REG_DWORD, std::string("\x03\x00\x00\x00", 4)));
    Put(t, "hive.reg", FormatRegText(root, "HKEY_LOCAL_MACHINE"));
    Put(t,
        "regedit.reg",
        "REGEDIT4\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Disk]\r\n"
        "\"EventMessageFile\"=\"%SystemRoot%\\\\System32\\\\IoLogMsg.dll\"\r\n"
        "\"TypesSupported\"=dword:00000007\r\n"
        "\"Long\"=hex:01,02,\\\r\n"
        "  03,04\r\n"
        "\"Gone\"=-\r\n"
        "[-HKEY_LOCAL_MACHINE\\Removed]\r\n"
        "; a comment\r\n");
}

void MessageSeeds()
{
    const std::string t = "fuzz_pe_message_table";
    auto withIds = [](Bytes image, DWORD id, WORD language) {
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<BYTE>(id >> (8 * i)));
        image.push_back(static_cast<BYTE>(language));
        image.push_back(static_cast<BYTE>(language >> 8));
        return image;
    };
    const std::vector<TestMessage> messages = {
        {0x40000001, "The %1 driver found %2!d! errors.%n", false},
        {0x40000002, "Unicode text %1", true},
        {0xC0000010, "Device %1 failed.%0", false},
    };
    Put(t, "ansi.bin", withIds(MessageModuleImage::Build(messages), 0x40000001, 0x0409));
    Put(t, "unicode.bin", withIds(MessageModuleImage::Build(messages), 0x40000002, 0));
    Put(t,
        "to-the-end.bin",
        withIds(
            MessageModuleImage::Build(messages, {.language = 0x0407, .lastRunsToTheEnd = true}), 0xC0000010, 0x0407));

    const std::string f = "fuzz_message_format";
    auto pattern = [](BYTE options, std::string text) {
        Bytes bytes{options};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    Put(f, "inserts.txt", pattern(0x01, "The %1 device on %2 reported %3.%n"));
    Put(f, "printf.txt", pattern(0x01, "%1!s! %2!-10s! %3!5.2s! %1!c! %2!08X! %3!I64u! %4!lld! %1!hd! %2!#o! %5!i!"));
    Put(f, "escapes.txt", pattern(0x08, "a%tb%rc%bd%.%!%% %%12 %99 %0 not shown"));
    Put(f, "ignored.txt", pattern(0x10, "%1 stays %2!d! as written%n"));
    Put(f, "limit.txt", pattern(0x21, "%4%4%4"));
}

void PelSeeds()
{
    const std::string t = "fuzz_pel";
    const fs::path scratch = outDir / ".pel-scratch";
    auto write = [&](DWORD flags, const std::vector<const char*>& descriptions) {
        CPEL pel(flags);
        auto records = Records(false);
        for (std::size_t i = 0; i < records.size(); ++i)
            pel.AddEvent(reinterpret_cast<EVENTLOGRECORD*>(records[i].data()),
                         static_cast<int>(records[i].size()),
                         i < descriptions.size() ? descriptions[i] : nullptr);
        if (pel.Write(scratch.c_str()) != PEL_OK) {
            std::cerr << "fuzz-seeds: cannot write a portable event log\n";
            std::exit(1);
        }
        Bytes bytes = Slurp(scratch);
        fs::remove(scratch);
        return bytes;
    };
    Put(t, "structured.pel", write(0, {"The first event.", nullptr, "A warning."}));
    Put(t, "raw.pel", write(PEL_RAW_MODE, {"Raw with a description."}));
    // A no-operation chunk and one of a type the reader keeps without a layout.
    Bytes extra = write(0, {});
    for (const char* tag : {"NOP CHNK", "QKSB    "}) {
        extra.insert(extra.end(), tag, tag + PEL_TAG_LENGTH);
        for (BYTE b : {0, 0, 0, 4, 1, 2, 3, 4})
            extra.push_back(b);
    }
    Put(t, "other-chunks.pel", extra);
}

void EngineSeeds()
{
    const std::string t = "fuzz_engine_file";
    const fs::path scratch = outDir / ".engine-scratch";
    auto write = [&](const std::string& name, const std::vector<std::string>& texts) {
        std::FILE* file = std::fopen(scratch.c_str(), "w+b");
        engine::EngineFileWriter writer(file, name, 1);
        bool ok = file != nullptr && writer.Begin();
        for (const auto& text : texts)
            ok = ok && writer.Add(text);
        ok = ok && writer.Finish();
        if (file != nullptr)
            std::fclose(file);
        if (!ok) {
            std::cerr << "fuzz-seeds: cannot write an engine file\n";
            std::exit(1);
        }
        Bytes bytes = Slurp(scratch);
        fs::remove(scratch);
        return bytes;
    };
    Put(t, "classes.cls", write("OrvelClassFile", {"(defclass clsENT (is-a USER) (slot Key))"}));
    Put(t,
        "rules.krs",
        write("qzt_test",
              {"(defrule r1 (object (is-a clsENT)) => (printout t \"hit\" crlf))", "(deffacts f1 (seen 0))"}));
    Put(t,
        "state.ins",
        write(engine::kStateFileName, {"([ev1] of clsENT (Key \"a b\") (Count 3) (Next [ev2]))", "([ev2] of clsENT)"}));
    Put(t, "empty-state.ins", write(engine::kStateFileName, {}));
}

// The records of the sample log, one of each kind the system decodes, as stored (UTF-16 names) and in the
// 8-bit form that the programs hand around.
std::vector<Bytes> SampleRecords(bool narrow)
{
    const std::string path = std::string(SORVIK_SOURCE_DIR) + "/samples/sorvik-sample.evt";
    HANDLE log = OpenBackupEventLogA(nullptr, path.c_str());
    if (log == nullptr) {
        std::cerr << "fuzz-seeds: cannot read " << path << '\n';
        std::exit(1);
    }
    std::vector<Bytes> records;
    Bytes buffer(0x10000);
    DWORD bytesRead = 0;
    DWORD needed = 0;
    const DWORD flags = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ;
    while (narrow
               ? ReadEventLogA(log, flags, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &bytesRead, &needed)
               : ReadEventLogW(log, flags, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &bytesRead, &needed)) {
        for (DWORD at = 0; at < bytesRead;) {
            const DWORD length = evtfixture::RecordLength(buffer.data() + at);
            records.emplace_back(buffer.begin() + at, buffer.begin() + at + length);
            at += length;
        }
    }
    CloseEventLog(log);
    return records;
}

// Storage-console records: an array controller event with its time, source and computer items, a record
// of another class with a text item only, and a bare header.
std::vector<Bytes> StorageRecords()
{
    storagefixture::StorageBlueprint controller;
    controller.sequence = 17;
    controller.items = {storagefixture::TimeItem("19990704091500"),
                        storagefixture::TextItem(7, "VSTC Array 1"),
                        storagefixture::TextItem(9, "SERVER1")};
    controller.body = storagefixture::ControllerBody(9, 17, 7, 4, 99, 9, 15, 0, Bytes{0x01, 0x00, 0x3C, 0x00});
    storagefixture::StorageBlueprint other;
    other.major = 2;
    other.minor = 3;
    other.items = {storagefixture::TextItem(7, "VSTC Switch")};
    other.body = Bytes(8, 0x5A);
    const Bytes bare = {0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 12, 0, 0, 0};
    return {storagefixture::BuildStorageRecord(controller), storagefixture::BuildStorageRecord(other), bare};
}

// Switch traps (class 2, 0) with each body kind and storage-controller templates (class 4, 0) of each
// type and T14 reading, as console records.
std::vector<Bytes> TrapAndTemplateRecords()
{
    std::vector<Bytes> records;
    const Bytes traps[] = {
        {6, 1, 2},
        {6, 2, 4, 1, 0, 1, 0x28, 0, 0, 0, 'T', 0},
        {6, 3, 1, 7},
        {6, 11, 0x10, 0, 0, 0, 'a', 'b', 'c', 0, 2, 5, 0, 0, 0, 'd', 0},
        {6, 17},
        {4, 1},
    };
    for (const Bytes& body : traps) {
        storagefixture::StorageBlueprint blueprint;
        blueprint.major = 2;
        blueprint.body = body;
        records.push_back(storagefixture::BuildStorageRecord(blueprint));
    }
    const std::pair<BYTE, BYTE> templates[] = {
        {0x01, 0},
        {0x04, 0x80},
        {0x04, 0},
        {0x05, 0},
        {0x06, 0},
        {0x11, 0},
        {0x12, 0},
        {0x13, 0},
        {0x14, 0},
        {0x14, 0x40},
        {0x14, 0x80},
        {0x41, 0},
        {0x51, 0},
        {0x90, 0},
    };
    for (const auto& [type, flags] : templates) {
        storagefixture::StorageBlueprint blueprint;
        blueprint.major = 4;
        blueprint.body = Bytes(type == 0x51 ? 174 : 160, 0x20);
        blueprint.body[36] = type;
        blueprint.body[37] = flags;
        blueprint.body[106] = 0x04;
        blueprint.body[107] = 0x01;
        records.push_back(storagefixture::BuildStorageRecord(blueprint));
    }
    return records;
}

// The array controller's SCSI, port and host events and the unexpected port interrupt as console records.
std::vector<Bytes> ScsiStorageRecords()
{
    std::vector<Bytes> records;
    const std::pair<BYTE, Bytes> events[] = {
        {1, storagefixture::ScsiEventData()},
        {2, storagefixture::PortEventData()},
        {14, storagefixture::HostEventData()},
        {22, Bytes(38, 0x05)},
    };
    for (const auto& [type, data] : events) {
        storagefixture::StorageBlueprint blueprint;
        blueprint.items = {storagefixture::TextItem(9, "SERVER1")};
        blueprint.body = storagefixture::ControllerBody(type, 3, 7, 4, 99, 9, 15, 0, data);
        records.push_back(storagefixture::BuildStorageRecord(blueprint));
    }
    return records;
}

// Records of the storage driver: loaded, the packet alone, an I/O error and the fail-safe lock.
std::vector<Bytes> DiskDriverRecords()
{
    Bytes loaded = storagefixture::DiskDriverPacket();
    loaded.push_back(2);
    const std::pair<DWORD, Bytes> events[] = {
        {0x40070000, loaded},
        {0x40070002, storagefixture::DiskDriverPacket()},
        {0xC0070006, storagefixture::FailSafeLockData()},
        {0xC0070100, storagefixture::FailSafeLockData(0x18, 0x0A, 0, 0x29, 6)},
    };
    std::vector<Bytes> records;
    for (const auto& [eventId, data] : events) {
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = "qzhdisk";
        blueprint.eventId = eventId;
        blueprint.data = data;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

// Array-controller records (class 1, 0) of every event type that has event data, from the source that
// logs them. Their data opens with a raid set header of 3 members and 2 redundancy groups.
std::vector<std::pair<int, Bytes>> ControllerEventRecords()
{
    Bytes data = {1, 5, 2, 0, 2, 3, 1, 2};
    for (BYTE k = 0; k < 24; ++k)
        data.push_back(static_cast<BYTE>(k * 11));
    std::vector<int> types;
    for (const auto& [first, last] : {std::pair{0, 9}, {13, 16}, {21, 31}, {34, 36}, {0xFF, 0xFF}})
        for (int type = first; type <= last; ++type)
            types.push_back(type);
    std::vector<std::pair<int, Bytes>> records;
    for (int type : types) {
        storagefixture::StorageBlueprint controller;
        controller.items = {storagefixture::TextItem(7, "qzh22-1"), storagefixture::TextItem(9, "SERVER1")};
        controller.body = storagefixture::ControllerBody(static_cast<BYTE>(type), 40, 12, 31, 99, 23, 59, 59, data);
        records.emplace_back(type, storagefixture::BuildStorageRecord(controller));
    }
    return records;
}

Bytes StorageEventRecord(const Bytes& storage)
{
    const auto made = CSupportLogReader::MakeEventRecord(storage.data());
    const DWORD length = evtfixture::RecordLength(made.get());
    return Bytes(made.get(), made.get() + length);
}

// Array-controller events about the redundant pair (event types 27-36), as console records: a message
// of every type transmitted and received, every status change, and each other event type.
std::vector<Bytes> RedundantControllerRecords()
{
    auto record = [](BYTE eventType, Bytes data) {
        storagefixture::StorageBlueprint blueprint;
        blueprint.items = {storagefixture::TextItem(7, "VSTC Array 1")};
        blueprint.body = storagefixture::ControllerBody(eventType, 5, 7, 4, 99, 9, 15, 0, data);
        return storagefixture::BuildStorageRecord(blueprint);
    };
    std::vector<Bytes> records;
    for (BYTE eventType : {27, 28})
        for (int type = 0; type <= 0xFF; ++type) {
            if (type > 32 && type != 0x80 && type != 0x81 && type != 0xFF)
                continue;
            Bytes message(4 + 158 + 3, 0);
            message[0] = 16;
            message[2] = static_cast<BYTE>(type);
            message[3] = static_cast<BYTE>(type % 10);
            message[5] = static_cast<BYTE>(type % 6);
            records.push_back(record(eventType, message));
        }
    for (BYTE status = 0; status <= 9; ++status)
        records.push_back(
            record(29, {status, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (BYTE eventType = 30; eventType <= 36; ++eventType)
        records.push_back(record(eventType, Bytes(120, static_cast<BYTE>(eventType % 4 + 1))));
    return records;
}

void MapSeeds()
{
    const std::string t = "fuzz_map_data";
    int n = 0;
    auto put = [&](const std::string& kind, const Bytes& bytes) {
        Put(t, std::to_string(++n) + "-" + kind, bytes);
    };
    for (const Bytes& record : SampleRecords(false))
        put("sample-stored", record);
    for (const Bytes& record : SampleRecords(true))
        put("sample", record);
    put("disk", Record(DiskEvent(), false));
    put("disk-stored", Record(DiskEvent(), true));
    oshdrtest::ExtendedBlueprint common = CommonHeaderBlueprint();
    common.tlvs = {Item(0x0120, "SRV01"), Item(0x0040, "19980709160000")};
    put("common-header", oshdrtest::BuildExtended(common));
    put("extended-header", oshdrtest::BuildOlder(ExtendedHeaderBlueprint()));
    put("nrv-header", NrvHeader({}));
    put("unix-header", UnixHeader({}));
    for (const Bytes& storage : StorageRecords()) {
        put("storage-console", storage);
        put("storage-event", StorageEventRecord(storage));
    }
    // A configuration frame with every subpacket kind: as an event's data, and behind each header form.
    const Bytes frame = fruframe::FruFrame(fruframe::EveryKind());
    evtfixture::RecordBlueprint frameEvent = DiskEvent();
    frameEvent.source = "ZvrErSvc";
    frameEvent.data = frame;
    put("fru-frame", Record(frameEvent, false));
    put("fru-frame-stored", Record(frameEvent, true));
    oshdrtest::ExtendedBlueprint frameHeader = CommonHeaderBlueprint();
    frameHeader.major = 110;
    frameHeader.minor = 3;
    frameHeader.frame = frame;
    put("fru-common-header", oshdrtest::BuildExtended(frameHeader));
    frameEvent.data = oshdrtest::BuildExtended(frameHeader);
    put("fru-common-header-event", Record(frameEvent, false));
    oshdrtest::OlderBlueprint olderHeader = ExtendedHeaderBlueprint();
    olderHeader.major = 110;
    olderHeader.minor = 3;
    olderHeader.frame = frame;
    frameEvent.data = oshdrtest::BuildOlder(olderHeader);
    put("fru-extended-header-event", Record(frameEvent, false));
    for (const Bytes& record : DiskDriverRecords())
        put("qzhdisk", record);
    for (const Bytes& storage : ScsiStorageRecords()) {
        put("scsi-console", storage);
        put("scsi-event", StorageEventRecord(storage));
    }
    for (const auto& [type, storage] : ControllerEventRecords()) {
        put("controller-console-" + std::to_string(type), storage);
        put("controller-event-" + std::to_string(type), StorageEventRecord(storage));
    }
    for (const Bytes& storage : RedundantControllerRecords()) {
        put("redundant-controller", storage);
        put("redundant-controller-event", StorageEventRecord(storage));
    }
    // Each processor frame kind with all its subpackets, behind a common and an old extended header.
    using namespace tamselframe;
    struct ProcessorFrame {
        const char* kind;
        WORD major;
        WORD minor;
        Bytes frame;
        Bytes extendedFrame;
        DWORD hw = 22;
        DWORD cpu = 4;
    };
    const ULONGLONG every = Bits({10, 32, 33, 34, 35, 36, 37, 38, 39});
    const ULONGLONG kestral = errorframe::EveryUncorrectable() | errorframe::Bits({47});
    const ProcessorFrame processorFrames[] = {
        {"tamsel-unc", 100, 1, UncFrame(every, true), UncFrame(every, false)},
        {"tamsel-cor", 100, 3, CorFrame(every, true), CorFrame(every, false)},
        {"tamsel-deh", 113, 0, HaltChain(), HaltChain()},
        {"zv5-unc", 100, 1, errorframe::QkUnc(kestral), errorframe::QkUnc(kestral), 12},
        {"zv5-cor", 100, 3, errorframe::QkCor(kestral), errorframe::QkCor(kestral), 12},
        {"zv5-qkiop", 105, 9, errorframe::QkiopError(kestral), errorframe::QkiopError(kestral), 12},
        {"zv5-pcia", 105, 10, errorframe::PciaError(kestral), errorframe::PciaError(kestral), 12},
        {"zv6-unc", 100, 2, errorframe::Qk6Unc(kestral), errorframe::Qk6Unc(kestral), 12, 8},
        {"zv6-cor", 100, 4, errorframe::Qk6Cor(kestral), errorframe::Qk6Cor(kestral), 12, 11},
    };
    for (const ProcessorFrame& processor : processorFrames) {
        oshdrtest::ExtendedBlueprint common = CommonHeaderBlueprint();
        common.hwType = processor.hw;
        common.subtype = processor.cpu;
        common.major = processor.major;
        common.minor = processor.minor;
        common.frame = processor.frame;
        frameEvent.data = oshdrtest::BuildExtended(common);
        put(std::string(processor.kind) + "-common-header-event", Record(frameEvent, false));
        oshdrtest::OlderBlueprint older = ExtendedHeaderBlueprint();
        older.hwType = processor.hw;
        older.subtype = processor.cpu;
        older.major = processor.major == 100 ? 256 : processor.major == 105 ? 261 : processor.major;
        older.minor = processor.major == 105 && processor.minor == 10 ? 16 : processor.minor;
        older.frame = processor.extendedFrame;
        frameEvent.data = oshdrtest::BuildOlder(older);
        put(std::string(processor.kind) + "-extended-header-event", Record(frameEvent, false));
    }
    for (const Bytes& storage : TrapAndTemplateRecords()) {
        put("template-console", storage);
        put("template-event", StorageEventRecord(storage));
    }
}

// Each platform map's own layout, after the byte that names its map id.
void PlatformSeeds()
{
    std::vector<fruframe::MapSample> samples = fruframe::MapSamples();
    for (fruframe::MapSample& sample : errorframe::Samples())
        samples.push_back(std::move(sample));
    for (const fruframe::MapSample& sample : samples) {
        Bytes bytes{static_cast<BYTE>(sample.mapId)};
        bytes.insert(bytes.end(), sample.bytes.begin(), sample.bytes.end());
        Put("fuzz_platform_map", "map-" + std::to_string(sample.mapId), bytes);
    }
}

// Configuration events that the configuration rules walk: a frame with one subpacket of each type, as
// an event's data and behind an OS error-log header of a Tamsel and of another system.
void ConfigurationEventSeeds(const std::function<void(const std::string&, const Bytes&)>& put)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.utf16 = false;
    oshdrtest::ExtendedBlueprint header;  // as long as the header rules require
    header.major = 110;
    header.minor = 3;
    for (const configframe::Subpacket& subpacket : configframe::EveryTranslatedKind()) {
        const std::string kind = std::to_string(subpacket.cls) + "-" + std::to_string(subpacket.type);
        const Bytes frame = configframe::Frame({subpacket});
        blueprint.data = frame;
        put("fru-event-" + kind, Record(blueprint, false));
        header.frame = frame;
        header.hwType = subpacket.cls == 2 ? 22 : 12;
        blueprint.data = oshdrtest::BuildExtended(header);
        put("fru-entry-" + kind, Record(blueprint, false));
    }
    blueprint.data = configframe::Frame(configframe::EveryTranslatedKind());
    put("fru-event-every-kind", Record(blueprint, false));
    header.frame = blueprint.data;
    header.hwType = 22;
    blueprint.data = oshdrtest::BuildExtended(header);
    put("fru-entry-every-kind-22", Record(blueprint, false));
}

// An error-service record of a Kestral (hardware type 12) of the system subtype: the OS error-log header
// of the class, then the frame.
Bytes KestralEntryRecord(WORD major, WORD minor, DWORD subtype, const Bytes& frame)
{
    evtfixture::RecordBlueprint event = DiskEvent();
    event.source = "ZvrErSvc";
    oshdrtest::ExtendedBlueprint header = CommonHeaderBlueprint();
    header.hwType = 12;
    header.subtype = subtype;
    header.major = major;
    header.minor = minor;
    header.frame = frame;
    event.data = oshdrtest::BuildExtended(header);
    return Record(event, false);
}

// The Kestral processor entries behind the OS error-log header (ZV5 subtype 4): bare, with a snapshot of
// an I/O port, a memory module and a CPU module, and with every optional part.
std::vector<std::pair<std::string, Bytes>> KestralEntryRecords()
{
    using errorframe::Bits;
    const struct {
        const char* kind;
        WORD minor;
        Bytes frame;
        WORD major = 100;
    } entries[] = {
        {"zv5-cor", 3, errorframe::QkCor(0)},
        {"zv5-cor-snapshot", 3, errorframe::QkCor(Bits({32}))},
        {"zv5-unc", 1, errorframe::QkUnc(0)},
        {"zv5-unc-snapshot", 1, errorframe::QkUnc(Bits({32}))},
        {"zv5-unc-every-part", 2, errorframe::QkUnc(errorframe::EveryUncorrectable())},
        {"zv5-qkiop", 9, errorframe::QkiopError(0), 105},
        {"zv5-qkiop-channels", 9, errorframe::QkiopError(Bits({47})), 105},
        {"zv5-pcia", 10, errorframe::PciaError(0), 105},
        {"zv5-pcia-snapshot-eisa", 16, errorframe::PciaError(Bits({52, 53})), 105},
    };
    std::vector<std::pair<std::string, Bytes>> records;
    for (const auto& entry : entries)
        records.emplace_back(entry.kind, KestralEntryRecord(entry.major, entry.minor, 4, entry.frame));
    return records;
}

// The ZV6 entries behind the OS error-log header (subtype 0): the frames bare and with every optional
// part, and the PCI-adapter entry with its snapshot and EISA component.
std::vector<std::pair<std::string, Bytes>> Zv6EntryRecords()
{
    using zv6frame::Flags;
    const Bytes snapshot = zv6frame::Snapshot({0x2000, 0x5000, 0x8011});
    Bytes busSnapshot(8, 0);
    zv6frame::Put(busSnapshot, 0, 4, 4);
    const struct {
        const char* kind;
        WORD major;
        WORD minor;
        Bytes frame;
    } entries[] = {
        {"zv6-cor", 100, 3, zv6frame::Correctable()},
        {"zv6-cor-snapshot", 100, 4, zv6frame::Correctable(Flags({32}), {snapshot})},
        {"zv6-unc", 100, 1, zv6frame::Uncorrectable()},
        {"zv6-unc-every-part",
         100,
         2,
         zv6frame::Uncorrectable(Flags({32, 51, 52, 53}),
                                 {snapshot, zv6frame::PciaSubpacket(), busSnapshot, zv6frame::EisaComponent()})},
        {"zv6-pcia", 105, 10, zv6frame::PciaEntry()},
        {"zv6-pcia-snapshot-eisa",
         105,
         16,
         zv6frame::PciaEntry(Flags({52, 53}), {busSnapshot, zv6frame::EisaComponent()})},
    };
    std::vector<std::pair<std::string, Bytes>> records;
    for (const auto& entry : entries)
        records.emplace_back(entry.kind, KestralEntryRecord(entry.major, entry.minor, 0, entry.frame));
    return records;
}

// The Tamsel entries that the header rules hand to Dunmarrow: correctable entries of each code that selects
// parts, an uncorrectable entry with every IOD and a snapshot with nodes, and a double-error-halt sequence.
std::vector<std::pair<std::string, Bytes>> TamselEntries()
{
    using namespace tamseltest;
    Bytes fromMemory(40, 0);
    PutLe(fromMemory, 0, 1u << 30, 4);
    const Bytes iods = Joined({Bytes(40, 0), IodRegisters(0), IodRegisters(1), IodRegisters(2), IodRegisters(3)});
    const ULONGLONG everyIod = IodBit(0) | IodBit(1) | IodBit(2) | IodBit(3);
    const Bytes snapshot = Snapshot(1, {PciNode(), PciNode(0, 0), PciNode()});
    const Bytes uncorrectable =
        UncorrectableCpuEntry(everyIod | PciBit(0) | PciBit(3),
                              {IodFrame(0, 0xFFFFFFFF), snapshot, IodFrame(1), IodFrame(2), IodFrame(3), snapshot});
    HaltFrameBlueprint halt;
    halt.body = uncorrectable;
    HaltFrameBlueprint passedOver;
    passedOver.revision = 2;
    return {
        {"tamsel-cor-0x86", CorrectableEntry(0, 0x86, fromMemory)},
        {"tamsel-cor-0x204", CorrectableEntry(everyIod, 0x204, iods)},
        {"tamsel-cor-0x208", CorrectableEntry(everyIod | (1ULL << 10), 0x208, iods)},
        {"tamsel-unc", uncorrectable},
        {"tamsel-deh", Joined({HaltFrame(passedOver), HaltFrame(halt), HaltFrame({}), Bytes(8, 0)})},
    };
}

// Each Tamsel entry behind the OS error-log header, under every class pair that reaches it.
std::vector<std::pair<std::string, Bytes>> TamselEntryRecords()
{
    const struct {
        const char* kind;
        WORD major;
        WORD minor;
    } kRoads[] = {{"tamsel-cor", 100, 3}, {"tamsel-cor", 115, 10}, {"tamsel-unc", 100, 1}, {"tamsel-deh", 113, 0}};
    evtfixture::RecordBlueprint event = DiskEvent();
    event.source = "ZvrErSvc";
    std::vector<std::pair<std::string, Bytes>> records;
    for (const auto& [kind, entry] : TamselEntries()) {
        for (const auto& road : kRoads) {
            if (kind.rfind(road.kind, 0) != 0)
                continue;
            oshdrtest::ExtendedBlueprint header = CommonHeaderBlueprint();
            header.hwType = 22;
            header.major = road.major;
            header.minor = road.minor;
            header.frame = entry;
            event.data = oshdrtest::BuildExtended(header);
            records.emplace_back(kind + "-" + std::to_string(road.major) + "-" + std::to_string(road.minor),
                                 Record(event, false));
        }
    }
    return records;
}

void TransSeeds()
{
    const std::string t = "fuzz_ctrans";
    int n = 0;
    auto put = [&](const std::string& kind, const Bytes& bytes) {
        Put(t, std::to_string(++n) + "-" + kind, bytes);
    };
    for (const Bytes& record : SampleRecords(true))
        put("sample", record);
    put("disk", Record(DiskEvent(), false));
    for (const Bytes& storage : StorageRecords())
        put("storage-event", StorageEventRecord(storage));
    for (const auto& [type, storage] : ControllerEventRecords())
        put("controller-event-" + std::to_string(type), StorageEventRecord(storage));
    ConfigurationEventSeeds(put);
    for (const auto& [kind, record] : KestralEntryRecords())
        put(kind, record);
    for (const auto& [kind, record] : TamselEntryRecords())
        put(kind, record);
    for (const auto& [kind, record] : Zv6EntryRecords())
        put(kind, record);
}

// fuzz_dunmarrow: byte 0 picks the structure by its place in the target's table (keep in step with
// fuzz_dunmarrow.cpp), byte 1 the instance, bytes 2-3 the length, then the data.
void DunmarrowSeeds()
{
    const std::string t = "fuzz_dunmarrow";
    auto put = [&](const std::string& name, BYTE pick, const Bytes& data) {
        Bytes bytes{pick, 1, static_cast<BYTE>(data.size()), static_cast<BYTE>(data.size() >> 8)};
        bytes.insert(bytes.end(), data.begin(), data.end());
        Put(t, name, bytes);
    };
    const auto entries = TamselEntries();
    put("iod-frame", 4, tamseltest::IodFrame(2, 0xFFFFFFFF));
    put("correctable-0x86", 6, entries[0].second);
    put("correctable-0x204", 6, entries[1].second);
    put("correctable-0x208", 6, entries[2].second);
    put("uncorrectable-cpu", 7, entries[3].second);
    put("uncorrectable-iod",
        8,
        tamseltest::Joined({tamseltest::FlagsPacket(tamseltest::IodBit(0) | tamseltest::PciBit(0)),
                            tamseltest::IodFrame(0),
                            tamseltest::Snapshot(0, {tamseltest::PciNode()})}));
    put("double-error-halt", 9, entries[4].second);
    put("bridge-node", 14, Bytes(80, 0x5A));
}

// Quenby's translators called directly: the pick, flags and length bytes of fuzz_quenby, then the data.
void QuenbySeeds()
{
    const std::string t = "fuzz_quenby";
    int n = 0;
    auto put = [&](BYTE pick, BYTE flags, const Bytes& data) {
        Bytes seed = {pick, flags, static_cast<BYTE>(data.size()), static_cast<BYTE>(data.size() >> 8)};
        seed.insert(seed.end(), data.begin(), data.end());
        Put(t, std::to_string(++n) + "-" + std::to_string(pick), seed);
    };
    const Bytes frame = configframe::Frame(configframe::EveryTranslatedKind());
    put(0, 0, frame);
    put(1, 0x13, frame);
    put(0, 0x80, {});
    // Picks of the subpacket translators (the structures' order, then the special forms).
    const struct {
        BYTE pick;
        WORD cls;
        WORD type;
    } kKinds[] = {{23, 1, 1},
                  {5, 1, 2},
                  {7, 1, 3},
                  {28, 1, 4},
                  {30, 1, 5},
                  {16, 1, 6},
                  {6, 1, 7},
                  {8, 1, 8},
                  {10, 1, 9},
                  {12, 1, 10},
                  {25, 2, 1},
                  {26, 2, 2},
                  {27, 2, 3}};
    for (const configframe::Subpacket& subpacket : configframe::EveryTranslatedKind()) {
        for (const auto& kind : kKinds) {
            if (kind.cls == subpacket.cls && kind.type == subpacket.type) {
                const Bytes whole = configframe::Whole(subpacket.cls, subpacket.type, subpacket.body);
                put(kind.pick, 0, whole);
                put(kind.pick, 0x71, whole);
                put(kind.pick, 0x80, whole);
            }
        }
    }
    // The block translators of the bus-bridge and EISA subpackets on bytes of their own.
    for (BYTE pick = 13; pick <= 21; ++pick)
        put(pick, 0, Bytes(104, 0xA5));
    const Bytes tamselBus = configframe::Whole(1, 4, configframe::TamselBusBody());
    put(28, 0x10, tamselBus);
    put(29, 0, Bytes(tamselBus.begin() + 24, tamselBus.end()));
    put(28, 0, configframe::Whole(1, 4, configframe::KestralBusBody(2)));
    const Bytes pci = configframe::Whole(1, 5, configframe::PciResourceBody());
    put(30, 0x10, pci);
    put(31, 0, Bytes(pci.begin() + 28, pci.end()));
}

void RawSeeds()
{
    const std::string t = "fuzz_raw_scanner";
    Bytes file = {'j', 'u', 'n', 'k', 0xFD, 0xFF};
    for (const Bytes& record : Records(true)) {
        file.insert(file.end(), record.begin(), record.end());
        file.insert(file.end(), {0x4C, 0x66, 0x4C, 0x65, 0, 0, 0});  // a signature that starts no record
    }
    Put(t, "records-among-junk.bin", file);
    Put(t, "log.evt", evtfixture::BuildLog(Records(true)));
    Put(t, "wrapped.evt", evtfixture::BuildWrappedLog(Records(true), {.fileSize = 0x200, .startOffset = 0x100}));
}

void StorageLogSeeds()
{
    const std::string t = "fuzz_storage_log";
    Bytes log;
    for (const Bytes& record : StorageRecords()) {
        Put(t, "record-" + std::to_string(log.size()) + ".log", record);
        log.insert(log.end(), record.begin(), record.end());
    }
    Put(t, "records.log", log);
    // A record whose body runs to its last byte.
    Put(t, "environment.log", storagefixture::EnvironmentEventRecord());
}

// Support-log files for the forwarder (two bytes of state-file length, no state file, then the log) with
// bytes that are no record where a record should begin: after a record, at the start, a length below the
// header, a marker whose record runs past the end, and bytes before a record still being written.
void ForwarderSeeds()
{
    const std::string t = "fuzz_support_forwarder";
    const std::vector<Bytes> records = StorageRecords();
    const Bytes& record = records[0];
    const Bytes noRecord = {0x13, 0x00, 0x7E, 0xA5, 0x5A, 0xFF, 0xFE, 0x01, 0xFD, 0xFF, 0xFF, 0x00, 0x42};
    const Bytes shortLength = {0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 4, 0, 0, 0};
    const Bytes pastEnd = {0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 0x00, 0x10, 0, 0};
    const auto put = [&](const std::string& name, std::initializer_list<Bytes> parts) {
        Bytes seed = {0, 0};
        for (const Bytes& part : parts)
            seed.insert(seed.end(), part.begin(), part.end());
        Put(t, name, seed);
    };
    put("no-record-between-records", {record, noRecord, record});
    put("no-record-at-start", {noRecord, record});
    put("length-below-header", {record, shortLength, record});
    put("marker-past-end", {record, pastEnd, record});
    put("no-record-before-partial", {record, noRecord, Bytes(record.begin(), record.begin() + 20)});
}

// Command lines with every switch and value form, as prompt lines (blanks) and as arguments (NULs).
void MarletSeeds()
{
    const std::string t = "fuzz_marlet_args";
    const std::vector<std::string> lines = {
        "/t /r=1-5,9,12- APPLOG",
        "/l /s=04-Jul-1999,09:11:30 /e=today SYSLOG backup.evt",
        "/a /p=Disk,ErrorSvc /o = ZvrErSvc /c /x SECLOG",
        "-d -i -k -m /s yesterday /e now raw.bin console.log",
        "/h",
        "31-Dec-2038,23:59:59",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Put(t, "line-" + std::to_string(i), lines[i]);
        std::string arguments = lines[i];
        for (char& c : arguments)
            if (c == ' ')
                c = '\0';
        Put(t, "arguments-" + std::to_string(i), arguments);
    }
    // Batch files: lines with CR LF ends and empty lines, a third line too long, a NUL inside a line.
    Put(t, "batch-0", "\r\n" + lines[0] + "\r\n\n   \n" + lines[2] + "\n/k\n" + lines[1]);
    Put(t, "batch-1", lines[0] + "\n" + lines[1] + "\n" + std::string(1100, 'a') + "\n" + lines[3] + "\n");
    Put(t, "batch-2", lines[0] + std::string("\n/x\0", 4) + lines[1] + "\n" + lines[2] + "\n");
}

// The parameter manager's files: the first byte chooses QIRL.cfg (even) or a device record (odd).
void FennickSeeds()
{
    const std::string t = "fuzz_fennick_files";
    const std::string qirl("\0\0\x01\0\0\0\x04QIRL\0\x01\0", 14);
    Put(t, "qirl-new", qirl);
    Put(t, "qirl-address", std::string("\0\0\x01\0\0\0\x02R1\0\x0bops@example", 20));
    Put(t, "qirl-route-past-end", std::string("\0\0\x01\0\0\0\x40QIRL", 10));
    Put(t, "device", "\x01" + std::string(56, 'x') + std::string("Disk0\0second\0", 13));
    Put(t, "device-57-bytes", "\x01" + std::string(57, 'x'));
}

// The service's state file of what it analysed: empty, of one log, of three logs with ranges, and damaged.
void AnalysedRecordsSeeds()
{
    const std::string t = "fuzz_analysed_records";
    AnalysedRecords records;
    Put(t, "empty", records.Serialize());
    records.stamp = 1766980000;
    records.Add("System", 41, 1766980000);
    Put(t, "one-log", records.Serialize());
    for (DWORD number : {50u, 52u, 51u, 60u, 0xFFFFFFFFu})
        records.Add("Application", number, 1766979990);
    records.Add("Security", 1, 1766970000);
    const Bytes three = records.Serialize();
    Put(t, "three-logs", three);
    Put(t, "cut-short", Bytes(three.begin(), three.end() - 5));
}

// Pipe messages, each after its 2-byte little-endian length: frames of every code, and malformed ones.
void PipeSeeds()
{
    const std::string t = "fuzz_pipe_frames";
    const auto message = [](const std::string& bytes) {
        return std::string{static_cast<char>(bytes.size() & 0xFF), static_cast<char>(bytes.size() >> 8)} + bytes;
    };
    const std::string ping("\x08\0\0\0\x01\0\0\0", 8);
    const std::string status = std::string("\x0c\0\0\0\x04\0\0\0", 8) + std::string("Idle", 4);
    Put(t, "ping", message(ping));
    Put(t, "ping-status", message(ping) + message(status));
    Put(t, "short-then-ping", message(std::string("\x03\0\0", 3)) + message(ping));
    Put(t, "total-differs", message(std::string("\x14\0\0\0\x03\0\0\0", 8) + std::string(20, 'x')));
}

// An archive's bytes as the class library writes them.
template <class Write>
Bytes Archived(Write write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    const DWORD length = file.GetLength();
    BYTE* bytes = file.Detach();
    Bytes copy(bytes, bytes + length);
    std::free(bytes);
    return copy;
}

std::vector<CEvtStruct> Events()
{
    std::vector<CEvtStruct> events;
    for (const Bytes& record : Records(false))
        events.emplace_back(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
    return events;
}

// The event-log document's files (the first byte chooses the form by the name's end: 0 ".qzt", 1 ".pel",
// 2 ".rvt", 3 ".evt", 4 ".log", 5 any other name) and the private clipboard format.
void GuiSeeds()
{
    const std::string t = "fuzz_gui_open";
    auto put = [&](const std::string& name, BYTE form, const Bytes& bytes) {
        Bytes input{form};
        input.insert(input.end(), bytes.begin(), bytes.end());
        Put(t, name, input);
    };
    CEvtSrc source("HOST", "C:\\logs\\saved.evt");
    for (const CEvtStruct& event : Events())
        source.AddNewEvent(new CEvtStruct(event));
    const Bytes sources = Archived([&](CArchive& ar) {
        ar.WriteCount(1);
        source.Serialize(ar);
    });
    const std::string header(
        "\xFF\xFF\x02\x00\x0A\x00"
        "CSorvikDoc\x02\x00\x00\x00\xFF\xFF\x01\x00\x04\x00"
        "CDoc",
        30);
    Bytes archive(header.begin(), header.end());
    archive.insert(archive.end(), sources.begin(), sources.end());
    archive.insert(archive.end(), {0, 0});  // no embedded items
    put("archive.qzt", 0, archive);
    put("headerless.qzt", 0, sources);
    const std::string pel = (outDir / "pel.tmp").string();
    CPEL writer(0);
    for (CEvtStruct& event : Events())
        writer.AddEvent(event.GetEvent(), static_cast<int>(event.GetEventLength()), "description");
    if (writer.Write(pel.c_str()) == 0) {
        std::ifstream in(pel, std::ios::binary);
        put("events.pel", 1, Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    fs::remove(pel);
    put("log.evt", 3, evtfixture::BuildLog(Records(true)));
    Bytes console;
    for (const Bytes& record : StorageRecords())
        console.insert(console.end(), record.begin(), record.end());
    put("console.log", 4, console);
    Bytes raw = {'j', 'u', 'n', 'k'};
    for (const Bytes& record : Records(true))
        raw.insert(raw.end(), record.begin(), record.end());
    put("raw.bin", 5, raw);

    Put("fuzz_gui_paste", "events", Archived([](CArchive& ar) {
            std::vector<CEvtStruct> events = Events();
            ar << static_cast<DWORD>(events.size());
            for (CEvtStruct& event : events)
                event.Serialize(ar);
        }));

    // An analysis archive: its class record, two findings (the second by its class's index) and no
    // embedded items.
    auto finding = [](CArchive& ar, const char* brief) {
        ar << CString(brief) << CString("clRPT_Disk") << CString("disk0") << CString("Disk")
           << CString("Full\ndescription") << 0 << 0;
    };
    const std::string anaHeader(
        "\xFF\xFF\x01\x00\x07\x00"
        "CAnaDoc\x02\x00\xFF\xFF\x01\x00\x08\x00"
        "CFinding",
        27);
    Bytes report(anaHeader.begin(), anaHeader.end());
    const Bytes findings = Archived([&](CArchive& ar) {
        finding(ar, "first");
        ar << static_cast<WORD>(0x8002);
        finding(ar, "second");
        ar.WriteCount(0);
    });
    report.insert(report.end(), findings.begin(), findings.end());
    Put("fuzz_gui_qvn", "report.qvn", report);
}

// fuzz_kestral: byte 0 picks the translator by its place in the target's tables (structures, then
// fields; keep in step with fuzz_kestral.cpp), byte 1 the instance, bytes 2-3 the length, then the data.
void KestralSeeds()
{
    const std::string t = "fuzz_kestral";
    auto put = [&](const std::string& name, BYTE pick, BYTE instance, Bytes data) {
        Bytes bytes{pick, instance, static_cast<BYTE>(data.size()), static_cast<BYTE>(data.size() >> 8)};
        bytes.insert(bytes.end(), data.begin(), data.end());
        Put(t, name, bytes);
    };
    auto le = [](Bytes& data, std::size_t offset, ULONGLONG value, int width) {
        for (int k = 0; k < width; ++k)
            data[offset + k] = static_cast<BYTE>(value >> (8 * k));
    };
    Bytes flags(24, 0);
    le(flags, 16, 0x8007800F00000000ULL, 8);
    put("sw-err-flags", 0, 0, flags);
    Bytes cpu(136, 0);
    le(cpu, 0, 0x3, 8);                                         // exception address
    le(cpu, 32, 0x40000000FULL, 8);                             // ISR
    le(cpu, 40, 1ULL << 24, 8);                                 // ICSR
    le(cpu, 88, 25ULL << 11, 8);                                // S-cache status
    le(cpu, 112, 0x01CE, 8);                                    // fill syndrome
    le(cpu, 120, (1ULL << 31) | (1ULL << 34) | 0x0F000000, 8);  // EI status
    put("cpu-regs", 23, 0, cpu);
    Bytes reg(4, 0);
    le(reg, 0, 0x4A125000, 4);
    put("qkdev-memory", 39, 0, reg);
    le(reg, 0, 0x000000F0, 4);
    put("qkcnr", 40, 0, reg);
    le(reg, 0, 0x000080CE, 4);
    put("qkesr-decoded", 42, 1, reg);
    le(reg, 0, 0x0000000C, 4);
    put("modconfig", 43, 0, reg);
    le(reg, 0, 0x00110000, 4);
    put("qkber", 44, 0, reg);
    Bytes syndromes(16, 0);
    for (int n = 0; n < 4; ++n)
        le(syndromes, 4 * n, 0x80CE, 4);
    put("qkesr-group", 45, 0xF, syndromes);
    // The processor entries, their logout frames, the system-bus snapshot and its three node kinds.
    using errorframe::Bits;
    const Bytes uncorrectable = errorframe::QkUnc(Bits({32}));
    put("correctable-entry", 24, 1, errorframe::QkCor(Bits({32})));
    put("uncorrectable-entry", 25, 1, uncorrectable);
    put("correctable-frame", 26, 1, Bytes(uncorrectable.begin() + 88, uncorrectable.begin() + 176));
    put("uncorrectable-frame", 27, 1, Bytes(uncorrectable.begin() + 88, uncorrectable.begin() + 600));
    put("snapshot", 28, 1, errorframe::SystemBus());
    put("memory-node", 29, 1, kestralframe::Node(0x5000));
    put("cpu-node", 30, 1, kestralframe::Node(0x8012));
    put("io-port-node", 31, 1, kestralframe::Node(0x2000));
    put("snapshot-self-test", 28, 0x80, {});
}

// fuzz_zv6: byte 0 picks the translator by its place in the target's table (bit 7 a negative length),
// byte 1 the instance, then the data.
void Zv6Seeds()
{
    using zv6frame::Flags;
    auto put = [](const std::string& name, BYTE pick, BYTE instance, const Bytes& data) {
        Bytes bytes{pick, instance};
        bytes.insert(bytes.end(), data.begin(), data.end());
        Put("fuzz_zv6", name, bytes);
    };
    const Bytes snapshot = zv6frame::Snapshot({0x2000, 0x5000, 0x8011});
    Bytes busSnapshot(8, 0);
    zv6frame::Put(busSnapshot, 0, 4, 4);
    put("correctable-snapshot", 0, 1, zv6frame::Correctable(Flags({32}), {snapshot}));
    put("uncorrectable-every-part",
        1,
        2,
        zv6frame::Uncorrectable(Flags({32, 51, 52, 53}),
                                {snapshot, zv6frame::PciaSubpacket(), busSnapshot, zv6frame::EisaComponent()}));
    put("snapshot", 2, 3, snapshot);
    put("cpu-module", 3, 4, Bytes(snapshot.begin() + 16 + 152 + 88, snapshot.end()));
    put("dlist", 4, 0, {0x40, 0, 0, 0, 0x01, 0x80, 0x07, 0});
    put("pcia-snapshot-eisa", 5, 5, zv6frame::PciaEntry(Flags({52, 53}), {busSnapshot, zv6frame::EisaComponent()}));
    put("uncorrectable-self-test", 0x81, 0, {});
    put("pcia-pattern", 0x85, 1, {});
}

// Texts of the text windows: a translation's lines with CR LF, tabs and control bytes, a no-break run,
// double-byte characters (one before a break, one at the end); each with an append and a search text.
void TextLinesSeeds()
{
    const std::string t = "fuzz_text_lines";
    // Flags (1: the double-byte code page, 2: match case), then the three texts parted by 0xFF.
    const auto seed = [](char flags, const std::string& text, const std::string& more, const std::string& what) {
        return std::string(1, flags) + text + '\xFF' + more + '\xFF' + what;
    };
    const std::string translation =
        "Record Number                  1\r\nSource\tEventLog\r\n\r\n"
        "Dump of event data:\r\n   0000:  09 04 00 00  \x01\x02..\n\r";
    Put(t, "latin1", seed(2, translation, "more\r\nlines", "event"));
    // Lead byte 0xE0 with a small and a capital letter: characters that must match exactly.
    const std::string small = std::string("\xE0") + 'a', capital = std::string("\xE0") + 'A';
    Put(t, "double-byte", seed(1, "\x81\x40 " + small + "\r\n\x9F\nx\xFC", capital, small));
    Put(t, "no-breaks", seed(0, std::string(300, 'q'), "", "qq"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz-seeds DIR\n";
        return 2;
    }
    outDir = argv[1];
    EvtSeeds();
    RegSeeds();
    MessageSeeds();
    PelSeeds();
    EngineSeeds();
    MapSeeds();
    PlatformSeeds();
    TransSeeds();
    QuenbySeeds();
    RawSeeds();
    StorageLogSeeds();
    ForwarderSeeds();
    MarletSeeds();
    FennickSeeds();
    AnalysedRecordsSeeds();
    PipeSeeds();
    GuiSeeds();
    TextLinesSeeds();
    KestralSeeds();
    DunmarrowSeeds();
    Zv6Seeds();
    return 0;
}
