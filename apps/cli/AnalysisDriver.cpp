#include "apps/cli/AnalysisDriver.h"

#include "apps/cli/HexDump.h"
#include "apps/cli/ResultsStream.h"

namespace marlet {

void AnalysisDriver::PrintTranslationUnavailable()
{
    Out("Translation is not available: this build has no translation library.");
    EndLine();
}

void AnalysisDriver::PrintAnalysisUnavailable()
{
    Out("Analysis is not available: this build's rule-inference manager cannot take events.");
    EndLine();
}

void AnalysisDriver::DumpEvent(BYTE* record)
{
    marlet::DumpEvent(record);
}

}  // namespace marlet
