// One registry hive held in memory, and its text form: the REGEDIT4 .reg file.
// Key names and value names compare without regard to case (ASCII and Latin-1 letters); they keep the
// case they were created with. Subkeys enumerate in name order, values in the order they were created.
#pragma once

#include "port/win32/WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

// The form under which a name is compared.
std::string FoldRegName(std::string_view name);

struct RegValue {
    std::string name;  // empty for the key's default value ("@" in the file)
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

class RegKeyNode {
public:
    explicit RegKeyNode(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    RegKeyNode* Subkey(std::string_view keyName) const;
    // The subkey of that name, created when missing; created tells which.
    RegKeyNode& AddSubkey(std::string_view keyName, bool& created);
    bool RemoveSubkey(std::string_view keyName);
    size_t SubkeyCount() const { return subkeys.size(); }
    // The index-th subkey in name order, or null past the end.
    const RegKeyNode* SubkeyAt(size_t index) const;

    const RegValue* Value(std::string_view valueName) const;
    // Replaces a value of the same name in place, else appends it.
    void SetValue(RegValue value);
    bool RemoveValue(std::string_view valueName);
    const std::vector<RegValue>& Values() const { return values; }

    // Every subkey in name order, for writing.
    template <typename Visit>
    void ForEachSubkey(Visit&& visit) const
    {
        for (const auto& entry : subkeys)
            visit(*entry.second);
    }

private:
    std::string name;
    std::map<std::string, std::unique_ptr<RegKeyNode>> subkeys;  // by folded name
    std::vector<RegValue> values;
    std::map<std::string, size_t> valueIndex;  // folded name -> position in values
};

// Builds the hive from a .reg text whose keys are written under rootName (e.g. "HKEY_LOCAL_MACHINE").
// Any input is accepted: lines that are not a well-formed section or value are skipped, and so are the
// values of a section that names another root or an empty key name.
std::unique_ptr<RegKeyNode> ParseRegText(std::string_view text, std::string_view rootName);

// The REGEDIT4 text of the hive, keys under rootName, lines ending with LF.
std::string FormatRegText(const RegKeyNode& root, std::string_view rootName);

// Whether a key or value name can be kept in the file: no control character; a key name also no backslash.
bool IsStorableKeyName(std::string_view name);
bool IsStorableValueName(std::string_view name);
