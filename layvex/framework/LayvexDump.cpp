// A debugging description of a map tree, written to a text file or standard output.
#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "layvex/framework/Layvex.h"

namespace {

// A line together with its suffix is kept below this many characters; Piece cuts longer ones.
constexpr size_t MAX_PIECE = 2048;
// Past this depth nested maps stop moving right, which leaves 128 of the 2048 characters of a line
// for its content.
constexpr size_t MAX_INDENT = 1920;

const char* KindWord(DataFieldType type)
{
    switch (type) {
    case DataFieldType::bytes:
        return "bytes";
    case DataFieldType::string:
        return "string";
    case DataFieldType::uint:
        return "int";
    case DataFieldType::map:
        return "subpkt";
    case DataFieldType::filler:
        return "filler";
    default:
        return "???";
    }
}

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Printf(const char* format, ...)
{
    // vsnprintf cuts a longer result to fit, so a very long name shortens the line instead of
    // overrunning the array.
    char text[MAX_PIECE + 64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// A buffer address as the home platform prints "0x%p": the prefix, then every hex digit, upper case.
std::string Address(const void* p)
{
    return Printf("0x%0*" PRIXPTR, static_cast<int>(sizeof(void*) * 2), reinterpret_cast<uintptr_t>(p));
}

// Writes a map tree depth first: Map boxes a summary and walks the field list, calling itself for
// child maps and Field for the rest. Output goes through Piece, which adds the suffix but no
// newline, so line ends have to come from the suffix.
class DumpWriter {
public:
    DumpWriter(FILE* out, const char* suffix) : m_out(out), m_suffix(suffix ? suffix : "") {}

    void Piece(std::string text)
    {
        if (text.size() + m_suffix.size() >= MAX_PIECE) {
            // With a suffix of 10 characters this keeps 2034, and the dots and suffix bring the
            // line to 2047. The inner limit stops the subtraction from wrapping: a suffix of 2044
            // or more leaves just the dots before it.
            const size_t keep = MAX_PIECE - 1 - 3 - std::min(m_suffix.size(), MAX_PIECE - 4);
            text.resize(keep);
            text += "...";
        }
        std::fputs(text.c_str(), m_out);
        std::fputs(m_suffix.c_str(), m_out);
    }

    void Map(Layvex& map)
    {
        const std::string summary = Printf("%s (%u:%u:%u | %s",
                                           map.GetName() ? map.GetName() : "",
                                           map.GetMapLevelSize(),
                                           map.GetComputedSize(),
                                           map.GetMapSize(),
                                           map.IsValid() ? "Valid)" : "INVALID)");
        const std::string border = "+" + std::string(summary.size() + 2, '-') + "+";
        Piece(m_indent + border);
        Piece(m_indent + "| " + summary + " |");
        Piece(m_indent + border);

        // The old length is restored rather than two characters removed, because at the maximum
        // depth nothing was added.
        const size_t saved = m_indent.size();
        if (m_indent.size() < MAX_INDENT)
            m_indent += "  ";
        for (DataList* node = map.GetFieldList(); node; node = node->next) {
            DataField* field = node->field;
            // A map field without a child falls through to Field and is shown as plain bytes.
            if (field->GetType() == DataFieldType::map && field->GetMap()) {
                Layvex* child = field->GetMap();
                Piece(Printf("%s%s  %s",
                             m_indent.c_str(),
                             field->GetName() ? field->GetName() : "",
                             Address(child->GetData()).c_str()));
                Map(*child);
                continue;
            }
            Field(*field);
        }
        m_indent.resize(saved);
    }

private:
    void Field(DataField& field)
    {
        const DWORD size = field.GetSize();
        if (field.GetType() == DataFieldType::filler && size == 0)
            return;
        std::string piece = m_indent;
        // The mark for a field that is not valid replaces a space of the indentation, so the
        // columns stay aligned.
        if (!field.IsValid() && piece.size() >= 2)
            piece[piece.size() - 2] = '*';
        std::string name = field.GetName() ? field.GetName() : "";
        if (name.size() >= 28) {
            name.resize(28);
        } else {
            // Names fill 28 columns: "id" becomes "id", a space and 25 dots.
            name += ' ';
            name.resize(28, '.');
        }
        piece += name;
        piece += Printf("  %5u  [%4u]  %-6s", size, field.GetElements(), KindWord(field.GetType()));
        // Bytes are read only from valid fields; the pointer of one that failed layout may lie
        // beyond the buffer.
        if (field.IsValid() && size != 0 && field.GetData()) {
            const BYTE* bytes = field.GetData();
            std::string first;
            std::string second;
            std::string chars;
            // At most eight bytes are shown, in two groups of four: a field of 5 bytes gives 8 hex
            // digits, then 2.
            for (DWORD k = 0; k < size && k < 8; ++k) {
                (k < 4 ? first : second) += Printf("%02x", bytes[k]);
                chars += std::isprint(bytes[k]) ? static_cast<char>(bytes[k]) : '.';
            }
            piece += Printf("  %-9s%-8s  %s", first.c_str(), second.c_str(), chars.c_str());
        }
        Piece(piece);
    }

    FILE* m_out;
    std::string m_suffix;
    std::string m_indent;
};

}  // namespace

void Layvex::Dump(const char* fileName, const char* suffix)
{
    FILE* out = fileName ? std::fopen(fileName, "w") : stdout;
    if (!out)
        return;
    DumpWriter writer(out, suffix);
    writer.Piece(Printf("%s  %s", m_pszName ? m_pszName : "", Address(m_pData).c_str()));
    writer.Map(*this);
    // Standard output belongs to the whole process, so it is flushed and left open.
    if (fileName)
        std::fclose(out);
    else
        std::fflush(out);
}
