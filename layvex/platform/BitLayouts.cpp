// The rows of every register bit layout, transcribed in their order: id (counted from 1 within the
// layout), label, the position of the group's lowest bit and its width. Labels are the registers' own
// texts, misspellings and double blanks included, since dumps have always shown them so.
#include "layvex/platform/BitLayouts.h"

#include <span>

namespace {

struct BitRow {
    WORD id;
    const char* label;
    DWORD position;
    DWORD width;
};

void DefineBits(DataField* owner, std::span<const BitRow> rows, DWORD firstBit = 0)
{
    if (!owner)
        return;
    for (const BitRow& row : rows)
        if (row.position >= firstBit)
            owner->DefineBitField(row.id, row.label, row.width, row.position - firstBit);
}

// The error-flags quadword of the Tamsel uncorrectable frame: environment and extended-correctable causes, which IOD
// and PCI subpackets follow the frame, and the correctable-error logging state.
constexpr BitRow BITS_TZErrorFlagsRows[] = {
    {1, "IIC Environment", 10, 1},
    {2, "Ext Correctable", 22, 1},
    {3, "IOD0", 32, 1},
    {4, "IOD1", 33, 1},
    {5, "IOD2", 34, 1},
    {6, "IOD3", 35, 1},
    {7, "PCI0", 36, 1},
    {8, "PCI1", 37, 1},
    {9, "PCI2", 38, 1},
    {10, "PCI3", 39, 1},
    {11, "ESC Sub-packet present", 40, 1},
    {12, "CRD logging off", 48, 1},
    {13, "CRD logging on", 49, 1},
    {14, "CRDLogging off until next reboot", 50, 1},
};

// The software error flags of the Kestral and QK6 frames, numbered as bits 96-127 of the 128-bit flag pair that the
// frames store as two 8-byte fields ("Error Flags (lower)" first): system-bus, VRB, TOVA, PCIA, ESC and PCI snapshots
// present, 630/620 logging, bugcheck.
constexpr BitRow BITS_QKErrorFlagsRows[] = {
    {1, "QKSB_PRESENT", 96, 1},
    {2, "630 Logging", 97, 1},
    {3, "620 Logging", 98, 1},
    {4, "DList errorlog sub packet present", 99, 1},
    {5, "Channel subpacket present", 111, 1},
    {6, "VRB bus snapshot present", 112, 1},
    {7, "crd_620", 113, 1},
    {8, "TOVA bus snapshot present", 114, 1},
    {9, "PCIA  SubPacket present", 115, 1},
    {10, "ESC chip Packet present", 116, 1},
    {11, "PCI us snapshot", 117, 1},
    {12, "EISA Bridge NMI", 118, 1},
    {13, "Bugcheck", 127, 1},
};

// The system-bus error register QKBER as the QK6 frames and node subpackets lay it out.
constexpr BitRow BITS_QK6QKBERRows[] = {
    {1, "ACTE", 0, 1},    {2, "APE", 1, 1},     {3, "BBE", 2, 1},     {4, "RSVD", 3, 1},    {5, "NAE", 4, 1},
    {6, "RTCE", 5, 1},    {7, "ACKTCE", 6, 1},  {8, "MMRE", 7, 1},    {9, "FNAE", 8, 1},    {10, "REQDE", 9, 1},
    {11, "ATDE", 10, 1},  {12, "UDE", 16, 1},   {13, "CWDE", 17, 1},  {14, "CRDE", 18, 1},  {15, "CWDE2", 19, 1},
    {16, "DS0", 20, 1},   {17, "DS1", 21, 1},   {18, "DS2", 22, 1},   {19, "DS3", 23, 1},   {20, "DTDE", 24, 1},
    {21, "FDTCE", 25, 1}, {22, "UACKE", 26, 1}, {23, "ABTCE", 27, 1}, {24, "DCTCE", 28, 1}, {25, "SEQ3", 29, 1},
    {26, "DSE", 30, 1},   {27, "DTO", 31, 1},
};

// The system-bus error register QKBER as the ZV5-generation frames and node subpackets lay it out (no CWDE2 and no
// DS0-DS3 rows).
constexpr BitRow BITS_QKBERRows[] = {
    {1, "ACTE", 0, 1},    {2, "APE", 1, 1},     {3, "BBE", 2, 1},     {4, "RSVD", 3, 1},    {5, "NAE", 4, 1},
    {6, "RTCE", 5, 1},    {7, "ACKTCE", 6, 1},  {8, "MMRE", 7, 1},    {9, "FNAE", 8, 1},    {10, "REQDE", 9, 1},
    {11, "ATDE", 10, 1},  {12, "UDE", 16, 1},   {13, "CWDE", 17, 1},  {14, "CRDE", 18, 1},  {15, "DTDE", 24, 1},
    {16, "FDTCE", 25, 1}, {17, "UACKE", 26, 1}, {18, "ABTCE", 27, 1}, {19, "DCTCE", 28, 1}, {20, "SEQ3", 29, 1},
    {21, "DSE", 30, 1},   {22, "DTO", 31, 1},
};

// The system-bus device register QKDEV of every node.
constexpr BitRow BITS_QKDEVRows[] = {
    {1, "Node Type", 0, 8},
    {2, "I/O node", 13, 1},
    {3, "Memory node", 14, 1},
    {4, "CPU node", 15, 1},
    {5, "SW Minor Revision", 16, 3},
    {6, "SW Major Revision", 20, 3},
    {7, "HW Minor Revision", 24, 3},
    {8, "HW Major Revision", 28, 3},
};

// The system-bus virtual id register QKVID.
constexpr BitRow BITS_QKVIDRows[] = {
    {1, "Vid A", 0, 3},
    {2, "Vid B", 4, 4},
};

// The system-bus configuration register QKCNR; the ZV5-generation maps also lay it on their module configuration field.
// VCNT (bits 4-11) covers the bits of NODE_ID (bits 4-7).
constexpr BitRow BITS_QKCNRRows[] = {
    {1, "CWDD", 0, 1},
    {2, "CRDD", 1, 1},
    {3, "rsvd", 2, 1},
    {4, "DTOD", 3, 1},
    {5, "NODE_ID", 4, 4},
    {6, "VCNT", 4, 8},
    {7, "STF_A", 12, 1},
    {8, "STF_B", 13, 1},
    {9, "RSVD", 14, 6},
    {10, "Halt_A", 20, 1},
    {11, "Halt_B", 21, 1},
    {12, "RSVD", 22, 8},
    {13, "NRST", 30, 1},
    {14, "LOFE", 31, 1},
};

// The error syndrome registers QKESR0 to QKESR3, one instance per register.
constexpr BitRow BITS_QKESRRows[] = {
    {1, "synd0", 0, 8},
    {2, "synd1", 8, 8},
    {3, "TDE", 16, 1},
    {4, "TCE", 17, 1},
    {5, "DVTCE", 18, 1},
    {6, "UECC", 19, 1},
    {7, "CWECC", 20, 1},
    {8, "CRECC", 21, 1},
    {9, "CPU0", 22, 1},
    {10, "CPU1", 23, 1},
    {11, "LOFE", 31, 1},
};

// The QK6 CPU-module configuration register 0.
constexpr BitRow BITS_QK6ModConfig0Rows[] = {
    {1, "FRIGN", 0, 1},
    {2, "FDE", 1, 4},
    {3, "EOF", 5, 1},
    {4, "FSBE", 6, 1},
    {5, "DPQ MAX ENTRIES", 7, 2},
    {6, "MMRE DISABLE", 10, 1},
    {7, "DELAY A BITS", 12, 1},
    {8, "DISABLE FAST MODE", 13, 1},
    {9, "DISABLE DATA BYPASS", 14, 1},
    {10, "ASSERT FAULT", 15, 1},
    {11, "DTAG PE EN", 16, 1},
    {12, "DTAG DISABLE", 17, 1},
    {13, "DISABLE WRAP", 18, 1},
    {14, "BQ MAX ENTRIES", 19, 3},
};

// The QK6 CPU-module configuration register 1.
constexpr BitRow BITS_QK6ModConfig1Rows[] = {
    {1, "OVERTAPE ENABLE", 0, 1},
    {2, "P0 RID", 1, 3},
    {3, "P1 RID", 4, 3},
    {4, "QKMBPR RETRY", 7, 2},
    {5, "FAULT DISABLE", 9, 1},
    {6, "FAST REQ DISABLE", 10, 1},
    {7, "P0 REQ DISABLE", 11, 1},
    {8, "P1 REQ DISABLE", 12, 1},
    {9, "XACTION LIMIT", 13, 2},
    {10, "TBC FAST PATH DIS", 15, 1},
    {11, "DM DLSB PRIO", 16, 2},
    {12, "FORCE SQ", 18, 1},
    {13, "FORCE PROBE PIPE", 19, 1},
    {14, "DM PIN PRIO", 20, 3},
    {15, "VICTIM INVAL", 23, 1},
    {16, "FORCE SHARE", 24, 1},
};

// The QK6 CPU-module TCCERR error register.
constexpr BitRow BITS_TCCERRRows[] = {
    {1, "P0 QKMBPT TO", 0, 1},
    {2, "P1 QKMBPT TO", 1, 1},
    {3, "DTPE0", 2, 1},
    {4, "DTPE1", 3, 1},
    {5, "SYSDERR", 4, 1},
    {6, "SYSFAULT", 5, 1},
    {7, "WSPC RD ERROR", 6, 2},
    {8, "FAULT ASSERTED", 8, 1},
    {9, "P0 FATAL MMRE", 9, 1},
    {10, "P1 FALAL MMRE", 10, 1},
    {11, "P0 MMRE", 11, 1},
    {12, "P1 MMRE", 12, 1},
    {13, "CSR WR NXM", 13, 1},
    {14, "CSR XACTION ERR", 14, 1},
    {15, "TCC ID REV", 16, 4},
};

// The QK6 TDIERR register (processor and GBUS time-outs).
constexpr BitRow BITS_TDIERRRows[] = {
    {1, "CPU0 IBOX TIMEOUT", 0, 1},
    {2, "CPU1 IBOC TIMEOUT", 1, 1},
    {3, "GBUS TIMEOUT", 2, 1},
};

// The interrupt mask registers 0 and 1.
constexpr BitRow BITS_QKINTRMASKRows[] = {
    {1, "DUARTO", 0, 1},
    {2, "IPL 14 ENABLE", 1, 1},
    {3, "IPL 15 ENABLE", 2, 1},
    {4, "IPL 16 ENABLE", 3, 1},
    {5, "IPL 17 ENABLE", 4, 1},
    {6, "IP ENABLE", 5, 1},
    {7, "INTIM ENABLE", 6, 1},
    {8, "HALT   ENABLE", 7, 1},
    {9, "CTRL P ENABLE", 8, 1},
};

// The interrupt summary registers 0 and 1.
constexpr BitRow BITS_QKINTRSUMRows[] = {
    {1, "DUARTO", 0, 1},         {2, "IPL 14 ", 1, 1},        {3, "IPL 15 ", 2, 1},        {4, "IPL 16 ", 3, 1},
    {5, "IPL 17 ", 4, 1},        {6, "IP Intr", 5, 1},        {7, "Intim Intr", 6, 1},     {8, "IPL 14 Node4", 7, 1},
    {9, "IPL 14 Node5", 8, 1},   {10, "IPL 14 Node6", 9, 1},  {11, "IPL 14 Node7", 10, 1}, {12, "IPL 14 Node8", 11, 1},
    {13, "IPL 15 Node4", 12, 1}, {14, "IPL 15 Node5", 13, 1}, {15, "IPL 15 Node6", 14, 1}, {16, "IPL 15 Node7", 15, 1},
    {17, "IPL 15 Node8", 16, 1}, {18, "IPL 16 Node4", 17, 1}, {19, "IPL 16 Node5", 18, 1}, {20, "IPL 16 Node6", 19, 1},
    {21, "IPL 16 Node7", 20, 1}, {22, "IPL 16 Node8", 21, 1}, {23, "IPL 17 Node4", 22, 1}, {24, "IPL 17 Node5", 23, 1},
    {25, "IPL 17 Node6", 24, 1}, {26, "IPL 17 Node7", 25, 1}, {27, "IPL 17 Node8", 26, 1}, {28, "CTRL P", 27, 1},
    {29, "HALT", 28, 1},
};

// The CPU-module voltage margin register.
constexpr BitRow BITS_QKEP_VMGRows[] = {
    {1, "2V+5%", 0, 1},
    {2, "2V-5%", 1, 1},
    {3, "3V+5%", 2, 1},
    {4, "3V-5%", 3, 1},
};

// CPU-module window-space error register 0 (CPU0).
constexpr BitRow BITS_QKEPWERR0Rows[] = {
    {1, "CPU0 Window space read pending", 0, 1},
    {2, "CPU0 Window space address", 3, 16},
};

// CPU-module window-space error register 1 (CPU0 address).
constexpr BitRow BITS_QKEPWERR1Rows[] = {
    {1, "CPU0 Window Space Addr", 0, 18},
};

// CPU-module window-space error register 2 (CPU1).
constexpr BitRow BITS_QKEPWERR2Rows[] = {
    {1, "CPU1 Window space read pending", 0, 1},
    {2, "CPU1 Window space address", 3, 16},
};

// CPU-module window-space error register 3 (CPU1 address).
constexpr BitRow BITS_QKEPWERR3Rows[] = {
    {1, "CPU1 Window Space Addr", 0, 18},
};

// Memory-module failing address register 0.
constexpr BitRow BITS_QKFADR0Rows[] = {
    {1, "Failing Address", 3, 29},
};

// Memory-module failing address register 1.
constexpr BitRow BITS_QKFADR1Rows[] = {
    {1, "Failing Address", 0, 8},
    {2, "Failing Command", 16, 3},
    {3, "Failing Bank Number", 20, 4},
    {4, "Address Field Valid", 24, 1},
    {5, "Command Field Valid", 25, 1},
    {6, "Bank Field Valid", 26, 1},
};

// ZV5-generation CPU-module memory error register.
constexpr BitRow BITS_QKEPMERRRows[] = {
    {1, "ADG to MMG Address Parity Error From CPU 0", 0, 1},
    {2, "ADG to MMG Address Parity Error From CPU 1", 1, 1},
    {3, "DIGA to MMG CSR Parity Error", 2, 1},
    {4, "DIGA CSR Parity Error from DIGA 1", 3, 1},
    {5, "DIGA CSR Parity Error from DIGA 2", 4, 1},
    {6, "DIGA CSR Parity Error from DIGA 3", 5, 1},
    {7, "Node Reset Status", 6, 1},
};

// ZV5-generation CPU-module data error register.
constexpr BitRow BITS_QKEPDERRRows[] = {
    {1, "ADG to DIGA CSR Parity Error", 0, 1},
    {2, "DIGA CSR Parity Error from DIGA 0", 1, 1},
    {3, "GBus Timeout from DIGA 0", 2, 1},
};

// The processor's "Who-Am-I? Register".
constexpr BitRow BITS_WHAMIRows[] = {
    {1, "CPU Number", 0, 1},
    {2, "QKSB Node Id", 1, 3},
    {3, "QKSB bad Signal", 4, 1},
    {4, "QKSB console Win", 5, 1},
    {5, "Manufacturing Mode", 6, 1},
};

// The processor's MISCR register.
constexpr BitRow BITS_MISCRRows[] = {
    {1, "Bcache size", 1, 2},
    {2, "Processor Count", 2, 1},
    {3, "QKSB Sexure Signal", 3, 1},
    {4, "QKSB run Signal", 4, 1},
    {5, "CPU 0 running in Console", 6, 1},
    {6, "CPU 1 running in Console", 7, 1},
};

// Memory-module interleave register.
constexpr BitRow BITS_QKMIRRows[] = {
    {1, "InterLeave", 0, 3},
    {2, "Valid", 31, 1},
};

// Memory-module configuration register.
constexpr BitRow BITS_QKMCRRows[] = {
    {1, "DRAM Type", 0, 1},
    {2, "Number of Strings installed", 2, 2},
    {3, "DRAM timing rate", 4, 2},
    {4, "Defalut Power up State", 6, 1},
    {5, "Assert Shared on Writes", 8, 1},
    {6, "DRAM option Installed", 9, 1},
};

// Memory-module DRAM register.
constexpr BitRow BITS_QKMDRARows[] = {
    {1, "Address Match Enable", 0, 1},
    {2, "Force Row Address Parity Error", 1, 1},
    {3, "Force Column Address Parity Error", 2, 1},
    {4, "Moving Inverson Pattern Select", 3, 1},
    {5, "Excute SelfTest", 4, 1},
    {6, "Self-Test Free Run", 5, 1},
    {7, "Pause on Error Mode", 6, 1},
    {8, "Pause on Error Mode Continue", 7, 1},
    {9, "QKSB DATA ERROR Disable", 8, 1},
    {10, "Refresh Rate", 28, 2},
    {11, "Burst Refresh", 30, 1},
    {12, "Disabel Refresh", 31, 1},
};

// I/O-port ICC mode select register.
constexpr BitRow BITS_ICCMSRRows[] = {
    {1, "Arbitration control", 0, 2},
    {2, "Suppress Control", 2, 2},
    {3, "RM ACK packet Mode", 4, 1},
    {4, "RMNXM Interrupt Disable", 5, 1},
    {5, "ACK Drop DSBL", 6, 1},
    {6, "Reflective Quillon", 7, 1},
};

// I/O-port ICC node-specific error register (four hoses).
constexpr BitRow BITS_ICCNSERows[] = {
    {1, "Unexpected Mailbox Status Packet Received, Hose 0", 4, 1},
    {2, "Unexpected Mailbox Status Packet Received, Hose 1", 5, 1},
    {3, "Unexpected Mailbox Status Packet Received, Hose 2", 6, 1},
    {4, "Unexpected Mailbox Status Packet Received, Hose 3", 7, 1},
    {5, "Up Hose FIFO Overflow, Hose 0", 8, 1},
    {6, "Up Hose FIFO Overflow, Hose 1", 9, 1},
    {7, "Up Hose FIFO Overflow, Hose 2", 10, 1},
    {8, "Up Hose FIFO Overflow, Hose 3", 11, 1},
    {9, "Up Hose Packet Error, Hose 0", 12, 1},
    {10, "Up Hose Packet Error, Hose 1", 13, 1},
    {11, "Up Hose Packet Error, Hose 2", 14, 1},
    {12, "Up Hose Packet Error, Hose 3", 15, 1},
    {13, "Up Hose Parity Error, Hose 0", 16, 1},
    {14, "Up Hose Parity Error, Hose 1", 17, 1},
    {15, "Up Hose Parity Error, Hose 2", 18, 1},
    {16, "Up Hose Parity Error, Hose 3", 19, 1},
    {17, "Up HDP Internal Error", 20, 2},
    {18, "Multiple Interrupt Error", 22, 1},
    {19, "Down Quillon Error", 23, 2},
    {20, "UP Quillon Error", 25, 2},
    {21, "ICC Internal Error", 27, 1},
    {22, "ICC CSR Bus Parity Error", 28, 1},
    {23, "QKSB Window Overflow", 29, 1},
    {24, "QKSB RM Overflow", 30, 1},
    {25, "Interrupt on NSES set", 31, 1},
};

// I/O-port ICC mailbox transaction register.
constexpr BitRow BITS_ICCMTRRows[] = {
    {1, "Mailbox Transaction in Progress, Hose 0", 0, 1},
    {2, "Mailbox Transaction in Progress, Hose 1", 1, 1},
    {3, "Mailbox Transaction in Progress, Hose 2", 2, 1},
    {4, "Mailbox Transaction in Progress, Hose 3", 3, 1},
};

// I/O-port IDP node-specific error registers, one instance per hose register.
constexpr BitRow BITS_IDPNSERows[] = {
    {1, "Hose Error Signal Asserted", 0, 1},
    {2, "Hose Poser Ok", 1, 1},
    {3, "Hose Cable Ok", 2, 1},
    {4, "HosePower Ok Signal Transitioned", 3, 1},
    {5, "Hose  Soft Error", 4, 1},
    {6, "Correctable RM Mask Error", 22, 2},
    {7, "IDP Command Parity Error", 24, 1},
    {8, "IDP UP Quillon Error", 25, 2},
    {9, "IDP Internal Error", 27, 1},
    {10, "IDPCSR BusParity Error", 28, 1},
    {11, "Hose Reset", 31, 1},
};

// I/O-port IDP vector register.
constexpr BitRow BITS_IDPVRRows[] = {
    {1, "QKIOP Error Interrupt Vector", 16, 16},  // the vector fills the upper half
};

// The PCIA slot-contents longword: a two-bit contents code for each of four slots on each of three PCI buses, then
// standard I/O present and the module revision. The label of each of the twelve two-bit groups reads "Contents of PCI
// ", the bus number, " Slot " and the slot number (bus and slot as in the Label column).
constexpr BitRow BITS_PCIASlotPresentRows[] = {
    {1, "Contents of PCI 0 Slot 0", 0, 2},
    {2, "Contents of PCI 0 Slot 1", 2, 2},
    {3, "Contents of PCI 0 Slot 2", 4, 2},
    {4, "Contents of PCI 0 Slot 3", 6, 2},
    {5, "Contents of PCI 1 Slot 0", 8, 2},
    {6, "Contents of PCI 1 Slot 1", 10, 2},
    {7, "Contents of PCI 1 Slot 2", 12, 2},
    {8, "Contents of PCI 1 Slot 3", 14, 2},
    {9, "Contents of PCI 2 Slot 0", 16, 2},
    {10, "Contents of PCI 2 Slot 1", 18, 2},
    {11, "Contents of PCI 2 Slot 2", 20, 2},
    {12, "Contents of PCI 2 Slot 3", 22, 2},
    {13, "Standard Io Present", 24, 1},
    {14, "Module Revsion", 25, 4},
};

// PCIA control register.
constexpr BitRow BITS_PCIACTLRows[] = {
    {1, "Cycle type", 0, 2},
    {2, "Memory block size", 2, 1},
    {3, "PCI Reset", 3, 1},
    {4, "PCI Cut through Threshold", 4, 4},
    {5, "PCI Cut Ghrough Enable", 8, 1},
    {6, "IO Space Hardware Address Extension", 9, 5},
    {7, "Memory Space Hardware Address Extention", 14, 5},
    {8, "Hardware Address Extention Disable", 19, 1},
    {9, "Memory Read Multiple Arb", 20, 1},
    {10, "Memory Read Multiple Enable", 21, 1},
    {11, "Memory Read Multiple Pre-fetch size", 22, 1},
    {12, "I/O port up Hose bufffers", 23, 2},
    {13, "Scatter Gather Map RAM size", 25, 2},
    {14, "PCI Arbitration Control", 27, 2},
};

// PCIA failing address register.
constexpr BitRow BITS_PCIAFADRRows[] = {
    {1, "Direction", 0, 1},
    {2, "Failing PCI Address", 2, 30},
};

// PCIA interrupt mask register.
constexpr BitRow BITS_PCIAIMASKRows[] = {
    {1, "Slot 0 Interrupt A Enable", 0, 1},        {2, "Slot 0 Interrupt B Enable", 1, 1},
    {3, "Slot 0 Interrupt C Enable", 2, 1},        {4, "Slot 0 Interrupt D Enable", 3, 1},
    {5, "Slot 1 Interrupt A Enable", 4, 1},        {6, "Slot 1 Interrupt B Enable", 5, 1},
    {7, "Slot 1 Interrupt C Enable", 6, 1},        {8, "Slot 1 Interrupt D Enable", 7, 1},
    {9, "Slot 2 Interrupt A Enable", 8, 1},        {10, "Slot 2 Interrupt B Enable", 9, 1},
    {11, "Slot 2 Interrupt C Enable", 10, 1},      {12, "Slot 2 Interrupt D Enable", 11, 1},
    {13, "Slot 3 Interrupt A Enable", 12, 1},      {14, "Slot 3 Interrupt B Enable", 13, 1},
    {15, "Slot 3 Interrupt C Enable", 14, 1},      {16, "Slot 3 Interrupt D Enable", 15, 1},
    {17, "Error Interrupt Enable", 16, 1},         {18, "Device Interrupt Priority Level", 17, 4},
    {19, "Error Interrupt Priority Levle", 21, 4},
};

// PCIA diagnostic register.
constexpr BitRow BITS_PCIADIAGRows[] = {
    {1, "PCI Force Bad Parity", 0, 2},
    {2, "Up Hose Force Bad Parity", 2, 1},
    {3, "HPC Gat Array Revision", 3, 4},
    {4, "Invert Down Hose Parity ", 7, 1},
    {5, "RM Down Hose Translate Address", 8, 3},
    {6, "RM Down Hose Tranlate Enable", 11, 1},
    {7, "Up Hose RM Mode Enable", 12, 1},
};

// PCIA interrupt pending register; its rows repeat the first 17 rows of `BITS_PCIAIMASK`, labels included.
constexpr BitRow BITS_PCIAIPENDRows[] = {
    {1, "Slot 0 Interrupt A Enable", 0, 1},
    {2, "Slot 0 Interrupt B Enable", 1, 1},
    {3, "Slot 0 Interrupt C Enable", 2, 1},
    {4, "Slot 0 Interrupt D Enable", 3, 1},
    {5, "Slot 1 Interrupt A Enable", 4, 1},
    {6, "Slot 1 Interrupt B Enable", 5, 1},
    {7, "Slot 1 Interrupt C Enable", 6, 1},
    {8, "Slot 1 Interrupt D Enable", 7, 1},
    {9, "Slot 2 Interrupt A Enable", 8, 1},
    {10, "Slot 2 Interrupt B Enable", 9, 1},
    {11, "Slot 2 Interrupt C Enable", 10, 1},
    {12, "Slot 2 Interrupt D Enable", 11, 1},
    {13, "Slot 3 Interrupt A Enable", 12, 1},
    {14, "Slot 3 Interrupt B Enable", 13, 1},
    {15, "Slot 3 Interrupt C Enable", 14, 1},
    {16, "Slot 3 Interrupt D Enable", 15, 1},
    {17, "Error Interrupt Enable", 16, 1},
};

// PCIA window mask registers A, B and C.
constexpr BitRow BITS_PCIAWMASKRows[] = {
    {1, "Window Size", 16, 16},
};

// PCIA window base registers A, B and C.
constexpr BitRow BITS_PCIAWBASERows[] = {
    {1, "Scatter/Gatther Enable", 0, 1},
    {2, "Window Enable", 1, 1},
    {3, "Window Base Address", 16, 16},
};

// PCIA translated base registers A, B and C.
constexpr BitRow BITS_PCIATBASERows[] = {
    {1, "Translated Base Address", 1, 24},
};

// The ZV5 processor's "Extended Interface Status" register.
constexpr BitRow BITS_EI_STATRows[] = {
    {1, "Chip Id", 24, 4},
    {2, "BCache Tag Parity Error", 28, 1},
    {3, "BCache Tag Contorl Parity Error", 29, 1},
    {4, "Data source", 30, 1},
    {5, "Correctable ECC Error", 31, 1},
    {6, "Uncorrectable ECC Error", 32, 1},
    {7, "External Interface Addr / command Parity Error", 33, 1},
    {8, "I-ref Fill D- ref fill", 34, 1},
    {9, "Second External Interface Hard Error", 35, 1},
};

// The ZV6 processor's "DC Status" register.
constexpr BitRow BITS_DC_STATRows[] = {
    {1, "TPERR_0", 0, 1},
    {2, "TPERR_1", 1, 1},
    {3, "ECC ERROR ST", 2, 1},
    {4, "ECC Error LD", 3, 1},
    {5, "SEQ", 4, 1},
};

// The ZV6 processor's "C Status" register.
constexpr BitRow BITS_C_STATRows[] = {
    {1, "Stream Error", 0, 4},
};

}  // namespace

#define LAYVEX_BITS(Class)              \
    Class::Class(DataField* owner)      \
    {                                   \
        DefineBits(owner, Class##Rows); \
    }

LAYVEX_BITS(BITS_TZErrorFlags)
BITS_QKErrorFlags::BITS_QKErrorFlags(DataField* owner, DWORD firstBit)
{
    DefineBits(owner, BITS_QKErrorFlagsRows, firstBit);
}

LAYVEX_BITS(BITS_QK6QKBER)
LAYVEX_BITS(BITS_QKBER)
LAYVEX_BITS(BITS_QKDEV)
LAYVEX_BITS(BITS_QKVID)
LAYVEX_BITS(BITS_QKCNR)
LAYVEX_BITS(BITS_QKESR)
LAYVEX_BITS(BITS_QK6ModConfig0)
LAYVEX_BITS(BITS_QK6ModConfig1)
LAYVEX_BITS(BITS_TCCERR)
LAYVEX_BITS(BITS_TDIERR)
LAYVEX_BITS(BITS_QKINTRMASK)
LAYVEX_BITS(BITS_QKINTRSUM)
LAYVEX_BITS(BITS_QKEP_VMG)
LAYVEX_BITS(BITS_QKEPWERR0)
LAYVEX_BITS(BITS_QKEPWERR1)
LAYVEX_BITS(BITS_QKEPWERR2)
LAYVEX_BITS(BITS_QKEPWERR3)
LAYVEX_BITS(BITS_QKFADR0)
LAYVEX_BITS(BITS_QKFADR1)
LAYVEX_BITS(BITS_QKEPMERR)
LAYVEX_BITS(BITS_QKEPDERR)
LAYVEX_BITS(BITS_WHAMI)
LAYVEX_BITS(BITS_MISCR)
LAYVEX_BITS(BITS_QKMIR)
LAYVEX_BITS(BITS_QKMCR)
LAYVEX_BITS(BITS_QKMDRA)
LAYVEX_BITS(BITS_ICCMSR)
LAYVEX_BITS(BITS_ICCNSE)
LAYVEX_BITS(BITS_ICCMTR)
LAYVEX_BITS(BITS_IDPNSE)
LAYVEX_BITS(BITS_IDPVR)
LAYVEX_BITS(BITS_PCIASlotPresent)
LAYVEX_BITS(BITS_PCIACTL)
LAYVEX_BITS(BITS_PCIAFADR)
LAYVEX_BITS(BITS_PCIAIMASK)
LAYVEX_BITS(BITS_PCIADIAG)
LAYVEX_BITS(BITS_PCIAIPEND)
LAYVEX_BITS(BITS_PCIAWMASK)
LAYVEX_BITS(BITS_PCIAWBASE)
LAYVEX_BITS(BITS_PCIATBASE)
LAYVEX_BITS(BITS_EI_STAT)
LAYVEX_BITS(BITS_DC_STAT)
LAYVEX_BITS(BITS_C_STAT)
