/*
 * Serialises a StorageBlueprint low byte first: the fixed header, then the items, the alignment
 * fill and the body. The total length is known only at the end and is written back into the
 * header. TextItem, TimeItem and ControllerBody prepare pieces for the blueprint, while
 * EnvironmentEventRecord is a finished record that does not pass through the builder.
 */
#include "tests/support/storage/StorageRecordFixture.h"

namespace storagefixture {

namespace {

void Put(Bytes& out, unsigned long long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// Counts from `from`, so an item can be aligned by its own start; a length that already fits gets
// no fill.
void PadTo(Bytes& out, std::size_t from, std::size_t multiple)
{
    while ((out.size() - from) % multiple)
        out.push_back(0);
}

}  // namespace

Item TextItem(WORD type, const std::string& text)
{
    Bytes value(text.begin(), text.end());
    value.push_back(0);
    return {type, value};
}

// Unlike TextItem this adds no terminating zero, so the value is exactly the digits given.
Item TimeItem(const std::string& digits)
{
    return {2, Bytes(digits.begin(), digits.end())};
}

// The fixed part is ten bytes, so `rest` starts at offset 10 of the body.
Bytes ControllerBody(BYTE type,
                     WORD sequence,
                     BYTE month,
                     BYTE date,
                     BYTE year,
                     BYTE hours,
                     BYTE minutes,
                     BYTE seconds,
                     const Bytes& rest)
{
    Bytes body{1, type};
    Put(body, sequence, 2);
    for (BYTE b : {month, date, year, hours, minutes, seconds})
        body.push_back(b);
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

Bytes BuildStorageRecord(const StorageBlueprint& blueprint)
{
    Bytes out;
    Put(out, 0xFFFFFFFD, 4);
    Put(out, 44, 4);
    Put(out, 0, 4);  // total length, set below
    Put(out, 1, 2);
    Put(out, 0, 2);
    Put(out, 1, 4);
    Put(out, blueprint.major, 2);
    Put(out, blueprint.minor, 2);
    Put(out, blueprint.sequence, 4);
    Put(out, 0, 4);
    Put(out, 0, 8);
    Put(out, blueprint.items.size(), 4);
    // The length word leaves out the fill after the value. A time item of 14 digits takes 4 + 14 =
    // 18 bytes and is filled to 20, yet its length says 14.
    for (const Item& item : blueprint.items) {
        const std::size_t start = out.size();
        Put(out, static_cast<WORD>(item.type << 5), 2);
        Put(out, item.value.size(), 2);
        out.insert(out.end(), item.value.begin(), item.value.end());
        PadTo(out, start, 4);
    }
    // Versions 1.0 and 2.0 align the body to 4 bytes, the others to 8. After the 44-byte header
    // and the text item "CT1", which takes 8 bytes, the body starts at 52 in version 1.0 but at 56
    // in version 1.1.
    const bool alignFour = blueprint.minor == 0 && (blueprint.major == 1 || blueprint.major == 2);
    PadTo(out, 0, alignFour ? 4 : 8);
    out.insert(out.end(), blueprint.body.begin(), blueprint.body.end());
    // Taken after the body is in, so the word at offset 8 covers the whole record.
    const DWORD total = static_cast<DWORD>(out.size());
    for (int i = 0; i < 4; ++i)
        out[8 + i] = static_cast<BYTE>(total >> (8 * i));
    return out;
}

// Because these bytes are written out, they do not change with BuildStorageRecord, and a reader
// tested on them does not depend on the builder.
Bytes EnvironmentEventRecord()
{
    return {0xfd, 0xff, 0xff, 0xff, 0x54, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03,
            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x40, 0x00, 0x0e, 0x00, 0x32, 0x30, 0x30,
            0x31, 0x30, 0x32, 0x30, 0x33, 0x30, 0x34, 0x30, 0x36, 0x30, 0x36, 0x00, 0x00, 0xe0, 0x00, 0x08, 0x00,
            0x71, 0x7a, 0x68, 0x32, 0x32, 0x2d, 0x31, 0x00, 0x20, 0x01, 0x04, 0x00, 0x43, 0x54, 0x31, 0x00, 0x01,
            0x10, 0xf5, 0x01, 0x02, 0x03, 0x65, 0x04, 0x06, 0x06, 0x01, 0x03, 0x02, 0x00, 0x2a, 0x00};
}

}  // namespace storagefixture
