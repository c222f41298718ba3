/*
 * Keeps the library's message texts in a table of its own and shows one by its id.
 */
#include "orvel/OrvelStrings.h"

#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"

namespace {

const ModuleString kStrings[] = {
    {IDS_UNIQUE_RULESET_NAMES, "Rule Set files must have unique names."},
    {IDS_WITHDRAW_FAILED, "Withdraw Failed."},
};
ModuleStringTable g_strings(kStrings);

}  // namespace

int OrvelMessageBox(UINT id, UINT type)
{
    // The scope must last until the box returns, since the id is looked up during that call.
    ResourceModuleScope scope(g_strings.Handle());
    return AfxMessageBox(id, type);
}
