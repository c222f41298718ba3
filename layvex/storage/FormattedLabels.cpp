/*
 * Formats a numbered label, cut at 63 characters, and stores it.
 */
#include "layvex/storage/FormattedLabels.h"

#include <cstdio>

const char* FormattedLabels::Add(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return m_labels.emplace_back(text).c_str();
}
