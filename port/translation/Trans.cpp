#include "port/translation/Trans.h"

#include "port/afx/Exceptions.h"
#include "port/translation/RuleLoader.h"

CTrans::CTrans()
{
    CRuleLoader::Process().Load();
}

CTrans::~CTrans() = default;

int CTrans::Translate(CEvtStruct* event, CEvtInfo& info, CString)
{
    if (event == nullptr)
        return 0;
    CRuleLoader& loader = CRuleLoader::Process();
    TRANSLATE_HEADER_FUNC translateHeader = loader.GetTranslateHeader();
    if (translateHeader == nullptr)
        return 0;
    // The root translator catches what its translators raise; this is the last guard of the caller.
    try {
        return translateHeader(event, &loader.GetMap(), event->GetEventLength(), info, 0, 0);
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return 0;
}

CTranslatorMap* CTrans::GetTranslatorMap()
{
    return &CRuleLoader::Process().GetMap();
}
