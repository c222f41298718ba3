#include "port/afx/PrintfFormat.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Widths and precisions beyond this are taken as this: no format of the system asks for more, and a
// width read from a bad argument must not allocate gigabytes.
constexpr int kMaxFieldWidth = 65535;

// What a conversion asks of the next argument; a C argument list is read by it.
enum class Want { Int32, Int64, Real, Text, WideText, Pointer };

class ArgumentSource {
public:
    virtual ~ArgumentSource() = default;
    virtual FormatArgument Next(Want want) = 0;
};

class TypedArguments final : public ArgumentSource {
public:
    TypedArguments(const FormatArgument* args, std::size_t count) : args(args), count(count) {}
    FormatArgument Next(Want) override { return next < count ? args[next++] : FormatArgument{}; }

private:
    const FormatArgument* args;
    std::size_t count;
    std::size_t next = 0;
};

class ListArguments final : public ArgumentSource {
public:
    explicit ListArguments(va_list list) { va_copy(args, list); }
    ~ListArguments() override { va_end(args); }
    FormatArgument Next(Want want) override
    {
        switch (want) {
        case Want::Int32:
            return FormatArgument::Unsigned(va_arg(args, unsigned int));
        case Want::Int64:
            return FormatArgument::Unsigned(va_arg(args, unsigned long long));
        case Want::Real:
            return FormatArgument::Real(va_arg(args, double));
        case Want::Text:
            return FormatArgument::Text(va_arg(args, const char*));
        case Want::WideText:
            return FormatArgument::WideText(va_arg(args, const WCHAR*));
        case Want::Pointer:
            return FormatArgument::Address(va_arg(args, const void*));
        }
        return {};
    }

private:
    va_list args;
};

// Integer width that a size prefix gives, in bits.
// "l" is 32 bits for integers, as at home, and wide for %ls and %lc.
enum class Size { Default, Byte, Short, Long, Long64, Pointer, Wide };

struct Conversion {
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    Size size = Size::Default;
    char type = 0;
};

int ClampField(long long v)
{
    return v > kMaxFieldWidth ? kMaxFieldWidth : static_cast<int>(v);
}

std::uint64_t AsBits(const FormatArgument& a)
{
    switch (a.kind) {
    case FormatArgument::Kind::Signed:
        return static_cast<std::uint64_t>(a.signedValue);
    case FormatArgument::Kind::Unsigned:
        return a.unsignedValue;
    case FormatArgument::Kind::Real:
        // A number given to an integer conversion: its integer part, or 0 when it has none that fits.
        return (a.realValue > -9.2e18 && a.realValue < 9.2e18)
                   ? static_cast<std::uint64_t>(static_cast<std::int64_t>(a.realValue))
                   : 0;
    case FormatArgument::Kind::Text:
    case FormatArgument::Kind::WideText:
    case FormatArgument::Kind::Pointer:
        return reinterpret_cast<std::uintptr_t>(a.pointer);
    case FormatArgument::Kind::Missing:
        break;
    }
    return 0;
}

// A "*" width or precision: the next argument taken as an int.
int StarValue(ArgumentSource& source, bool& present)
{
    FormatArgument a = source.Next(Want::Int32);
    present = a.kind != FormatArgument::Kind::Missing;
    return static_cast<int>(static_cast<std::uint32_t>(AsBits(a)));
}

int BitsOf(Size size)
{
    switch (size) {
    case Size::Byte:
        return 8;
    case Size::Short:
        return 16;
    case Size::Long64:
    case Size::Pointer:
        return 64;
    case Size::Default:
    case Size::Long:
    case Size::Wide:
        break;
    }
    return 32;
}

std::string DirectiveText(const Conversion& c, const char* lengthPrefix, char type)
{
    std::string directive = "%" + c.flags;
    if (c.width >= 0)
        directive += std::to_string(c.width);
    if (c.precision >= 0)
        directive += "." + std::to_string(c.precision);
    directive += lengthPrefix;
    directive += type;
    return directive;
}

template <class T>
void AppendOne(std::string& out, const std::string& directive, T value)
{
    int needed = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (needed <= 0)
        return;
    std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(needed) + 1);
    std::snprintf(out.data() + at, static_cast<std::size_t>(needed) + 1, directive.c_str(), value);
    out.resize(at + static_cast<std::size_t>(needed));
}

// Text conversions pad by hand: the home platform pads with zeros under the "0" flag.
void AppendPadded(std::string& out, const Conversion& c, std::string_view text)
{
    bool left = c.flags.find('-') != std::string::npos;
    char fill = !left && c.flags.find('0') != std::string::npos ? '0' : ' ';
    std::size_t width = c.width > 0 ? static_cast<std::size_t>(c.width) : 0;
    std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (!left)
        out.append(pad, fill);
    out += text;
    if (left)
        out.append(pad, ' ');
}

std::string NarrowText(const FormatArgument& a, int precision)
{
    std::size_t limit = precision >= 0 ? static_cast<std::size_t>(precision) : SIZE_MAX;
    std::string text;
    if (a.pointer == nullptr) {
        text = "(null)";
        return text.substr(0, limit);
    }
    if (a.kind == FormatArgument::Kind::Text) {
        const char* s = static_cast<const char*>(a.pointer);
        std::size_t n = precision >= 0 ? strnlen(s, limit) : std::strlen(s);
        text.assign(s, n);
    } else {
        const WCHAR* w = static_cast<const WCHAR*>(a.pointer);
        for (std::size_t i = 0; i < limit && w[i] != 0; ++i)
            text += w[i] <= 0xFF ? static_cast<char>(w[i]) : '?';
    }
    return text;
}

void AppendInteger(std::string& out, const Conversion& c, const FormatArgument& a)
{
    int bits = BitsOf(c.size);
    std::uint64_t raw = AsBits(a);
    if (bits < 64)
        raw &= (std::uint64_t{1} << bits) - 1;
    std::string directive = DirectiveText(c, "ll", c.type == 'i' ? 'd' : c.type);
    if (c.type == 'd' || c.type == 'i') {
        std::int64_t value = static_cast<std::int64_t>(raw);
        if (bits < 64 && (raw >> (bits - 1)) != 0)
            value = static_cast<std::int64_t>(raw | ~((std::uint64_t{1} << bits) - 1));
        AppendOne(out, directive, static_cast<long long>(value));
    } else {
        AppendOne(out, directive, static_cast<unsigned long long>(raw));
    }
}

void AppendConversion(std::string& out, const Conversion& c, ArgumentSource& source)
{
    bool wide = c.size == Size::Wide || c.size == Size::Long || c.type == 'S' || c.type == 'C';
    switch (c.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        FormatArgument a = source.Next(BitsOf(c.size) == 64 ? Want::Int64 : Want::Int32);
        if (a.kind != FormatArgument::Kind::Missing)
            AppendInteger(out, c, a);
        return;
    }
    case 'c':
    case 'C': {
        FormatArgument a = source.Next(Want::Int32);
        if (a.kind == FormatArgument::Kind::Missing)
            return;
        std::uint64_t code = AsBits(a) & (wide ? 0xFFFF : 0xFF);
        char ch = code <= 0xFF ? static_cast<char>(code) : '?';
        AppendPadded(out, c, std::string_view(&ch, 1));
        return;
    }
    case 's':
    case 'S': {
        FormatArgument a = source.Next(wide ? Want::WideText : Want::Text);
        bool isText = a.kind == FormatArgument::Kind::Text || a.kind == FormatArgument::Kind::WideText ||
                      (a.kind == FormatArgument::Kind::Pointer && a.pointer == nullptr);
        if (!isText)
            return;
        AppendPadded(out, c, NarrowText(a, c.precision));
        return;
    }
    case 'p': {
        FormatArgument a = source.Next(Want::Pointer);
        if (a.kind == FormatArgument::Kind::Missing)
            return;
        char digits[2 * sizeof(void*) + 1];
        std::snprintf(digits,
                      sizeof digits,
                      "%0*llX",
                      static_cast<int>(2 * sizeof(void*)),
                      static_cast<unsigned long long>(AsBits(a)));
        AppendPadded(out, c, digits);
        return;
    }
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        FormatArgument a = source.Next(Want::Real);
        if (a.kind == FormatArgument::Kind::Missing)
            return;
        double value = a.kind == FormatArgument::Kind::Real     ? a.realValue
                       : a.kind == FormatArgument::Kind::Signed ? static_cast<double>(a.signedValue)
                                                                : static_cast<double>(AsBits(a));
        AppendOne(out, DirectiveText(c, "", c.type), value);
        return;
    }
    case 'n':
        source.Next(Want::Pointer);
        return;
    default:
        out += c.type;  // the home platform copies an unknown conversion character as it stands
    }
}

// Reads one conversion after its "%"; returns the position after it.
const char* ParseConversion(const char* p, Conversion& c, ArgumentSource& source)
{
    while (*p != '\0' && std::strchr("-+ 0#", *p) != nullptr)
        c.flags += *p++;
    bool present = false;
    if (*p == '*') {
        ++p;
        int w = StarValue(source, present);
        if (present) {
            if (w < 0) {
                c.flags += '-';
                c.width = ClampField(-static_cast<long long>(w));
            } else {
                c.width = ClampField(w);
            }
        }
    } else {
        long long w = -1;
        while (*p >= '0' && *p <= '9')
            w = (w < 0 ? 0 : w) * 10 + (*p++ - '0'), w = w > INT_MAX ? INT_MAX : w;
        if (w >= 0)
            c.width = ClampField(w);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
            int prec = StarValue(source, present);
            if (present && prec >= 0)
                c.precision = ClampField(prec);
        } else {
            long long prec = 0;
            while (*p >= '0' && *p <= '9')
                prec = prec * 10 + (*p++ - '0'), prec = prec > INT_MAX ? INT_MAX : prec;
            c.precision = ClampField(prec);
        }
    }
    if (std::strncmp(p, "I64", 3) == 0) {
        c.size = Size::Long64, p += 3;
    } else if (std::strncmp(p, "I32", 3) == 0) {
        c.size = Size::Default, p += 3;
    } else if (std::strncmp(p, "hh", 2) == 0) {
        c.size = Size::Byte, p += 2;
    } else if (std::strncmp(p, "ll", 2) == 0) {
        c.size = Size::Long64, p += 2;
    } else if (*p == 'I' || *p == 'z' || *p == 't') {
        c.size = Size::Pointer, ++p;
    } else if (*p == 'j' || *p == 'q' || *p == 'L') {
        c.size = Size::Long64, ++p;
    } else if (*p == 'h') {
        c.size = Size::Short, ++p;
    } else if (*p == 'l') {
        c.size = Size::Long, ++p;
    } else if (*p == 'w') {
        c.size = Size::Wide, ++p;
    }
    c.type = *p;
    return *p == '\0' ? p : p + 1;
}

void Run(std::string& out, const char* format, ArgumentSource& source)
{
    if (format == nullptr)
        return;
    const char* p = format;
    while (*p != '\0') {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            out += p;
            return;
        }
        out.append(p, percent);
        p = percent + 1;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Conversion c;
        p = ParseConversion(p, c, source);
        if (c.type == '\0')
            return;
        AppendConversion(out, c, source);
    }
}

}  // namespace

void AppendPrintf(std::string& out, const char* format, const FormatArgument* args, std::size_t count)
{
    TypedArguments source(args, count);
    Run(out, format, source);
}

void AppendPrintfV(std::string& out, const char* format, va_list args)
{
    ListArguments source(args);
    Run(out, format, source);
}
