// SMTP.cfg as an administrator, the applet or anyone with write access may have left it: the settings
// read from it carry no control character, writing them back into the same text and reading that again
// gives the same settings, and no mail header made from them holds a line break.
#include "fuzz/support/Require.h"
#include "port/notify/MailMessage.h"
#include "port/notify/SmtpConfig.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

bool Clean(const std::string& value)
{
    return std::none_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool Same(const ravelle::SmtpConfig& a, const ravelle::SmtpConfig& b)
{
    return a.server == b.server && a.port == b.port && a.security == b.security && a.from == b.from && a.to == b.to &&
           a.user == b.user && a.passwordFile == b.passwordFile && a.caFile == b.caFile &&
           a.qirlGateway == b.qirlGateway;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ravelle::SmtpConfig config = ravelle::ParseSmtpConfig(text);
    for (const std::string* value :
         {&config.server, &config.from, &config.user, &config.passwordFile, &config.caFile, &config.qirlGateway})
        FUZZ_REQUIRE(Clean(*value));
    for (const std::string& to : config.to)
        FUZZ_REQUIRE(Clean(to) && !to.empty() && to.find(',') == std::string::npos);
    FUZZ_REQUIRE(config.port <= 65535);

    FUZZ_REQUIRE(Same(ravelle::ParseSmtpConfig(ravelle::UpdateSmtpConfig(text, config)), config));

    ravelle::Mail mail;
    mail.from = config.from;
    mail.to = config.to;
    mail.subject = std::string(text.substr(0, 200));
    mail.headers = {{"X-Sorvik-Route-Code", config.user}, {"Reply-To", config.qirlGateway}};
    for (const std::string& header : ravelle::MailHeaders(mail, 0))
        FUZZ_REQUIRE(header.find_first_of("\r\n") == std::string::npos);
    const std::string envelope = ravelle::EnvelopeAddress(config.from);
    FUZZ_REQUIRE(envelope.find_first_of("\r\n <>") == std::string::npos);
    return 0;
}
