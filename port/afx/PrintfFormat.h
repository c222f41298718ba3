// The printf engine behind CString::Format and FormatV: it writes each conversion straight to its
// output, integers and texts by its own hand (only real numbers go through the C library). It accepts the home
// platform's forms (%I64d, %I64x, "*" widths and precisions, "#", %p as bare upper-case hexadecimal) and reads only the
// arguments it was given: a conversion without an argument yields nothing, and a %s given a number prints nothing
// rather than following it. %n is accepted and consumes its argument but writes nothing.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// One argument of a typed format call, with the kind it arrived as.
struct FormatArgument {
    enum class Kind { Missing, Signed, Unsigned, Real, Text, WideText, Pointer };
    Kind kind = Kind::Missing;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double realValue = 0;
    const void* pointer = nullptr;  // Text: const char*, WideText: const WCHAR*, Pointer: any address

    static FormatArgument Signed(std::int64_t v)
    {
        FormatArgument a;
        a.kind = Kind::Signed;
        a.signedValue = v;
        return a;
    }
    static FormatArgument Unsigned(std::uint64_t v)
    {
        FormatArgument a;
        a.kind = Kind::Unsigned;
        a.unsignedValue = v;
        return a;
    }
    static FormatArgument Real(double v)
    {
        FormatArgument a;
        a.kind = Kind::Real;
        a.realValue = v;
        return a;
    }
    static FormatArgument Text(const char* s)
    {
        FormatArgument a;
        a.kind = Kind::Text;
        a.pointer = s;
        return a;
    }
    static FormatArgument WideText(const WCHAR* s)
    {
        FormatArgument a;
        a.kind = Kind::WideText;
        a.pointer = s;
        return a;
    }
    static FormatArgument Address(const void* p)
    {
        FormatArgument a;
        a.kind = Kind::Pointer;
        a.pointer = p;
        return a;
    }
};

// The argument forms a typed format call accepts; anything else does not compile.
inline FormatArgument MakeFormatArgument(const char* s)
{
    return FormatArgument::Text(s);
}
inline FormatArgument MakeFormatArgument(char* s)
{
    return FormatArgument::Text(s);
}
inline FormatArgument MakeFormatArgument(const WCHAR* s)
{
    return FormatArgument::WideText(s);
}
inline FormatArgument MakeFormatArgument(WCHAR* s)
{
    return FormatArgument::WideText(s);
}
inline FormatArgument MakeFormatArgument(std::nullptr_t)
{
    return FormatArgument::Address(nullptr);
}

template <class T>
requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) FormatArgument
    MakeFormatArgument(T value)
{
    if constexpr (std::is_enum_v<T>) {
        return MakeFormatArgument(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(!std::is_function_v<std::remove_pointer_t<T>>, "a function address is not a format argument");
        return FormatArgument::Address(const_cast<const void*>(static_cast<const volatile void*>(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatArgument::Real(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
        return FormatArgument::Signed(static_cast<std::int64_t>(value));
    } else {
        return FormatArgument::Unsigned(static_cast<std::uint64_t>(value));
    }
}

// Where the engine writes its text, piece by piece.
class PrintfOutput {
public:
    virtual void Append(const char* text, std::size_t length) = 0;
    virtual void Fill(char ch, std::size_t count) = 0;

protected:
    ~PrintfOutput() = default;
};

// Appends format filled from the given arguments.
void AppendPrintf(PrintfOutput& out, const char* format, const FormatArgument* args, std::size_t count);
// Appends format filled from a C argument list. The list is read by the conversions' own types at the
// home widths (a plain or "l" integer is 32 bits, "I64" and "ll" 64), so it is only as sound as the
// caller's arguments; prefer the typed form.
void AppendPrintfV(PrintfOutput& out, const char* format, va_list args);
