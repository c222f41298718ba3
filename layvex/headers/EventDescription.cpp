/*
 * Turns the event id and insertion strings of an NT event record into a readable description. The
 * decoder first puts a fallback text into the line, then finds the source's message modules
 * through the registry, formats the message with the strings as inserts and expands the parameter
 * marks left in it. A step that cannot go on returns early, and the fallback stays. The finished
 * text belongs to the line, while the modules are released on leaving.
 */
#include "layvex/headers/EventDescription.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "layvex/headers/NTFieldText.h"
#include "layvex/headers/NTHdr.h"
#include "port/win32/MessageFiles.h"
#include "port/win32/Registry.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

namespace {

// Also bounds the registry path and the expanded module path, the end character included.
constexpr DWORD VALUE_BUFFER = 512;
constexpr DWORD MESSAGE_BUFFER = 1024;

// A literal that must never be freed: a line may point to it only while XLATE_OWNS_VALUES is not
// set.
const char* const NO_DESCRIPTION = "\n  (no description available)\n";
const char* const EVENT_LOG_KEY = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\";
// Tried in this order; the first log that has a key for the source is used, and the others are not
// looked at.
const char* const LOGS[] = {"System\\", "Application\\", "Security\\"};

// A source name comes from the record: it must name one key, never a path to another one.
bool IsPlainSourceName(const char* source)
{
    // With an empty name the path would end at the log's own key instead of a source's.
    if (!*source || std::strstr(source, ".."))
        return false;
    // Read as unsigned char because iscntrl is undefined for the negative values a plain char can
    // have.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(source); *p; ++p)
        if (*p == '\\' || *p == '/' || std::iscntrl(*p))
            return false;
    return true;
}

// A module path from the key: REG_EXPAND_SZ expanded, REG_SZ as it stands. False (output untouched)
// for another type, a failed query or a value that does not fit.
bool ReadModuleValue(HKEY key, const char* valueName, HMODULE* module)
{
    char value[VALUE_BUFFER];
    DWORD size = VALUE_BUFFER;
    DWORD type = 0;
    if (RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
        return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return false;
    // A registry string may be stored without its end character. A value of 20 bytes without one
    // gets it at value[20]; one that fills all 512 bytes has no place left for it and is refused.
    if (!std::memchr(value, 0, size)) {
        if (size >= VALUE_BUFFER)
            return false;
        value[size] = 0;
    }
    char expanded[VALUE_BUFFER];
    const char* path = value;
    if (type == REG_EXPAND_SZ) {
        // The result counts the end character, and one above the buffer size means that the text
        // did not fit.
        const DWORD needed = ExpandEnvironmentStringsA(value, expanded, VALUE_BUFFER);
        if (needed == 0 || needed > VALUE_BUFFER)
            return false;
        path = expanded;
    }
    *module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // True only says that a path was read. The load may still have given null, so callers test the
    // handle.
    return true;
}

// The record's insertion strings as an argument array ended by a null entry (a single null entry
// when there are none): an insert past the strings stays as written.
std::vector<DWORD_PTR> ArgumentsOf(const std::vector<std::string>& strings)
{
    // The entries point into the caller's strings, which must outlive this array and stay
    // unchanged while it is in use.
    std::vector<DWORD_PTR> arguments;
    arguments.reserve(strings.size() + 1);
    for (const std::string& text : strings)
        arguments.push_back(reinterpret_cast<DWORD_PTR>(text.c_str()));
    arguments.push_back(0);
    return arguments;
}

DWORD Format(DWORD source, HMODULE module, DWORD messageId, std::vector<DWORD_PTR>& arguments, char* buffer)
{
    // The array flag makes the last parameter an array of pointer-sized values, hence the cast.
    // The buffer must hold MESSAGE_BUFFER characters, and 0 means failure.
    return FormatMessageA(source | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                          module,
                          messageId,
                          0,
                          buffer,
                          MESSAGE_BUFFER,
                          reinterpret_cast<va_list*>(arguments.data()));
}

// Replaces each "%%" and number by that message of the parameter module (nothing when it has none);
// a "%%" without digits stays.
std::string ExpandParameters(const std::string& message, HMODULE parameters, std::vector<DWORD_PTR>& arguments)
{
    std::string result;
    std::size_t at = 0;
    for (;;) {
        const std::size_t mark = message.find("%%", at);
        if (mark == std::string::npos) {
            result.append(message, at, std::string::npos);
            return result;
        }
        result.append(message, at, mark - at);
        std::size_t digits = mark + 2;
        ULONGLONG number = 0;
        while (digits < message.size() && std::isdigit(static_cast<unsigned char>(message[digits]))) {
            // Stops growing beyond 32 bits while the digits are still consumed, so "%%4294967296"
            // disappears as a whole instead of being cut down to another message's number.
            if (number <= 0xFFFFFFFFull)
                number = number * 10 + static_cast<ULONGLONG>(message[digits] - '0');
            ++digits;
        }
        if (digits == mark + 2) {
            result += "%%";
        } else if (number <= 0xFFFFFFFFull) {
            char text[MESSAGE_BUFFER];
            if (Format(FORMAT_MESSAGE_FROM_HMODULE, parameters, static_cast<DWORD>(number), arguments, text))
                result += text;
        }
        // Goes on behind the mark in the message, not in the result, so a "%%" inside an inserted
        // text is not expanded again. In "Error %%5." the mark is at 6 and the search resumes at
        // 9.
        at = digits;
    }
}

// Frees what LoadEventMessageModules loaded, on every way out.
struct LoadedModules {
    HMODULE message = nullptr;
    HMODULE parameter = nullptr;
    ~LoadedModules()
    {
        if (message)
            FreeLibrary(message);
        if (parameter)
            FreeLibrary(parameter);
    }
};

}  // namespace

bool LoadEventMessageModules(const char* source, HMODULE* messageModule, HMODULE* parameterModule)
{
    if (!source || !messageModule || !parameterModule || !IsPlainSourceName(source))
        return false;
    HKEY key = nullptr;
    bool opened = false;
    for (const char* log : LOGS) {
        const std::string path = std::string(EVENT_LOG_KEY) + log + source;
        if (path.size() >= VALUE_BUFFER)
            return false;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
            opened = true;
            break;
        }
    }
    if (!opened)
        return false;
    // A value that cannot be read leaves its handle as it was, so the caller has to set both to
    // null beforehand.
    ReadModuleValue(key, "EventMessageFile", messageModule);
    ReadModuleValue(key, "ParameterMessageFile", parameterModule);
    RegCloseKey(key);
    // A parameter module may be loaded even when this is false, and the caller has to free it then
    // too.
    return *messageModule != nullptr;
}

void DecodeEventDescription(Xlate* line, DataField* field)
{
    if (!line)
        return;
    line->name = "Brief Description of Event:";
    if (!line->AllocValueArray(1))
        return;
    line->values[0] = NO_DESCRIPTION;
    Layvex* record = field ? field->GetParent() : nullptr;
    DataField* source = record ? record->GetField(MAP_NTHdr::idSourceName) : nullptr;
    if (!source || !source->GetData())
        return;

    LoadedModules modules;
    LoadEventMessageModules(FirstStringOf(source).c_str(), &modules.message, &modules.parameter);
    if (!field->GetData())
        return;
    DataField* eventId = record->GetField(MAP_NTHdr::idEventId);
    if (!eventId)
        return;

    const std::vector<std::string> strings = StringsOf(field);
    std::vector<DWORD_PTR> arguments = ArgumentsOf(strings);
    char message[MESSAGE_BUFFER];
    // Without a message module the id is looked up among the system's own messages.
    const DWORD from = modules.message ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM;
    if (!Format(from, modules.message, static_cast<DWORD>(eventId->GetInt()), arguments, message))
        return;

    std::string description = "\n  ";
    description += modules.parameter ? ExpandParameters(message, modules.parameter, arguments) : message;
    char* text = Xlate::NewText(description.c_str());
    if (!text)
        return;
    // The flag goes up only once an allocated text is in place; with the literal still there, the
    // line would free memory that is no block of its own.
    line->values[0] = text;
    line->flags |= XLATE_OWNS_VALUES;
}
