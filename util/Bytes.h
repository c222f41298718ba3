// Bounds-checked loads of fixed-width words from outside bytes: the one reader every decoder uses.
// A load gives the value, or nothing when the word does not lie wholly inside the span; offsets are
// checked in 64 bits before any arithmetic, so no length read from the data can make it wrap.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace bytes {

using Span = std::span<const unsigned char>;

// Whether [offset, offset + count) lies inside a span of `size` bytes.
constexpr bool Fits(std::size_t size, std::uint64_t offset, std::uint64_t count)
{
    return offset <= size && count <= size - offset;
}

template <std::unsigned_integral T>
constexpr T Swap(T value)
{
    if constexpr (sizeof(T) == 1)
        return value;
    else if constexpr (sizeof(T) == 2)
        return static_cast<T>(__builtin_bswap16(value));
    else if constexpr (sizeof(T) == 4)
        return static_cast<T>(__builtin_bswap32(value));
    else
        return static_cast<T>(__builtin_bswap64(value));
}

// The word at `at`, which the caller has already checked lies inside the data.
template <std::unsigned_integral T, std::endian Order>
inline T LoadUnchecked(const unsigned char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return Order == std::endian::native ? value : Swap(value);
}

template <std::unsigned_integral T, std::endian Order>
inline std::optional<T> Load(Span data, std::uint64_t offset)
{
    if (!Fits(data.size(), offset, sizeof(T)))
        return std::nullopt;
    return LoadUnchecked<T, Order>(data.data() + offset);
}

// The loads by name: bytes::Le32(data, offset) and so on, one object per width and order.
template <std::unsigned_integral T, std::endian Order>
struct Loader {
    std::optional<T> operator()(Span data, std::uint64_t offset) const { return Load<T, Order>(data, offset); }
};

inline constexpr Loader<std::uint8_t, std::endian::little> U8{};
inline constexpr Loader<std::uint16_t, std::endian::little> Le16{};
inline constexpr Loader<std::uint32_t, std::endian::little> Le32{};
inline constexpr Loader<std::uint64_t, std::endian::little> Le64{};
inline constexpr Loader<std::uint16_t, std::endian::big> Be16{};
inline constexpr Loader<std::uint32_t, std::endian::big> Be32{};
inline constexpr Loader<std::uint64_t, std::endian::big> Be64{};

// A little-endian unsigned word of 1, 2, 4 or 8 bytes, widened; nothing for another width.
inline std::optional<std::uint64_t> LeN(Span data, std::uint64_t offset, std::size_t width)
{
    switch (width) {
    case 1:
        return U8(data, offset);
    case 2:
        return Le16(data, offset);
    case 4:
        return Le32(data, offset);
    case 8:
        return Le64(data, offset);
    default:
        return std::nullopt;
    }
}

// A packed layout of little-endian words (a record's fixed part, a file header), copied out whole.
template <typename T>
requires std::is_trivially_copyable_v<T>
inline std::optional<T> LoadLayout(Span data, std::uint64_t offset)
{
    static_assert(std::endian::native == std::endian::little, "layouts are copied, not decoded word by word");
    if (!Fits(data.size(), offset, sizeof(T)))
        return std::nullopt;
    T value;
    std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
}

}  // namespace bytes
