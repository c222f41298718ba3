// The system-bus node registers that the halt frames copy: the device register QKDEV (device type and
// model from a key of bits 0-15 and 24-31), the bus error register QKBER, the configuration register
// QKCNR, the virtual-id register QKVID and one error syndrome register QKESR, whose label carries the
// instance (0 to 3). Texts keep their blanks and spellings exactly: stored events are read against them.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::AllOnes;
using zv6::BitRow;
using zv6::Bits;
using zv6::CodeRow;
using zv6::Codes;
using zv6::Group;
using zv6::Radix;
using zv6::Value;

constexpr zv6::Text kDualZv67{9001, "Dual ZV6/7 Proc, 700Mhz, 8meg Bcache"};

// Keyed by register bits 0-15 (key bits 0-15) and 24-31 (key bits 16-23).
constexpr ULONGLONG kDeviceKey = 0xFF00FFFF;
constexpr CodeRow kDevices[] = {
    {0x002000, {6947, "I/O Module"}},
    {0x002020, {6948, "Integrated I/O Module"}},
    {0x005000, {6949, "Memory Module"}},
    {0x008010, {6950, "Single ZV5 Proc, 1meg Bcache"}},
    {0x008011, {6951, "Single ZV5 Proc, 4meg Bcache"}},
    {0x008012, {6952, "Single ZV5 Proc, 16meg Bcache"}},
    {0x008013, {6953, "Dual ZV5 Proc, 1meg Bcache"}},
    {0x008014, {6954, "Dual ZV5 Proc, 4meg Bcache"}},
    {0x008015, {6955, "Dual ZV5 Proc, 16meg Bcache"}},
    {0x025000, {6956, "Memory Module"}},
    {0x405000, {6957, "Memory Module (4GB)"}},
    {0x4A5000, {6958, "Memory Module (4GB)"}},
    {0x508011, {6959, "Single ZV5 Proc, 350Mhz, 4meg Bcache"}},
    {0x508012, {6960, "Single ZV5 Proc, 350Mhz, 16meg Bcache"}},
    {0x508014, {6961, "Dual ZV5 Proc, 350Mhz, 4meg Bcache"}},
    {0x508015, {6962, "Dual ZV5 Proc, 350Mhz, 16meg Bcache"}},
    {0x518011, {6963, "Single ZV5 Proc, 300Mhz, 4meg Bcache"}},
    {0x518012, {6964, "Single ZV5 Proc, 300Mhz, 16meg Bcache"}},
    {0x518014, {6965, "Dual ZV5 Proc, 300Mhz, 4meg Bcache"}},
    {0x518015, {6966, "Dual ZV5 Proc, 300Mhz, 16meg Bcache"}},
    {0x728011, {6967, "Single ZV5/6 Proc, 330Mhz, 4meg Bcache"}},
    {0x728012, {6968, "Single ZV5/6 Proc, 330Mhz, 16meg Bcache"}},
    {0x728014, {6969, "Dual ZV5/6 Proc, 330Mhz, 4meg Bcache"}},
    {0x728015, {6970, "Dual ZV5/6 Proc, 330Mhz, 16meg Bcache"}},
    {0x738011, {6971, "Single ZV5/6 Proc, 440Mhz, 4meg Bcache"}},
    {0x738012, {6972, "Single ZV5/6 Proc, 440Mhz, 16meg Bcache"}},
    {0x738014, {6973, "Dual ZV5/6 Proc, 440Mhz, 4meg Bcache"}},
    {0x738015, {6974, "Dual ZV5/6 Proc, 440Mhz, 16meg Bcache"}},
    {0x758014, {6975, "Dual ZV5/6 Proc, 625Mhz, 8meg Bcache"}},
    {0x768014, {6976, "Dual ZV5/6 Proc, 625Mhz, 4meg Bcache"}},
    {0x768024, {6977, "Dual ZV6 Proc, 525Mhz, 4meg Bcache"}},
    {0x808024, {6978, "Dual ZV6 Proc, 525Mhz, 4meg Bcache"}},
    {0x808025, {6979, "Dual ZV6 Proc, 525Mhz, 4meg Bcache"}},
    {0xB08025, kDualZv67},
    {0xB08027, kDualZv67},
    {0xB18025, kDualZv67},
};
// The pattern pass: the keys up to 0x808025 in table order, then one key the table lacks; the register
// with the whole key set follows as the pattern of any other key.
constexpr ULONGLONG kDevicePatterns[] = {
    0x002000, 0x002020, 0x005000, 0x008010, 0x008011, 0x008012, 0x008013, 0x008014, 0x008015,
    0x025000, 0x405000, 0x4A5000, 0x508011, 0x508012, 0x508014, 0x508015, 0x518011, 0x518012,
    0x518014, 0x518015, 0x728011, 0x728012, 0x728014, 0x728015, 0x738011, 0x738012, 0x738014,
    0x738015, 0x758014, 0x768014, 0x768024, 0x808024, 0x808025, 0x808027,
};
// Two leading blanks before the heading, one before the words of a key the table lacks.
constexpr Group kQkdevGroups[] = {
    zv6::WithPatternCodes(Codes(kDeviceKey, kDevices, {6946, "  -- Device Type:"}, {6980, " Device Not Recognized"}),
                          kDevicePatterns),
};

// Bits 11 to 15 add no line.
constexpr BitRow kBusErrors[] = {
    {0, {6982, "ADDRESS TRANSMIT CHECK ERROR"}},
    {1, {6983, "ADDRESS PARITY ERROR"}},
    {2, {6984, "BANK BUSY ERROR"}},
    {3, {6985, "BANK LOCK TIMEOUT"}},
    {4, {6986, "NO ACKNOWLEDGE ERROR"}},
    {5, {6987, "REQUEST TRANSMIT CHECK ERROR"}},
    {6, {6988, "ACKNOWLEDGE TRANSMIT CHECK ERROR"}},
    {7, {6989, "MEMORY MAPPING REGISTER ERROR"}},
    {8, {6990, "FATAL NO ACKNOWLEDGE ERROR"}},
    {9, {6991, "REQUEST DEASSERTION ERROR"}},
    {10, {6992, "ADDRESS TRANSMITTER DURING ERROR"}},
    {16, {6993, "UNCORRECTABLE DATA ERROR"}},
    {17, {6994, "CORRECTABLE WRITE DATA ERROR"}},
    {18, {6995, "CORRECTABLE READ DATA ERROR"}},
    {19, {6996, "MULTIPLE CORR WRITE SINGLE BIT ERRORS"}},
    {20, {6997, "DATA SYNDROME 0"}},
    {21, {6998, "DATA SYNDROME 1"}},
    {22, {6999, "DATA SYNDROME 2"}},
    {23, {7000, "DATA SYNDROME 3"}},
    {24, {7001, "DATA TRANSMITTER DURING ERROR"}},
    {25, {7002, "FATAL DATA TRANSMIT CHECK ERROR"}},
    {26, {7003, "UNEXPECTED ACK ERROR"}},
    {27, {7004, "ADDRESS BUS TRANSMIT CHECK ERROR"}},
    {28, {7005, "DATA CONTROL TRANSMIT CHECK ERROR"}},
    {29, {7006, "SEQUENCE ERROR"}},
    {30, {7007, "DATA STATUS ERROR"}},
    {31, {7008, "DATA TIMEOUT"}},
};
constexpr Group kQkberGroups[] = {Bits(kBusErrors)};

// The node id and the unit count print a line only when all their bits are set, and no number.
constexpr BitRow kConfigSwitches[] = {
    {0, {7033, "Correctable Write Data Error Interrupt Disable"}},
    {1, {7034, "Correctable Read Data Error Interrupt Disable"}},
    {3, {7035, "Data Timeout Disable"}},
};
constexpr BitRow kConfigStates[] = {
    {12, {7038, "Self-Test Fail 0"}},
    {13, {7039, "Self-Test Fail 1"}},
    {20, {7040, "Halt CPU 0"}},
    {21, {7041, "Halt CPU 1"}},
    {28, {7042, "Reset Status"}},
    {30, {7043, "Node Reset"}},
    {31, {7044, "Latch on First Error"}},
};
constexpr Group kQkcnrGroups[] = {
    Bits(kConfigSwitches),
    AllOnes(0x000000F0, {7036, "Physical Node ID"}),
    AllOnes(0x00000F00, {7037, "Virtual Unit Count"}),
    Bits(kConfigStates),
};

constexpr Group kQkvidGroups[] = {
    AllOnes(0x0000000F, {7046, "Virtual ID CPU 0"}),
    AllOnes(0x000000F0, {7047, "Virtual ID CPU 1"}),
};

// Bits 22 to 30 add no line.
constexpr BitRow kSyndromeErrors[] = {
    {16, {7051, "TRANSMITTER DURING ERROR"}},
    {17, {7052, "TRANSMIT CHECK ERROR"}},
    {18, {7053, "DATA VALID TRANSMIT CHECK ERROR"}},
    {19, {7054, "UNCORRECTABLE ECC ERROR"}},
    {20, {7055, "CORRECTABLE WRITE ECC ERROR"}},
    {21, {7056, "CORRECTABLE READ ECC ERROR"}},
    {31, {7057, "Lock on First Syndrome"}},
};
constexpr Group kQkesrGroups[] = {
    Value(0x000000FF, {7049, "ECC Syndrome 0"}, Radix::Hex),
    Value(0x0000FF00, {7050, "ECC Syndrome 1"}, Radix::Hex),
    Bits(kSyndromeErrors),
};

}  // namespace

constexpr zv6::Register kQkdev{.label = {6945, "QKDEV"}, .width = 4, .groups = kQkdevGroups};
constexpr zv6::Register kQkber{.label = {6981, "QKBER"}, .width = 4, .groups = kQkberGroups};
constexpr zv6::Register kQkcnr{.label = {7032, "QKCNR"}, .width = 4, .groups = kQkcnrGroups};
constexpr zv6::Register kQkvid{.label = {7045, "QKVID"}, .width = 4, .groups = kQkvidGroups};
constexpr zv6::Register kQkesr{.label = {7048, "QKESR%d"}, .width = 4, .groups = kQkesrGroups};

int Translate_SYS12_DEH_QKDEV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkdev, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_QKBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkber, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_QKCNR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkcnr, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_QKVID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkvid, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_QKESR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesr, field, length, info, instance, fieldId);
}

}  // namespace halt
