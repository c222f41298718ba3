#include "port/afx/PrintfFormat.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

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

enum Flag : unsigned { kLeft = 1, kPlus = 2, kSpace = 4, kZero = 8, kAlternate = 16 };  // as "-+ 0#"

struct Conversion {
    unsigned flags = 0;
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

void Pad(PrintfOutput& out, int width, std::size_t used, char fill = ' ')
{
    if (width > 0 && static_cast<std::size_t>(width) > used)
        out.Fill(fill, static_cast<std::size_t>(width) - used);
}

// Text conversions pad by hand: the home platform pads with zeros under the "0" flag.
void AppendPadded(PrintfOutput& out, const Conversion& c, std::string_view text)
{
    const bool left = (c.flags & kLeft) != 0;
    if (!left)
        Pad(out, c.width, text.size(), (c.flags & kZero) != 0 ? '0' : ' ');
    out.Append(text.data(), text.size());
    if (left)
        Pad(out, c.width, text.size());
}

void AppendText(PrintfOutput& out, const Conversion& c, const FormatArgument& a)
{
    const std::size_t limit = c.precision >= 0 ? static_cast<std::size_t>(c.precision) : SIZE_MAX;
    if (a.pointer == nullptr) {
        AppendPadded(out, c, std::string_view("(null)").substr(0, limit));
        return;
    }
    if (a.kind == FormatArgument::Kind::Text) {
        const char* s = static_cast<const char*>(a.pointer);
        AppendPadded(out, c, std::string_view(s, c.precision >= 0 ? strnlen(s, limit) : std::strlen(s)));
        return;
    }
    const WCHAR* w = static_cast<const WCHAR*>(a.pointer);
    std::size_t length = 0;
    while (length < limit && w[length] != 0)
        ++length;
    const bool left = (c.flags & kLeft) != 0;
    if (!left)
        Pad(out, c.width, length, (c.flags & kZero) != 0 ? '0' : ' ');
    char chunk[64];
    for (std::size_t done = 0; done < length;) {
        std::size_t n = 0;
        for (; n < sizeof chunk && done < length; ++n, ++done)
            chunk[n] = w[done] <= 0xFF ? static_cast<char>(w[done]) : '?';
        out.Append(chunk, n);
    }
    if (left)
        Pad(out, c.width, length);
}

// An integer conversion by the C rules: sign or prefix, the digits at least precision long, then the
// width filled with blanks (or zeros after the sign under "0" without a precision).
void AppendInteger(PrintfOutput& out, const Conversion& c, const FormatArgument& a)
{
    const int bits = BitsOf(c.size);
    std::uint64_t raw = AsBits(a);
    if (bits < 64)
        raw &= (std::uint64_t{1} << bits) - 1;
    const bool isSigned = c.type == 'd' || c.type == 'i';
    const char* sign = "";
    std::uint64_t magnitude = raw;
    if (isSigned) {
        const bool negative = (raw >> (bits - 1)) != 0;
        if (negative) {
            magnitude = (~raw + 1) & (bits < 64 ? (std::uint64_t{1} << bits) - 1 : ~std::uint64_t{0});
            sign = "-";
        } else if ((c.flags & kPlus) != 0) {
            sign = "+";
        } else if ((c.flags & kSpace) != 0) {
            sign = " ";
        }
    }
    const unsigned base = c.type == 'o' ? 8 : (c.type == 'x' || c.type == 'X') ? 16 : 10;
    const char* digitSet = c.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    for (std::uint64_t v = magnitude; v != 0; v /= base)
        *--p = digitSet[v % base];
    std::size_t count = static_cast<std::size_t>(end - p);
    if (count == 0 && c.precision != 0)
        *--p = '0', count = 1;  // a zero shows one digit, unless the precision is 0
    std::size_t zeros = c.precision > 0 && static_cast<std::size_t>(c.precision) > count
                            ? static_cast<std::size_t>(c.precision) - count
                            : 0;
    const char* prefix = sign;
    if ((c.flags & kAlternate) != 0) {
        if (base == 8 && zeros == 0 && (count == 0 || *p != '0'))
            zeros = 1;
        else if (base == 16 && magnitude != 0)
            prefix = c.type == 'X' ? "0X" : "0x";
    }
    const std::size_t prefixLength = std::strlen(prefix);
    const std::size_t used = prefixLength + zeros + count;
    const bool left = (c.flags & kLeft) != 0;
    const bool zeroFill = !left && (c.flags & kZero) != 0 && c.precision < 0;
    if (!left && !zeroFill)
        Pad(out, c.width, used);
    out.Append(prefix, prefixLength);
    if (zeroFill)
        Pad(out, c.width, used, '0');
    out.Fill('0', zeros);
    out.Append(p, count);
    if (left)
        Pad(out, c.width, used);
}

// Real numbers are the C library's: the directive rebuilt from the conversion.
void AppendReal(PrintfOutput& out, const Conversion& c, double value)
{
    char directive[32];
    char* d = directive;
    *d++ = '%';
    for (const auto& [flag, ch] : {std::pair{kLeft, '-'}, {kPlus, '+'}, {kSpace, ' '}, {kZero, '0'}, {kAlternate, '#'}})
        if ((c.flags & flag) != 0)
            *d++ = ch;
    *d++ = '*';
    *d++ = '.';
    *d++ = '*';
    *d++ = c.type;
    *d = '\0';
    const int width = c.width > 0 ? c.width : 0;
    const int precision = c.precision;
    char small[128];
    const int needed = std::snprintf(small, sizeof small, directive, width, precision, value);
    if (needed <= 0)
        return;
    if (static_cast<std::size_t>(needed) < sizeof small) {
        out.Append(small, static_cast<std::size_t>(needed));
        return;
    }
    std::string large(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(large.data(), large.size(), directive, width, precision, value);
    out.Append(large.data(), static_cast<std::size_t>(needed));
}

void AppendConversion(PrintfOutput& out, const Conversion& c, ArgumentSource& source)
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
        if (isText)
            AppendText(out, c, a);
        return;
    }
    case 'p': {
        FormatArgument a = source.Next(Want::Pointer);
        if (a.kind == FormatArgument::Kind::Missing)
            return;
        static constexpr char kDigits[] = "0123456789ABCDEF";
        char digits[2 * sizeof(void*)];
        std::uint64_t v = AsBits(a);
        for (std::size_t i = sizeof digits; i-- > 0; v >>= 4)
            digits[i] = kDigits[v & 0xF];
        AppendPadded(out, c, std::string_view(digits, sizeof digits));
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
        AppendReal(out, c, value);
        return;
    }
    case 'n':
        source.Next(Want::Pointer);
        return;
    default:
        out.Append(&c.type, 1);  // the home platform copies an unknown conversion character as it stands
    }
}

// Reads one conversion after its "%"; returns the position after it.
const char* ParseConversion(const char* p, Conversion& c, ArgumentSource& source)
{
    // The flag characters in the order of their bits.
    static constexpr char kFlagCharacters[] = "-+ 0#";
    for (const char* flag; *p != '\0' && (flag = std::strchr(kFlagCharacters, *p)) != nullptr; ++p)
        c.flags |= 1u << (flag - kFlagCharacters);
    bool present = false;
    if (*p == '*') {
        ++p;
        int w = StarValue(source, present);
        if (present) {
            if (w < 0) {
                c.flags |= kLeft;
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

void Run(PrintfOutput& out, const char* format, ArgumentSource& source)
{
    if (format == nullptr)
        return;
    const char* p = format;
    while (*p != '\0') {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            out.Append(p, std::strlen(p));
            return;
        }
        out.Append(p, static_cast<std::size_t>(percent - p));
        p = percent + 1;
        if (*p == '%') {
            out.Append(p, 1);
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

void AppendPrintf(PrintfOutput& out, const char* format, const FormatArgument* args, std::size_t count)
{
    TypedArguments source(args, count);
    Run(out, format, source);
}

void AppendPrintfV(PrintfOutput& out, const char* format, va_list args)
{
    ListArguments source(args);
    Run(out, format, source);
}
