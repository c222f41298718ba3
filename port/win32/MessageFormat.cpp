#include "port/win32/MessageFormat.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

class ArgumentList {
public:
    explicit ArgumentList(InsertArguments arguments) : arguments(arguments) {}

    // Argument index (from 0), or nothing when the caller gave fewer.
    std::optional<DWORD_PTR> At(size_t index)
    {
        if (arguments.values == nullptr)
            return std::nullopt;
        if (arguments.endsAtNull) {
            while (!endFound && scanned <= index) {
                if (arguments.values[scanned] == 0)
                    endFound = true;
                else
                    ++scanned;
            }
            if (index >= scanned)
                return std::nullopt;
        } else if (index >= arguments.count) {
            return std::nullopt;
        }
        return arguments.values[index];
    }

private:
    InsertArguments arguments;
    size_t scanned = 0;
    bool endFound = false;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Renders one argument by a !printf form!; false when the form is not one we take.
bool RenderInsert(std::string_view form, DWORD_PTR argument, std::string& rendered)
{
    std::string printfForm = "%";
    size_t i = 0;
    while (i < form.size() && std::string_view("-+ #0").find(form[i]) != std::string_view::npos)
        printfForm += form[i++];
    for (int digits = 0; i < form.size() && IsDigit(form[i]); ++digits) {
        if (digits == 3)
            return false;
        printfForm += form[i++];
    }
    if (i < form.size() && form[i] == '.') {
        printfForm += form[i++];
        for (int digits = 0; i < form.size() && IsDigit(form[i]); ++digits) {
            if (digits == 3)
                return false;
            printfForm += form[i++];
        }
    }
    bool wide = false;
    const std::string_view rest = form.substr(i);
    if (rest.starts_with("I64") || rest.starts_with("ll")) {
        wide = true;
        i += rest.starts_with("ll") ? 2 : 3;
    } else if (rest.starts_with("I32")) {
        i += 3;
    } else if (rest.starts_with("l") || rest.starts_with("h")) {
        i += 1;
    }
    if (i + 1 != form.size())
        return false;
    const char conversion = form[i];
    char buffer[1100];
    int written = 0;
    switch (conversion) {
    case 's': {
        printfForm += 's';
        const char* text = reinterpret_cast<const char*>(argument);
        written = std::snprintf(buffer, sizeof buffer, printfForm.c_str(), text != nullptr ? text : "");
        if (written >= static_cast<int>(sizeof buffer)) {
            // A long string: render it without the buffer (width and precision above are at most 999).
            rendered.resize(static_cast<size_t>(written) + 1);
            std::snprintf(rendered.data(), rendered.size(), printfForm.c_str(), text != nullptr ? text : "");
            rendered.pop_back();
            return true;
        }
        break;
    }
    case 'c':
        printfForm += 'c';
        written = std::snprintf(
            buffer, sizeof buffer, printfForm.c_str(), static_cast<int>(static_cast<unsigned char>(argument)));
        break;
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (wide) {
            printfForm += "ll";
            printfForm += conversion;
            written =
                std::snprintf(buffer, sizeof buffer, printfForm.c_str(), static_cast<unsigned long long>(argument));
        } else {
            printfForm += conversion;
            if (conversion == 'd' || conversion == 'i')
                written = std::snprintf(
                    buffer, sizeof buffer, printfForm.c_str(), static_cast<int>(static_cast<std::int32_t>(argument)));
            else
                written = std::snprintf(buffer,
                                        sizeof buffer,
                                        printfForm.c_str(),
                                        static_cast<unsigned>(static_cast<std::uint32_t>(argument)));
        }
        break;
    default:
        return false;
    }
    if (written < 0)
        return false;
    rendered.assign(buffer, static_cast<size_t>(written));
    return true;
}

}  // namespace

FormatResult FormatMessageText(
    std::string_view pattern, InsertArguments arguments, bool ignoreInserts, size_t limit, std::string& out)
{
    out.clear();
    ArgumentList list(arguments);
    auto append = [&](std::string_view text) {
        if (out.size() + text.size() > limit)
            return false;
        out += text;
        return true;
    };
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            if (!append(std::string_view(&pattern[i], 1)))
                return FormatResult::TooLong;
            ++i;
            continue;
        }
        const char next = pattern[i + 1];
        if (next == '0')
            return FormatResult::Done;
        if (IsDigit(next)) {
            // An insert: one or two digits, then perhaps a !form!.
            size_t end = i + 2;
            size_t number = static_cast<size_t>(next - '0');
            if (end < pattern.size() && IsDigit(pattern[end]))
                number = number * 10 + static_cast<size_t>(pattern[end++] - '0');
            std::string_view form = "s";
            if (end < pattern.size() && pattern[end] == '!') {
                const size_t close = pattern.find('!', end + 1);
                if (close != std::string_view::npos && close - end <= 32) {
                    form = pattern.substr(end + 1, close - end - 1);
                    end = close + 1;
                }
            }
            const std::string_view asWritten = pattern.substr(i, end - i);
            std::string rendered;
            const auto argument = ignoreInserts ? std::nullopt : list.At(number - 1);
            const bool ok = argument && RenderInsert(form, *argument, rendered);
            if (!append(ok ? std::string_view(rendered) : asWritten))
                return FormatResult::TooLong;
            i = end;
            continue;
        }
        std::string_view replacement;
        switch (next) {
        case 'n':
            replacement = "\r\n";
            break;
        case 'r':
            replacement = "\r";
            break;
        case 't':
            replacement = "\t";
            break;
        case 'b':
            replacement = " ";
            break;
        case '%':
            replacement = (i + 2 < pattern.size() && IsDigit(pattern[i + 2])) ? "%%" : "%";
            break;
        default:
            replacement = pattern.substr(i + 1, 1);
            break;
        }
        if (!append(replacement))
            return FormatResult::TooLong;
        i += 2;
    }
    return FormatResult::Done;
}
