/*
 * Sends one mail, or probes a server, through a libcurl easy handle that lives for one call. Both
 * paths go through OpenSession, which checks the settings and puts server, encryption and time
 * limits on the handle. SendMail then adds envelope, headers and MIME parts, while ProbeServer
 * asks for no more than a NOOP. Errors travel as text, with an empty string for success. The state
 * shared between calls is the one-time start of libcurl.
 */
#include "port/notify/SmtpTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

namespace ravelle {

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
template <typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// curl_global_init is not thread-safe in every libcurl, so call_once lets one thread finish it
// before a handle is made.
CURL* NewHandle()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

// The name is pasted into a URL, so characters that could change its meaning, such as '/', '@' or
// a bare ':', are refused. "[::1]" passes by the bracket branch; a name with a port behind it does
// not pass.
bool IsHostName(const std::string& server)
{
    if (server.size() > 2 && server.front() == '[' && server.back() == ']')
        return std::all_of(server.begin() + 1, server.end() - 1, [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    return !server.empty() && server.size() <= 253 && std::all_of(server.begin(), server.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// A curl_slist of "<address>" entries, or null when an address is not one.
CurlPtr<curl_slist> Recipients(const std::vector<std::string>& to, std::string& error)
{
    CurlPtr<curl_slist> list;
    for (const std::string& one : to) {
        const std::string address = EnvelopeAddress(one);
        if (address.empty()) {
            error = "the recipient \"" + CleanHeaderValue(one) + "\" is no mail address";
            return nullptr;
        }
        curl_slist* appended = curl_slist_append(list.get(), ("<" + address + ">").c_str());
        if (appended == nullptr) {
            error = "out of memory";
            return nullptr;
        }
        // curl_slist_append returns the head, which is the same pointer once the list has an
        // entry. reset alone would free that list and keep a dangling pointer, so ownership is let
        // go first, and only after the append has succeeded.
        list.release();
        list.reset(appended);
    }
    if (!list)
        error = "no recipient is set";
    return list;
}

// A handle set up for the server of the settings: URL, TLS, certificates, credentials and time limits.
// Null with the reason in error when the settings refuse it.
struct Session {
    ~Session() { explicit_bzero(password.data(), password.size()); }
    CurlPtr<CURL> curl;
    std::string password;
    // libcurl keeps a pointer to this buffer, so the Session must stay where it is as long as the
    // handle is used.
    char errors[CURL_ERROR_SIZE] = {};
};

bool OpenSession(
    Session& session, const SmtpConfig& config, long connectMs, long totalMs, bool authenticate, std::string& error)
{
    if (!IsHostName(config.server)) {
        error = "the server \"" + CleanHeaderValue(config.server) + "\" is no host name";
        return false;
    }
    session.curl.reset(NewHandle());
    CURL* curl = session.curl.get();
    if (curl == nullptr) {
        error = "libcurl could not be initialised";
        return false;
    }
    const bool implicitTls = config.security == SmtpSecurity::Tls;
    // With Port unset, Tls gives the smtps scheme with port 465, and StartTls gives smtp with port
    // 25.
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + config.server + ":" +
                            std::to_string(config.EffectivePort());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Without this libcurl may use signals for its timeouts, which does not go with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, session.errors);
    // Connecting gets no more time than the whole call: a connect limit of 15000 with a total of
    // 5000 becomes 5000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(connectMs, totalMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
    // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, where a mere try
    // would go on in plain text.
    curl_easy_setopt(
        curl,
        CURLOPT_USE_SSL,
        config.security == SmtpSecurity::None ? static_cast<long>(CURLUSESSL_NONE) : static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!config.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, config.caFile.c_str());
    if (!authenticate || config.user.empty())
        return true;
    // Tested before the password file is opened, so the password is not even read when the
    // connection is refused.
    if (config.security == SmtpSecurity::None && !IsLoopbackServer(config.server)) {
        error = "AUTH is refused on an unencrypted connection to " + config.server;
        return false;
    }
    if (config.passwordFile.empty()) {
        error = "User is set but no PasswordFile";
        return false;
    }
    std::optional<std::string> password = ReadPasswordFile(config.passwordFile, &error);
    if (!password)
        return false;
    session.password = std::move(*password);
    curl_easy_setopt(curl, CURLOPT_USERNAME, config.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, session.password.c_str());
    return true;
}

std::string Outcome(const Session& session, CURLcode result)
{
    if (result == CURLE_OK)
        return {};
    // The buffer can stay empty on a failure; libcurl's general text for the code then takes its
    // place.
    const std::string detail = session.errors[0] != '\0' ? session.errors : curl_easy_strerror(result);
    return CleanHeaderValue(detail);
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsLoopbackServer(const std::string& server)
{
    if (server == "localhost" || server == "[::1]" || server == "::1")
        return true;
    in_addr address{};
    // The first number of the address decides: 0x7F050001 in host order, shifted right by 24, is
    // 0x7F, which is 127, whatever the other three numbers are. Text that is no dotted IPv4
    // address fails inet_pton.
    return inet_pton(AF_INET, server.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string SendMail(const SmtpConfig& config, const Mail& mail, const MailTimeouts& timeouts)
{
    std::string error;
    const std::string from = EnvelopeAddress(mail.from);
    if (from.empty())
        return "the sender \"" + CleanHeaderValue(mail.from) + "\" is no mail address";
    // Declared before the session because libcurl does not copy the list: it has to last until the
    // transfer is over, and here it also outlives the handle.
    CurlPtr<curl_slist> recipients = Recipients(mail.to, error);
    if (!recipients)
        return error;
    Session session;
    if (!OpenSession(session, config, timeouts.connectMs, timeouts.totalMs, true, error))
        return error;
    CURL* curl = session.curl.get();
    const std::string envelopeFrom = "<" + from + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, envelopeFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());

    CurlPtr<curl_slist> headers;
    for (const std::string& header : MailHeaders(mail, std::time(nullptr))) {
        curl_slist* appended = curl_slist_append(headers.get(), header.c_str());
        if (appended == nullptr)
            return "out of memory";
        headers.release();
        headers.reset(appended);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

    CurlPtr<curl_mime> mime(curl_mime_init(curl));
    const std::string body = WithCrlf(mail.text);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=ISO-8859-1");
    curl_mime_encoder(text, "quoted-printable");
    for (const std::string& path : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        // The path is checked here, but the content is read during the transfer, so the file must
        // stay in place until then. The error gives the base name alone, without the directory.
        if (curl_mime_filedata(part, path.c_str()) != CURLE_OK)
            return "the attachment " + BaseName(path) + " cannot be read";
        curl_mime_filename(part, BaseName(path).c_str());
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    return Outcome(session, curl_easy_perform(curl));
}

std::string ProbeServer(const SmtpConfig& config, long timeoutMs)
{
    std::string error;
    Session session;
    // Passing false leaves out the credentials, so an empty answer tells nothing about User or
    // PasswordFile.
    if (!OpenSession(session, config, timeoutMs, timeoutMs, false, error))
        return error;
    curl_easy_setopt(session.curl.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(session.curl.get(), CURLOPT_NOBODY, 1L);
    return Outcome(session, curl_easy_perform(session.curl.get()));
}

}  // namespace ravelle
