// The two process-wide pass flags. The GUI sets one around a translation on its thread while other
// threads may translate, so they are atomic; they carry no ordering beyond their own value.
#include "rules/toolkit/AmbrithInternal.h"

#include <atomic>

namespace {
std::atomic<bool> g_translationOnly{false};
std::atomic<bool> g_analysisOnly{false};
}  // namespace

void DoTrans()
{
    g_translationOnly.store(true, std::memory_order_relaxed);
}
void EndTrans()
{
    g_translationOnly.store(false, std::memory_order_relaxed);
}
void DoAnalysis()
{
    g_analysisOnly.store(true, std::memory_order_relaxed);
}
void EndAnalysis()
{
    g_analysisOnly.store(false, std::memory_order_relaxed);
}

bool TranslationOnly()
{
    return g_translationOnly.load(std::memory_order_relaxed);
}
bool AnalysisOnly()
{
    return g_analysisOnly.load(std::memory_order_relaxed);
}
