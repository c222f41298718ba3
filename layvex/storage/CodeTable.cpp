/*
 * Instantiates the table template for the three key widths it accepts.
 */
#include "layvex/storage/CodeTable.h"

template class CodeTable<BYTE>;
template class CodeTable<WORD>;
template class CodeTable<DWORD>;
