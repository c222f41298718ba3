/*
 * Turns a linked chain of translated lines into plain strings that a test can compare. LineText
 * walks the chain through next and passes each name, value and bit text to QuoteText, so the
 * escaping is decided in one place. LineNames takes the same walk but copies the names unescaped.
 * Nothing here changes or frees the chain.
 */
#include "tests/layvex/support/LineText.h"

#include <cstdio>

std::string QuoteText(const char* text)
{
    if (!text)
        return "null";
    std::string out = "\"";
    // Bytes are read as unsigned: as a signed char, 0xE9 would be negative and sign-extended
    // instead of printing as \xE9.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        switch (*p) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (*p < 0x20 || *p >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", *p);
                out += hex;
            } else {
                out += static_cast<char>(*p);
            }
        }
    }
    return out + "\"";
}

std::string LineText(const Xlate* head)
{
    std::string out;
    for (const Xlate* line = head; line; line = line->next) {
        if (line->flags & XLATE_MAP_HEADER)
            out += "# ";
        out += QuoteText(line->name);
        // The array pointer decides, not the count, so an array of no values still prints " =".
        if (line->values) {
            out += " =";
            for (INT i = 0; i < line->valueCount; ++i)
                out += " " + QuoteText(line->values[i]);
        }
        if (line->bitTexts) {
            out += " |";
            for (INT i = 0; i < line->bitTextCount; ++i)
                out += " " + QuoteText(line->bitTexts[i]);
        }
        if (line->flags & XLATE_LAST_OF_MAP)
            out += " ;last";
        out += "\n";
    }
    return out;
}

std::vector<std::string> LineNames(const Xlate* head)
{
    std::vector<std::string> names;
    for (const Xlate* line = head; line; line = line->next)
        names.emplace_back(line->name ? line->name : "(null)");
    return names;
}
