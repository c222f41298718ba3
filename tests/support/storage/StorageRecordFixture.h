// Storage-console records for tests, built byte by byte from the console's layout: the 44-byte header,
// the type-length-value items and the event body, aligned as the console aligns it.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

namespace storagefixture {

using Bytes = std::vector<BYTE>;

struct Item {
    WORD type;  // the tag is type << 5
    Bytes value;
};

struct StorageBlueprint {
    WORD major = 1;
    WORD minor = 0;
    DWORD sequence = 0;
    std::vector<Item> items;
    Bytes body;
};

// An item whose value is the text and its terminating zero.
Item TextItem(WORD type, const std::string& text);
// A time item: 14 digits, YYYYMMDDhhmmss.
Item TimeItem(const std::string& digits);
// The array controller's event header: version, type, sequence, month, date, years since 1900, hours,
// minutes, seconds, then `rest`.
Bytes ControllerBody(BYTE type,
                     WORD sequence,
                     BYTE month,
                     BYTE date,
                     BYTE year,
                     BYTE hours,
                     BYTE minutes,
                     BYTE seconds,
                     const Bytes& rest = {});

Bytes BuildStorageRecord(const StorageBlueprint& blueprint);

// An array controller's environment event of 100 bytes, as a console writes it: time, source and
// computer items, the event header and a body that runs to the record's last byte.
Bytes EnvironmentEventRecord();

}  // namespace storagefixture
