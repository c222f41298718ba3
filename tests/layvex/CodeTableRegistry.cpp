#include "tests/layvex/CodeTableRegistry.h"

#include <stdexcept>

#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/DriverErrorLookup.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "layvex/ioerror/SenseCodeLookup.h"
#include "layvex/storage/ArrayEventCodeTables.h"
#include "layvex/storage/RedundantControllerCodeTables.h"

namespace {

template <typename Names>
std::string LookupIn(DWORD key)
{
    return Names::Lookup(static_cast<typename Names::Key>(key));
}

template <typename Names>
std::size_t CountRows()
{
    return Names::Table().Size();
}

}  // namespace

#define CODE_TABLE(Names, rows)                               \
    {                                                         \
#Names, rows, &LookupIn < Names>, &CountRows < Names> \
    }

const std::vector<CodeTableEntry>& AllCodeTables()
{
    static const std::vector<CodeTableEntry> tables = {
        CODE_TABLE(CVarrowEventTypeNames, 29),
        CODE_TABLE(CScsiPhaseNames, 10),
        CODE_TABLE(CScsiEventStatusNames, 47),
        CODE_TABLE(CScsiCommandNames, 42),
        CODE_TABLE(CSuccessFailureNames, 2),
        CODE_TABLE(CScsiMessageNames, 15),
        CODE_TABLE(CScsiTagNames, 4),
        CODE_TABLE(CSensorKindNames, 3),
        CODE_TABLE(CSensorNames, 9),
        CODE_TABLE(CSensorStateNames, 9),
        CODE_TABLE(CSpareKindNames, 3),
        CODE_TABLE(CShutdownReasonNames, 3),
        CODE_TABLE(CScsiStatusNames, 10),
        CODE_TABLE(CDriveDropReasonNames, 2),
        CODE_TABLE(CVarrowRaidLevelNames, 6),
        CODE_TABLE(CVarrowRaidStateNames, 5),
        CODE_TABLE(CRctrOpcodeNames, 31),
        CODE_TABLE(CBindFailReasonNames, 12),
        CODE_TABLE(CSwitchOverReasonNames, 7),
        CODE_TABLE(CControllerFailureNames, 5),
        CODE_TABLE(CControllerModeNames, 6),
        CODE_TABLE(CModuleSlotStateNames, 16),
        CODE_TABLE(CHostTransferModeNames, 4),
        CODE_TABLE(CBusWidthNames, 3),
        CODE_TABLE(CRaidsetStateNames, 9),
        CODE_TABLE(CTimerExpiryNames, 3),
        CODE_TABLE(CRaidsetChangeNames, 5),
        CODE_TABLE(CRctrStatusNames, 3),
        CODE_TABLE(CLockActionNames, 2),
        CODE_TABLE(CRctrCommandNames, 3),
        CODE_TABLE(CControllerStateNames, 6),
        CODE_TABLE(CDriveRequestNames, 4),
        CODE_TABLE(CBindStateNames, 9),
        CODE_TABLE(CPeaErrorNames, 2),
        CODE_TABLE(CForcedErrorActionNames, 10),
        CODE_TABLE(CDriveValidationNames, 4),
        CODE_TABLE(SrbStatusTexts, 28),
        CODE_TABLE(ScsiStatusTexts, 10),
        CODE_TABLE(SenseKeyTexts, 16),
        CODE_TABLE(AscAscqTexts, 174),
        CODE_TABLE(ControllerSenseTexts, 62),
        CODE_TABLE(IrpMajorFunctionNames, 28),
        CODE_TABLE(IoErrorCodeNames, 33),
        CODE_TABLE(ScsiPortErrorNames, 10),
        CODE_TABLE(ScsiPortErrorTexts, 10),
        CODE_TABLE(PortTimeoutTexts, 8),
        CODE_TABLE(PortDriverErrorTexts, 12),
        CODE_TABLE(ClassDriverErrorTexts, 3),
        CODE_TABLE(Ql10wntTransportTexts, 26),
        CODE_TABLE(Aic78xxErrorTexts, 11),
        CODE_TABLE(PtlfcalmErrorTexts, 16),
        CODE_TABLE(Ptl32fs2ErrorTexts, 24),
    };
    return tables;
}

#undef CODE_TABLE

std::string LookupByName(const std::string& name, DWORD key)
{
    if (name == "LookupAscAscq")
        return LookupAscAscq(static_cast<WORD>(key));
    if (name == "LookupAic78xxError")
        return LookupAic78xxError(key);
    for (const CodeTableEntry& table : AllCodeTables()) {
        if (name == table.name)
            return table.lookup(key);
    }
    throw std::invalid_argument("no code table " + name);
}
