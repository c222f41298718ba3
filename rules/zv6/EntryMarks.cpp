#include "rules/zv6/EntryMarks.h"

namespace pellmont {

void MarkForAnalysis(CEvtInfo& info)
{
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("ZQP_SYS12_ZV6");
}

}  // namespace pellmont
