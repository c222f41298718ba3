// What a notification mail is made of, and the texts that go into its headers. Header values come from
// settings and from event text (a rule set's TheoryID ends up in the subject), so every value loses its
// CR, LF and other control characters before it is used: no value can add a header or end the message.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravelle {

struct Mail {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    // Lines end with LF; the mail ends them with CR LF.
    std::string text;
    // Files attached, by path; each goes as application/octet-stream under its own name.
    std::vector<std::string> attachments;
    // Further headers (name, value), e.g. the route code of a service call.
    std::vector<std::pair<std::string, std::string>> headers;
};

// The value without CR, LF and the other control characters.
std::string CleanHeaderValue(std::string_view value);
// The clean value, as RFC 2047 encoded words (ISO-8859-1, base64) when it holds a byte above 0x7F.
std::string EncodeHeaderValue(std::string_view value);
// The address an SMTP command carries: what stands between '<' and '>', else the whole text, trimmed.
// Empty when that is empty, over 254 characters, or holds a blank, a control character, '<' or '>'.
std::string EnvelopeAddress(std::string_view address);
// One plain address: one '@', no blank or control character, at most 254 characters.
bool IsSingleAddress(std::string_view address);
// LF and CR LF line ends become CR LF.
std::string WithCrlf(std::string_view text);
// The Date header's value for the time, in local time ("Sun, 27 Dec 2026 02:03:11 +0000").
std::string MailDate(std::time_t time);
// A Message-ID unique to this process and moment, in the domain of the sender's address.
std::string MessageId(std::string_view from, std::time_t time);
// The message's headers, each "Name: value" with clean values: From, To, Date, Message-ID, Subject, then
// the further headers.
std::vector<std::string> MailHeaders(const Mail& mail, std::time_t time);

}  // namespace ravelle
