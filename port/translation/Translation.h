// The translation library in one include: events, event sources, translation results and fields, the
// translator and its loader of the rule libraries, and the registry helpers.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/EvtSrc.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Field.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "port/translation/TransHelpers.h"
#include "port/translation/TransRegistry.h"
