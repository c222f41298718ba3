/*
 * Turns REGEDIT4 text into a tree of keys and values, and the tree back into text. Reading goes
 * line by line: a section line picks the key, creating it if needed, and the value lines after it
 * go into that key until the next section line. Nodes look up subkeys and values by a case-folded
 * name but keep the spelling beside it for listing and writing. Writing walks the tree parent
 * first and gives each value a form that reads back to the same type and bytes.
 */
#include "port/win32/RegFile.h"

#include "util/Bytes.h"

#include <cstdio>

namespace {

// Upper and lower case lie 0x20 apart in both ranges, so 0xC9 becomes 0xE9. 0xD7 is left out
// because it is the multiplication sign, which would otherwise fold onto the division sign 0xF7.
char FoldChar(char c)
{
    // Where plain char is signed, bytes from 0x80 up are negative and would miss the Latin-1 range
    // test.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

bool IsControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldChar(a[i]) != FoldChar(b[i]))
            return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// Takes a carriage return as well, so files with CRLF line ends read like those with LF.
std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix)
{
    // substr stops at the end of s, so a text shorter than the prefix just compares unequal. Case
    // matters: "DWORD:" is not taken for "dword:".
    return s.substr(0, prefix.size()) == prefix;
}

// Reads a quoted text that starts at s[0] == '"'; a backslash takes the next character as it stands.
// On success s is left after the closing quote.
bool ReadQuoted(std::string_view& s, std::string& out)
{
    size_t i = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character has nothing to escape, so the text counts as
            // unterminated.
            if (i + 1 >= s.size())
                return false;
            out += s[i + 1];
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return false;
}

// A comma-separated list of one- or two-digit hexadecimal bytes (possibly empty).
bool ReadHexList(std::string_view s, std::vector<BYTE>& out)
{
    s = TrimRight(TrimLeft(s));
    while (!s.empty()) {
        int value = 0;
        size_t digits = 0;
        // Looks at up to three digits so that a third one is noticed: "abc" stops with digits at 3
        // and is refused below, instead of being read as ab followed by c.
        while (digits < s.size() && digits < 3) {
            const int d = HexDigit(s[digits]);
            if (d < 0)
                break;
            value = value * 16 + d;
            ++digits;
        }
        if (digits == 0 || digits > 2)
            return false;
        out.push_back(static_cast<BYTE>(value));
        s = TrimLeft(s.substr(digits));
        if (s.empty())
            break;
        if (s.front() != ',')
            return false;
        // The list may end after a comma, so "01," gives one byte, while ",01" fails for want of a
        // first digit.
        s = TrimLeft(s.substr(1));
    }
    return true;
}

// On failure value may already hold a type and some of the bytes, so the caller must drop it.
bool ReadValueData(std::string_view s, RegValue& value)
{
    if (!s.empty() && s.front() == '"') {
        std::string text;
        if (!ReadQuoted(s, text) || !TrimRight(s).empty())
            return false;
        value.type = REG_SZ;
        value.data.assign(text.begin(), text.end());
        // The quoted form leaves out the terminating NUL, which is part of the stored data of a
        // string.
        value.data.push_back(0);
        return true;
    }
    if (StartsWith(s, "dword:")) {
        s = TrimRight(s.substr(6));
        // Eight hexadecimal digits fill a DWORD exactly; more would push the first ones out.
        if (s.empty() || s.size() > 8)
            return false;
        DWORD number = 0;
        for (char c : s) {
            const int d = HexDigit(c);
            if (d < 0)
                return false;
            number = number * 16 + static_cast<DWORD>(d);
        }
        value.type = REG_DWORD;
        // Stored low byte first: dword:00000102 becomes 02 01 00 00.
        value.data = {static_cast<BYTE>(number),
                      static_cast<BYTE>(number >> 8),
                      static_cast<BYTE>(number >> 16),
                      static_cast<BYTE>(number >> 24)};
        return true;
    }
    if (StartsWith(s, "hex:")) {
        value.type = REG_BINARY;
        return ReadHexList(s.substr(4), value.data);
    }
    if (StartsWith(s, "hex(")) {
        s.remove_prefix(4);
        // The position counts from after "hex(", so it is also the number of type digits:
        // "hex(2):" gives 1, and the bytes start at 1 + 2.
        const size_t close = s.find("):");
        if (close == std::string_view::npos || close == 0 || close > 8)
            return false;
        DWORD type = 0;
        for (char c : s.substr(0, close)) {
            const int d = HexDigit(c);
            if (d < 0)
                return false;
            type = type * 16 + static_cast<DWORD>(d);
        }
        value.type = type;
        return ReadHexList(s.substr(close + 2), value.data);
    }
    return false;
}

void ReadValueLine(std::string_view line, RegKeyNode& key)
{
    RegValue value;
    // Needs a line that is not empty, which ParseRegText sees to. For '@' the name stays empty,
    // and that marks the default value.
    if (line.front() == '@') {
        line.remove_prefix(1);
    } else if (!ReadQuoted(line, value.name) || !IsStorableValueName(value.name)) {
        return;
    }
    line = TrimLeft(line);
    if (line.empty() || line.front() != '=')
        return;
    if (ReadValueData(TrimLeft(line.substr(1)), value))
        key.SetValue(std::move(value));
}

// The key a section line names, created as needed; null for a section whose values are to be skipped.
RegKeyNode* ReadSectionLine(std::string_view line, RegKeyNode& root, std::string_view rootName)
{
    // The last bracket closes the section, since a key name may itself hold ']'. Text after it is
    // ignored.
    const size_t close = line.rfind(']');
    if (close == std::string_view::npos)
        return nullptr;
    std::string_view path = line.substr(1, close - 1);
    if (path.empty() || path.front() == '-')
        return nullptr;
    std::vector<std::string_view> parts;
    while (true) {
        const size_t slash = path.find('\\');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    if (!SameName(parts.front(), rootName))
        return nullptr;
    // The whole path is checked before the first key is made, so a refused section leaves no
    // partial path in the tree.
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i].empty() || !IsStorableKeyName(parts[i]))
            return nullptr;
    RegKeyNode* key = &root;
    bool created = false;
    for (size_t i = 1; i < parts.size(); ++i)
        key = &key->AddSubkey(parts[i], created);
    return key;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
}

// A REG_SZ that the quoted form carries unchanged: one terminating NUL and no control character.
bool IsQuotableString(const RegValue& value)
{
    // A NUL inside the text counts as a control character, so a string with one is written as
    // hex(1) and keeps all its bytes.
    if (value.type != REG_SZ || value.data.empty() || value.data.back() != 0)
        return false;
    for (size_t i = 0; i + 1 < value.data.size(); ++i)
        if (IsControl(static_cast<char>(value.data[i])))
            return false;
    return true;
}

void AppendValue(std::string& out, const RegValue& value)
{
    const size_t lineStart = out.size();
    if (value.name.empty())
        out += '@';
    else
        AppendQuoted(out, value.name);
    out += '=';
    char number[32];
    if (IsQuotableString(value)) {
        AppendQuoted(out, std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1));
        out += '\n';
        return;
    }
    // A REG_DWORD of another length goes on to the hex(4) form, which keeps its length.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        const DWORD n = bytes::Le32(value.data, 0).value_or(0);
        std::snprintf(number, sizeof number, "dword:%08x\n", n);
        out += number;
        return;
    }
    if (value.type == REG_BINARY) {
        out += "hex:";
    } else {
        std::snprintf(number, sizeof number, "hex(%x):", value.type);
        out += number;
    }
    size_t column = out.size() - lineStart;
    for (size_t i = 0; i < value.data.size(); ++i) {
        std::snprintf(number, sizeof number, "%02x", value.data[i]);
        out += number;
        column += 2;
        if (i + 1 < value.data.size()) {
            out += ',';
            ++column;
            // Breaks only after a comma, never after the last byte. With "@=hex:" the column
            // starts at 6 and grows by 3 a byte, so the first line ends after 24 bytes at column
            // 78; later lines start at 2 and take 25.
            if (column > 76) {
                out += "\\\n  ";
                column = 2;
            }
        }
    }
    out += '\n';
}

void AppendKey(std::string& out, const RegKeyNode& key, const std::string& path, bool isRoot)
{
    // The root needs a section only to carry values. Other keys get one even when empty, or they
    // would be lost at the next reading.
    if (!isRoot || !key.Values().empty()) {
        out += '[';
        out += path;
        out += "]\n";
        for (const auto& value : key.Values())
            AppendValue(out, value);
        out += '\n';
    }
    key.ForEachSubkey([&](const RegKeyNode& sub) { AppendKey(out, sub, path + '\\' + sub.Name(), false); });
}

}  // namespace

std::string FoldRegName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = FoldChar(c);
    return folded;
}

bool IsStorableKeyName(std::string_view name)
{
    for (char c : name)
        if (IsControl(c) || c == '\\')
            return false;
    return true;
}

bool IsStorableValueName(std::string_view name)
{
    // A backslash is allowed here because AppendQuoted escapes it; in a key name it would read as
    // a separator.
    for (char c : name)
        if (IsControl(c))
            return false;
    return true;
}

RegKeyNode* RegKeyNode::Subkey(std::string_view keyName) const
{
    const auto found = subkeys.find(FoldRegName(keyName));
    return found == subkeys.end() ? nullptr : found->second.get();
}

RegKeyNode& RegKeyNode::AddSubkey(std::string_view keyName, bool& created)
{
    // Indexing puts in a null pointer when the name is new, and that is how a missing key is told
    // from an existing one. An existing key keeps its first spelling. The node lives on the heap,
    // so the reference outlasts later insertions.
    auto& slot = subkeys[FoldRegName(keyName)];
    created = (slot == nullptr);
    if (created)
        slot = std::make_unique<RegKeyNode>(std::string(keyName));
    return *slot;
}

bool RegKeyNode::RemoveSubkey(std::string_view keyName)
{
    // The map owns its nodes, so the whole subtree goes too and pointers into it become invalid.
    return subkeys.erase(FoldRegName(keyName)) != 0;
}

const RegKeyNode* RegKeyNode::SubkeyAt(size_t index) const
{
    if (index >= subkeys.size())
        return nullptr;
    auto it = subkeys.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return it->second.get();
}

// The pointer leads into the vector, so adding or removing a value may invalidate it.
const RegValue* RegKeyNode::Value(std::string_view valueName) const
{
    const auto found = valueIndex.find(FoldRegName(valueName));
    return found == valueIndex.end() ? nullptr : &values[found->second];
}

void RegKeyNode::SetValue(RegValue value)
{
    auto folded = FoldRegName(value.name);
    const auto found = valueIndex.find(folded);
    if (found != valueIndex.end()) {
        // The new spelling of the name replaces the old one; the index entry still fits, as both
        // fold alike.
        values[found->second] = std::move(value);
        return;
    }
    // The size before the append is the position the value is about to get.
    valueIndex.emplace(std::move(folded), values.size());
    values.push_back(std::move(value));
}

bool RegKeyNode::RemoveValue(std::string_view valueName)
{
    const auto found = valueIndex.find(FoldRegName(valueName));
    if (found == valueIndex.end())
        return false;
    const size_t position = found->second;
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
    valueIndex.erase(found);
    // Values behind the removed one moved down by one: after removing position 1 of three, the
    // entry for 2 must say 1.
    for (auto& entry : valueIndex)
        if (entry.second > position)
            --entry.second;
    return true;
}

std::unique_ptr<RegKeyNode> ParseRegText(std::string_view text, std::string_view rootName)
{
    auto root = std::make_unique<RegKeyNode>(std::string(rootName));
    // Null until the first accepted section, and again after a refused one, so the values there
    // are dropped.
    RegKeyNode* current = nullptr;
    size_t pos = 0;
    auto nextLine = [&]() {
        const size_t end = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = (end == std::string_view::npos) ? text.size() : end + 1;
        return TrimRight(line);
    };
    while (pos < text.size()) {
        std::string_view physical = TrimLeft(nextLine());
        if (physical.empty())
            continue;
        if (physical.front() == '[') {
            current = ReadSectionLine(physical, *root, rootName);
            continue;
        }
        // Comments and the REGEDIT4 heading are passed over here.
        if (physical.front() != '"' && physical.front() != '@')
            continue;
        // A hexadecimal list may go on over lines that end with a backslash.
        std::string line(physical);
        const bool isHexList = line.find("=hex") != std::string::npos;
        // Continuation lines are joined even when the section is being skipped, so that they are
        // not taken for lines of their own. The break below keeps back() off an empty string.
        while (isHexList && line.back() == '\\' && pos < text.size()) {
            line.pop_back();
            line += TrimLeft(nextLine());
            if (line.empty())
                break;
        }
        if (current != nullptr && !line.empty())
            ReadValueLine(line, *current);
    }
    return root;
}

std::string FormatRegText(const RegKeyNode& root, std::string_view rootName)
{
    std::string out = "REGEDIT4\n\n";
    AppendKey(out, root, std::string(rootName), true);
    return out;
}
