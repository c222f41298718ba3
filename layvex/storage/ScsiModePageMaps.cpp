#include "layvex/storage/ScsiModePageMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/BitFieldRows.h"
#include "layvex/storage/ScsiDecoders.h"

// Labels as the controller's tools print them: the tab before "SURF(4)", the leading blanks and the
// misspellings ("Tack", "Minium", "Maxium") are theirs. Reserved fields take their room unshown.

namespace {

using enum DataFieldType;
using enum Shown;

constexpr WORD PageCodeId = 1;

// Every page opens with its code byte and its length.
constexpr FieldRow PageHeadRows[] = {
    {PageCodeId, "PS(7) R(6) Page Code(5-0)", uint, 1, bin},
    {2, "Page Length", uint, 1, dflt},
};
constexpr BitRow PageCodeBits[] = {
    {PageCodeId, 1, "PS", 1, 7},
    {PageCodeId, 2, "R", 1, 6},
    {PageCodeId, 3, "Page Code", 6, 0},
};

constexpr FieldRow RdWrtErrRows[] = {
    {3, "AWRE(7) ARRE(6) TB(5) RC(4) ERR(3) PER(2) DTE(1) DCR(0)", uint, 1, bin},
    {4, "Read Retry count", uint, 1, dflt},
    {5, "Correction Span", uint, 1, dflt},
    {6, "Head Offset Count", uint, 1, dflt},
    {7, "Data Scan Offset Count", uint, 1, dflt},
    {8, "Reserved", uint, 1, no},
    {9, "Write Retry Count", uint, 1, dflt},
    {10, "Reserved", uint, 1, no},
    {11, "Recovery Time Limit", uint, 2, decoder, DecodeBigEndianHex},
};
constexpr BitRow RdWrtErrBits[] = {
    {3, 1, "AWRE", 1, 7},
    {3, 2, "ARRE", 1, 6},
    {3, 3, "TB", 1, 5},
    {3, 4, "RC", 1, 4},
    {3, 5, "ERR", 1, 3},
    {3, 6, "PER", 1, 2},
    {3, 7, "DTE", 1, 1},
    {3, 8, "DCT", 1, 0},
};

constexpr FieldRow DisReconnRows[] = {
    {3, "Buffer Full Ratio", uint, 1, dflt},
    {4, "Buffer Empty Ratio", uint, 1, dflt},
    {5, "Bus Inactivity Limit", uint, 2, decoder, DecodeBigEndianHex},
    {6, "Disconnect time limit", uint, 2, hex},
    {7, "Connect time limit", uint, 2, hex},
    {8, "Maximum burst size", uint, 2, dflt},
    {9, "Reserved", uint, 1, no},
    {10, "DTDC(1-0)", uint, 1, hex},
    {11, "Reserved", uint, 2, no},
};
constexpr BitRow DisReconnBits[] = {{10, 1, "DTDC", 2, 0}};

constexpr FieldRow FormatDevRows[] = {
    {3, "Tracks per Zone", uint, 2, decoder, DecodeBigEndianHex},
    {4, "Alternate sectors per Zone", uint, 2, dflt},
    {5, "Alternate Tracks per Zone", uint, 2, dflt},
    {6, "Alternate Tracks per Logical Unit", uint, 2, dflt},
    {7, "Sectors Per Track", uint, 2, dflt},
    {8, "Data Bytes Per Physical Sector", uint, 2, dflt},
    {9, "Interleave", uint, 2, dflt},
    {10, "Tack skew Factor", uint, 2, dflt},
    {11, "Cylinder Skew Factor", uint, 2, dflt},
    {12, " SSEC(7) SEC(6) RMB(5)\tSURF(4) Reserved(3-0)", uint, 1, bin},
    {13, "Reserved", bytes, 3, no},
};
constexpr BitRow FormatDevBits[] = {
    {12, 1, "SSEC", 1, 7},
    {12, 2, "SEC", 1, 6},
    {12, 3, "RMB", 1, 5},
    {12, 4, "SURF", 1, 4},
    {12, 5, "Reserved", 4, 0},
};

constexpr FieldRow RigidDskRows[] = {
    {3, "Number of Cylinders", uint, 3, decoder, DecodeBigEndianHex},
    {4, "Number of Heads", uint, 1, dflt},
    {5, "Starting Cylinder-write pre-compensation", uint, 3, dflt},
    {6, "Starting Cylinder Reduced Current", uint, 3, dflt},
    {7, "Drive Step Rate", uint, 2, dflt},
    {8, "Landing Zone Cylinder", uint, 3, dflt},
    {9, "Reserved", uint, 1, no},
    {10, "Rotational offset", uint, 1, dflt},
    {11, "Reserved", uint, 1, no},
    {12, "Medium Rotation Rate", uint, 2, dflt},
    {13, "Reserved", uint, 2, no},
};

constexpr FieldRow VerErrRecRows[] = {
    {3, "Reserved(7-4) ERR(3) PER(2) DTE(1) DCR(0)", uint, 1, bin},
    {4, "Verify Retry count", uint, 1, dflt},
    {5, "Verify Correction Span", uint, 1, dflt},
    {6, "Reserved", bytes, 5, no},
    {7, "Verify Recovery time limit", uint, 2, dflt},
};
constexpr BitRow VerErrRecBits[] = {
    {3, 1, "Reserved", 4, 4},
    {3, 2, "ERR", 1, 3},
    {3, 3, "PER", 1, 2},
    {3, 4, "DTE", 1, 1},
    {3, 5, "DCR", 1, 0},
};

constexpr FieldRow CachingRows[] = {
    {3, "Reserved(7-3) WCE(2) MF(1) RCD(0)", uint, 1, bin},
    {4, " Demand read retention priority(7-4) Write retention priority(3-0)", uint, 1, dflt},
    {5, "Disable Pre-fetch transfer length", uint, 2, dflt},
    {6, "Minium pre-fetch", uint, 2, dflt},
    {7, "Maximum pre-fetch", uint, 2, dflt},
    {8, "Maximum pre-fetch ceiling", uint, 2, dflt},
};
constexpr BitRow CachingBits[] = {
    {3, 1, "Reserved", 5, 3},
    {3, 2, "WCE", 1, 2},
    {3, 3, "MF", 1, 1},
    {3, 4, "RCD", 1, 0},
    {4, 1, "Demand read retention priority", 4, 4},
    {4, 2, "Write retention priority", 4, 0},
};

constexpr FieldRow PerDevRows[] = {
    {3, "Interface Id", uint, 2, hex},
    {4, "Reserved", uint, 4, no},
};

constexpr FieldRow CtrlModeRows[] = {
    {3, "Reserved(7-1) RLEC(0)", uint, 1, bin},
    {4, "Queue algorithm modifier(7-4) Reserved(3-2) QErr(1) DQue(0)", uint, 1, bin},
    {5, "EECA(7) Reserved(6-3) RAENP(2) UAAENP(1) EAENP(0)", uint, 1, bin},
    {6, "Reserved", uint, 1, no},
    {7, "Ready AEN holdoff period", uint, 2, decoder, DecodeBigEndianHex},
};
// "QErr" and "DQue" share bit-field id 3, as the page has always been laid out.
constexpr BitRow CtrlModeBits[] = {
    {3, 1, "Reserved", 7, 1},
    {3, 2, "RLEC", 1, 0},
    {4, 1, "Queue algorithm modifier", 4, 4},
    {4, 2, "Reserved", 2, 2},
    {4, 3, "QErr", 1, 1},
    {4, 3, "DQue", 1, 0},
    {5, 1, "EECA", 1, 7},
    {5, 2, "Reserved", 4, 3},
    {5, 3, "RAENP", 1, 2},
    {5, 4, "UAAENP", 1, 1},
    {5, 5, "EAENP", 1, 0},
};

constexpr FieldRow MediumTypeRows[] = {
    {3, "Reserved", uint, 2, no},
    {4, "Medium type Supported", uint, 1, hex},
    {5, "Medium type Supported", uint, 1, hex},
    {6, "Medium type Supported", uint, 1, hex},
    {7, "Medium type Supported", uint, 1, hex},
};

constexpr FieldRow NotchPartRows[] = {
    {3, "ND(7) LPN(6) Reserved(5-0)", uint, 1, bin},
    {4, "Reserved", uint, 1, no},
    {5, "Maxium number of notches", uint, 2, dflt},
    {6, "Active notches", uint, 2, dflt},
    {7, "Starting boundary", uint, 4, dflt},
    {8, "Ending boundary", uint, 4, dflt},
    {9, "Pages notched", uint, 8, dflt},
};
constexpr BitRow NotchPartBits[] = {
    {3, 1, "ND", 1, 7},
    {3, 2, "LPN", 1, 6},
    {3, 3, "Reserved", 6, 0},
};

// A page's fields are numbered on from its place in the sequence of pages, counted from 9 bytes
// before the first page: the code byte's field offset is set as soon as it is added, and every later
// field follows it.
bool DefinePage(Layvex& map, DWORD fieldOffset, std::span<const FieldRow> rows, std::span<const BitRow> bits = {})
{
    bool ok = AddFields(map, std::span(PageHeadRows).first(1));
    if (DataField* code = map.GetField(PageCodeId)) {
        code->SetStructOffset(fieldOffset);
        ok &= DefineBitFields(map, PageCodeBits);
    }
    ok &= AddFields(map, std::span(PageHeadRows).subspan(1));
    ok &= AddFields(map, rows);
    ok &= DefineBitFields(map, bits);
    return ok;
}

constexpr FieldRow PagesRows[] = {
    {1, "Read Write Error Recovery", map, 0, dflt},
    {2, "Disconnect Reconnect", map, 0, dflt},
    {3, "Format Device", map, 0, dflt},
    {4, "Rigid Disk Geometry", map, 0, dflt},
    {5, "Verify Error Recovery", map, 0, dflt},
    {6, "Caching", map, 0, dflt},
    {7, "Peripheral Device ", map, 0, dflt},
    {8, "Control Mode", map, 0, dflt},
    {9, "Medium Types", map, 0, dflt},
    {10, "Notch Partition", map, 0, dflt},
};

using PageBuilder = void (*)(DataField* field, Layvex* parent);

template <class MapClass>
void Page(DataField* field, Layvex* parent)
{
    NewChildMap<MapClass>(field, parent);
}

// The page maps in the order of PagesRows.
constexpr PageBuilder Pages[] = {
    Page<CSCSIRdWrtErrMap>,
    Page<CSCSIDisReconnMap>,
    Page<CSCSIFormatDevMap>,
    Page<CSCSIRigidDskMap>,
    Page<CSCSIVerErrRecMap>,
    Page<CSCSICachingMap>,
    Page<CSCSIPerDevMap>,
    Page<CSCSICtrlModeMap>,
    Page<CSCSIMediumTypeMap>,
    Page<CSCSINotchPartMap>,
};
static_assert(std::size(Pages) == std::size(PagesRows));

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowSCSIModePagesMap)

// Each page is built as soon as its field is added, so the next page begins where it ends.
bool CVarrowSCSIModePagesMap::DefineFields()
{
    bool ok = true;
    for (std::size_t i = 0; i < std::size(PagesRows); ++i) {
        ok &= AddFields(*this, std::span(PagesRows).subspan(i, 1));
        if (DataField* page = GetField(PagesRows[i].id))
            Pages[i](page, this);
    }
    return ok;
}

#define MODE_PAGE_MAP(Class, ...)              \
    LAYVEX_MAP_CONSTRUCTORS(Class)             \
    bool Class::DefineFields()                 \
    {                                          \
        return DefinePage(*this, __VA_ARGS__); \
    }

MODE_PAGE_MAP(CSCSIRdWrtErrMap, 9, RdWrtErrRows, RdWrtErrBits)
MODE_PAGE_MAP(CSCSIDisReconnMap, 21, DisReconnRows, DisReconnBits)
MODE_PAGE_MAP(CSCSIFormatDevMap, 37, FormatDevRows, FormatDevBits)
MODE_PAGE_MAP(CSCSIRigidDskMap, 61, RigidDskRows)
MODE_PAGE_MAP(CSCSIVerErrRecMap, 85, VerErrRecRows, VerErrRecBits)
MODE_PAGE_MAP(CSCSICachingMap, 97, CachingRows, CachingBits)
MODE_PAGE_MAP(CSCSIPerDevMap, 109, PerDevRows)
MODE_PAGE_MAP(CSCSICtrlModeMap, 117, CtrlModeRows, CtrlModeBits)
MODE_PAGE_MAP(CSCSIMediumTypeMap, 125, MediumTypeRows)
MODE_PAGE_MAP(CSCSINotchPartMap, 133, NotchPartRows, NotchPartBits)
