// Writes the sample backup log: one event of each kind the system decodes (a processor error report
// of the error service, an OS error-log header, a storage-console event, an I/O error-log packet of a
// disk driver, the notification test event) among plain events.
//   make-sample-evt OUTPUT.evt
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using evtfixture::Bytes;

constexpr const char* Computer = "SORVIKDEMO";
constexpr DWORD FirstTime = 931079490;  // 04-Jul-1999 09:11:30 UTC

void Put(Bytes& out, unsigned long long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

void PadTo(Bytes& out, std::size_t multiple)
{
    while (out.size() % multiple)
        out.push_back(0);
}

// A correctable processor error of the error service (category 2): the 184-byte frame with its flags
// (memory address space, processor memory, physical address valid), the physical address, the two
// error words and the system type.
Bytes ErrorServiceFrame()
{
    Bytes frame(184, 0);
    auto at = [&frame](std::size_t offset, unsigned long long value, int width) {
        for (int i = 0; i < width; ++i)
            frame[offset + i] = static_cast<BYTE>(value >> (8 * i));
    };
    at(0, 1 | 4ull << 8 | 1 << 3, 8);  // flags
    at(8, 0x000000001F2E3C40ull, 8);   // physical address
    at(16, 0x0000000000000081ull, 8);
    at(24, 0x0000000000000004ull, 8);
    const std::string systemType = "Vexa";
    std::copy(systemType.begin(), systemType.end(), frame.begin() + 88);
    return frame;
}

// An OS error-log header (common event header, leader 0xFFFFFFFE) of a correctable processor error
// with its time and computer-name items and a short frame behind them.
Bytes OsErrorLogHeader()
{
    Bytes items;
    auto item = [&items](WORD type, const std::string& value) {
        const std::size_t start = items.size();
        Put(items, static_cast<WORD>(type << 5), 2);
        Put(items, value.size() + 1, 2);
        items.insert(items.end(), value.begin(), value.end());
        items.push_back(0);
        while ((items.size() - start) % 4)
            items.push_back(0);
    };
    item(2, "19990704091130");
    item(9, Computer);

    Bytes header;
    Put(header, 0xFFFFFFFE, 4);
    Put(header, 0, 4);  // header length, set below
    Put(header, 0, 4);  // event length, set below
    Put(header, 2, 2);
    Put(header, 0, 2);
    Put(header, 1, 2);  // operating system: NT
    Put(header, 2, 2);  // hardware architecture
    Put(header, 0, 4);
    Put(header, 2, 8);  // hardware system type
    Put(header, 0, 4);
    Put(header, 1, 4);
    Put(header, 100, 2);  // major class: processor
    Put(header, 3, 2);    // minor class: correctable
    Put(header, 0, 4);
    Put(header, 0, 2);
    header.resize(header.size() + 10, 0);
    Put(header, 5, 4);  // chip type
    for (int i = 0; i < 4; ++i)
        Put(header, 0, 4);
    header.resize(header.size() + 40, 0);
    Put(header, 2, 4);  // two items
    header.insert(header.end(), items.begin(), items.end());
    const std::size_t headerLength = header.size();
    for (unsigned long long word = 0; word < 8; ++word)
        Put(header, 0x0000000100000000ull * word + 0x20, 8);
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = static_cast<BYTE>(headerLength >> (8 * i));
        header[8 + i] = static_cast<BYTE>(header.size() >> (8 * i));
    }
    return header;
}

// A temperature event of the array controller, as the storage console writes it.
Bytes StorageConsoleRecord()
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.sequence = 17;
    blueprint.items = {storagefixture::TimeItem("19990704091500"),
                       storagefixture::TextItem(7, "VSTC Array 1"),
                       storagefixture::TextItem(9, Computer)};
    blueprint.body = storagefixture::ControllerBody(9, 17, 7, 4, 99, 9, 15, 0, Bytes{0x01, 0x00, 0x3C, 0x00});
    return storagefixture::BuildStorageRecord(blueprint);
}

// An I/O error-log packet of a disk driver: a controller error with 16 bytes of dump data.
Bytes IoErrorLogPacket(DWORD errorCode)
{
    Bytes packet;
    packet.push_back(0x0F);  // major function: internal device control
    packet.push_back(0);     // retry count
    Put(packet, 16, 2);      // dump data size
    Put(packet, 0, 2);       // strings
    Put(packet, 56, 2);      // string offset
    Put(packet, 0, 2);       // category
    Put(packet, 0, 2);       // pad
    Put(packet, errorCode, 4);
    Put(packet, 0x0000000B, 4);  // unique error value
    Put(packet, 0xC0000185, 4);  // final status: I/O device error
    Put(packet, 42, 4);
    Put(packet, 0, 8);
    Put(packet, 0, 4);
    for (BYTE b : {0x28, 0x00, 0x00, 0x12, 0x34, 0x56, 0x00, 0x00, 0x08, 0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00})
        packet.push_back(b);
    PadTo(packet, 4);
    return packet;
}

evtfixture::RecordBlueprint Event(DWORD number, const std::string& source, DWORD id, WORD type)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.timeGenerated = blueprint.timeWritten = FirstTime + 60 * (number - 1);
    blueprint.eventId = id;
    blueprint.type = type;
    blueprint.source = source;
    blueprint.computer = Computer;
    return blueprint;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sample-evt OUTPUT.evt\n");
        return 2;
    }
    std::vector<Bytes> records;
    DWORD number = 0;
    auto add = [&records](const evtfixture::RecordBlueprint& blueprint) {
        records.push_back(evtfixture::BuildRecord(blueprint));
    };

    add(Event(++number, "EventLog", 6005, EVENTLOG_INFORMATION_TYPE));

    evtfixture::RecordBlueprint errorService = Event(++number, "ErrorSvc", 4, EVENTLOG_ERROR_TYPE);
    errorService.category = 2;
    errorService.strings = {"A correctable processor error was logged."};
    errorService.data = ErrorServiceFrame();
    add(errorService);

    evtfixture::RecordBlueprint osHeader = Event(++number, "ZvrErSvc", 5, EVENTLOG_ERROR_TYPE);
    osHeader.data = OsErrorLogHeader();
    add(osHeader);

    evtfixture::RecordBlueprint console = Event(++number, "qzhService", 9, EVENTLOG_WARNING_TYPE);
    console.data = StorageConsoleRecord();
    add(console);

    evtfixture::RecordBlueprint disk = Event(++number, "Disk", 0xC004000B, EVENTLOG_ERROR_TYPE);
    disk.strings = {"\\Device\\Harddisk0\\DR0"};
    disk.data = IoErrorLogPacket(0xC004000B);
    add(disk);

    add(Event(++number, "QZTTest", 0, EVENTLOG_INFORMATION_TYPE));

    evtfixture::RecordBlueprint service = Event(++number, "Service Control Manager", 7036, EVENTLOG_INFORMATION_TYPE);
    service.strings = {"Sorvik Automatic Analysis", "running"};
    add(service);

    evtfixture::RecordBlueprint popup = Event(++number, "Application Popup", 26, EVENTLOG_WARNING_TYPE);
    popup.strings = {"Low disk space on drive C:."};
    add(popup);

    evtfixture::WriteFile(argv[1], evtfixture::BuildLog(records));
    return 0;
}
