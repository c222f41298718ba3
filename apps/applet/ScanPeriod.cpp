#include "apps/applet/ScanPeriod.h"

#include <algorithm>
#include <cstring>

namespace {

// The C library's conversion of a two-character field, without reading past it.
int FieldValue(const char* field, size_t length)
{
    size_t i = 0;
    while (i < length && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < length && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    int value = 0;
    for (; i < length && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

ScanPeriodTexts ScanPeriodToTexts(DWORD seconds)
{
    ScanPeriodTexts texts;
    const DWORD rest = seconds % SecondsPerDay;
    texts.days.Format("%d", static_cast<int>(seconds / SecondsPerDay));
    texts.time.Format(
        "%02d:%02d:%02d", static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return texts;
}

int GetTotalSeconds(LPCTSTR text)
{
    if (text == nullptr)
        return 0;
    const size_t length = strnlen(text, 8);
    auto field = [&](size_t at) {
        return at < length ? FieldValue(text + at, std::min<size_t>(2, length - at)) : 0;
    };
    return field(0) * 3600 + field(3) * 60 + field(6);
}

bool IsValidTimeText(LPCTSTR text)
{
    if (text == nullptr || std::strlen(text) != 8 || text[2] != ':' || text[5] != ':')
        return false;
    for (size_t at : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!IsDigit(text[at]))
            return false;
    return FieldValue(text, 2) <= 23 && FieldValue(text + 3, 2) <= 59 && FieldValue(text + 6, 2) <= 59;
}

std::optional<DWORD> ScanPeriodFromTexts(LPCTSTR days, LPCTSTR time)
{
    if (!IsValidTimeText(time))
        return std::nullopt;
    const size_t length = days != nullptr ? std::strlen(days) : 0;
    if (length > 4)
        return std::nullopt;
    DWORD dayCount = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!IsDigit(days[i]))
            return std::nullopt;
        dayCount = dayCount * 10 + static_cast<DWORD>(days[i] - '0');
    }
    return static_cast<DWORD>(GetTotalSeconds(time)) + dayCount * SecondsPerDay;
}
