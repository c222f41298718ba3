/*
 * Builds the texts of a mail: header values, addresses, the date, the message ID and the CR LF
 * body. MailHeaders puts the header lines together from the other functions, and the values from
 * the mail pass through CleanHeaderValue or EnvelopeAddress on the way. Only the serial number in
 * MessageId is kept between calls.
 */
#include "port/notify/MailMessage.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace ravelle {

namespace {

bool IsControl(char c)
{
    // Without the cast, bytes above 0x7F would be negative where char is signed and would count as
    // control characters. A tab counts as one.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::string Base64(std::string_view bytes)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        unsigned value = 0;
        for (size_t k = 0; k < 3; ++k)
            value = value << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 letters, the rest is '='. "Hi" has n = 2 and becomes
        // "SGk=".
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? Alphabet[(value >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

}  // namespace

// Control characters are dropped and not replaced, so "a", CR, LF, "b" becomes "ab".
std::string CleanHeaderValue(std::string_view value)
{
    std::string clean;
    for (char c : value)
        if (!IsControl(c))
            clean += c;
    return clean;
}

std::string EncodeHeaderValue(std::string_view value)
{
    const std::string clean = CleanHeaderValue(value);
    if (std::none_of(clean.begin(), clean.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
        return clean;
    // 39 bytes make 52 base64 characters: each encoded word stays within the 75 that RFC 2047 allows.
    std::string encoded;
    // 39 is a multiple of 3, so only the last word can end in '='. The frame adds 17 characters to
    // the 52, which makes 69. Readers drop the blank between two encoded words, so the pieces join
    // up again.
    for (size_t i = 0; i < clean.size(); i += 39)
        encoded +=
            (i == 0 ? "" : " ") + std::string("=?ISO-8859-1?B?") + Base64(std::string_view(clean).substr(i, 39)) + "?=";
    return encoded;
}

std::string EnvelopeAddress(std::string_view address)
{
    const size_t open = address.find('<');
    if (open != std::string_view::npos) {
        // Searched from the '<' on, so a '>' before it does not count. An unclosed '<' makes the
        // address empty.
        const size_t close = address.find('>', open);
        if (close == std::string_view::npos)
            return {};
        address = address.substr(open + 1, close - open - 1);
    }
    while (!address.empty() && address.front() == ' ')
        address.remove_prefix(1);
    while (!address.empty() && address.back() == ' ')
        address.remove_suffix(1);
    // Runs after the trimming, so a blank found here is inside the address. An '@' is not asked
    // for.
    if (address.empty() || address.size() > 254 || std::any_of(address.begin(), address.end(), [](char c) {
            return IsControl(c) || c == ' ' || c == '<' || c == '>';
        }))
        return {};
    return std::string(address);
}

bool IsSingleAddress(std::string_view address)
{
    // Nothing is trimmed here, so even a leading blank makes the address fail.
    return !address.empty() && address.size() <= 254 && std::count(address.begin(), address.end(), '@') == 1 &&
           std::none_of(address.begin(), address.end(), [](char c) { return IsControl(c) || c == ' '; });
}

std::string WithCrlf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks at the previous input character, so an existing CR LF is not doubled. A CR on its
        // own stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string MailDate(std::time_t time)
{
    // Own tables keep the names English in every locale, as the Date header needs.
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    // Minutes east of UTC. The sign is printed apart because both / and % give negative results
    // for a negative offset: -12600 seconds are -210 minutes and print as -0330.
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    std::snprintf(text,
                  sizeof text,
                  "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  Days[local.tm_wday % 7],
                  local.tm_mday,
                  Months[local.tm_mon % 12],
                  local.tm_year + 1900,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  offset < 0 ? '-' : '+',
                  (offset < 0 ? -offset : offset) / 60,
                  (offset < 0 ? -offset : offset) % 60);
    return text;
}

std::string MessageId(std::string_view from, std::time_t time)
{
    static std::atomic<unsigned> serial{0};
    const std::string address = EnvelopeAddress(from);
    const size_t at = address.find('@');
    // A sender without '@', or with nothing behind it, gets a fixed word as the domain.
    const std::string domain = at == std::string::npos || at + 1 == address.size() ? "sorvik" : address.substr(at + 1);
    // The atomic serial tells apart messages of the same second, also from several threads; the
    // process ID does so between processes.
    return "<" + std::to_string(static_cast<long long>(time)) + "." + std::to_string(getpid()) + "." +
           std::to_string(++serial) + "@" + domain + ">";
}

std::vector<std::string> MailHeaders(const Mail& mail, std::time_t time)
{
    std::string to;
    for (const std::string& one : mail.to)
        to += (to.empty() ? "" : ", ") + CleanHeaderValue(one);
    std::vector<std::string> headers = {
        "From: " + CleanHeaderValue(mail.from),
        "To: " + to,
        "Date: " + MailDate(time),
        "Message-ID: " + MessageId(mail.from, time),
        "Subject: " + EncodeHeaderValue(mail.subject),
    };
    for (const auto& [name, value] : mail.headers)
        headers.push_back(CleanHeaderValue(name) + ": " + EncodeHeaderValue(value));
    return headers;
}

}  // namespace ravelle
