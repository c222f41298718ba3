/*
 * Turns the text of the mail settings into an SmtpConfig and back, and does the file work around
 * it. Reading passes a size-limited read and then goes line by line through SplitLine and
 * SetValue. Writing takes the old text, lets UpdateSmtpConfig put in the values from ValueText,
 * and replaces the file through a temporary one. The password file is handled apart, with checks
 * on its owner and mode before its content is used. No state is kept between calls.
 */
#include "port/notify/SmtpConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace ravelle {

namespace {

// UpdateSmtpConfig appends missing keys in this order and writes them in this spelling. A new key
// needs a branch in SetValue and one in ValueText, whose last return hands out qirlGateway for a
// name it does not test.
constexpr const char* Keys[] = {
    "Server", "Port", "Security", "From", "To", "User", "PasswordFile", "CAFile", "QirlGateway"};

bool SameKey(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Bytes from 0x80 up are kept: the cast stops them from counting as negative and so as below 0x20.
// Tabs inside a value are dropped too.
std::string WithoutControls(std::string_view text)
{
    std::string clean;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean += c;
    return clean;
}

bool HasControl(std::string_view text)
{
    return std::any_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A key line: "Key = value" with the key and the value trimmed. Comments and other lines give false.
bool SplitLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    line = Trim(line);
    if (line.empty() || line.front() == '#')
        return false;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return !key.empty();
}

// An unknown key changes nothing. A later call overwrites the field, so the last line of a
// repeated key wins.
void SetValue(SmtpConfig& config, std::string_view key, const std::string& value)
{
    if (SameKey(key, "Server")) {
        config.server = value;
    } else if (SameKey(key, "Port")) {
        unsigned port = 0;
        // The whole value must be a number: "587" gives 587, while "587x" stops before the end and
        // "70000" is out of range, so both give 0 and EffectivePort picks the default.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
        config.port =
            error == std::errc() && end == value.data() + value.size() && port >= 1 && port <= 65535 ? port : 0;
    } else if (SameKey(key, "Security")) {
        // A misspelt value ends up as StartTls, so a typing error cannot turn encryption off.
        config.security = SameKey(value, "tls")    ? SmtpSecurity::Tls
                          : SameKey(value, "none") ? SmtpSecurity::None
                                                   : SmtpSecurity::StartTls;
    } else if (SameKey(key, "From")) {
        config.from = value;
    } else if (SameKey(key, "To")) {
        // The list is replaced, not extended. For "a, ,b" the pieces are a, a blank one that is
        // skipped, and b, which gives two recipients.
        config.to.clear();
        std::string_view rest = value;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view one = Trim(rest.substr(0, comma));
            if (!one.empty())
                config.to.emplace_back(one);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    } else if (SameKey(key, "User")) {
        config.user = value;
    } else if (SameKey(key, "PasswordFile")) {
        config.passwordFile = value;
    } else if (SameKey(key, "CAFile")) {
        config.caFile = value;
    } else if (SameKey(key, "QirlGateway")) {
        config.qirlGateway = value;
    }
}

// The value of a key as the file writes it; empty for a key that is not set.
std::string ValueText(const SmtpConfig& config, std::string_view key)
{
    if (SameKey(key, "Server"))
        return config.server;
    if (SameKey(key, "Port"))
        return config.port != 0 ? std::to_string(config.port) : std::string();
    if (SameKey(key, "Security"))
        return config.security == SmtpSecurity::Tls    ? "tls"
               : config.security == SmtpSecurity::None ? "none"
                                                       : "starttls";
    if (SameKey(key, "From"))
        return config.from;
    if (SameKey(key, "To")) {
        std::string joined;
        for (const std::string& one : config.to)
            joined += (joined.empty() ? "" : ", ") + one;
        return joined;
    }
    if (SameKey(key, "User"))
        return config.user;
    if (SameKey(key, "PasswordFile"))
        return config.passwordFile;
    if (SameKey(key, "CAFile"))
        return config.caFile;
    return config.qirlGateway;
}

// WriteSmtpConfig asks this first. A line break in a value would start a new line in the file, and
// a comma within one recipient would be read back as two recipients.
bool ValuesAreClean(const SmtpConfig& config)
{
    for (const char* key : Keys)
        if (HasControl(ValueText(config, key)))
            return false;
    return std::none_of(
        config.to.begin(), config.to.end(), [](const std::string& one) { return one.find(',') != std::string::npos; });
}

std::optional<std::string> ReadSmall(int fd, size_t limit)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The limit is tested before appending, so the text cannot grow past it. A file of exactly
        // limit bytes is accepted; one byte more gives nothing instead of a cut text.
        if (got < 0 || text.size() + static_cast<size_t>(got) > limit)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<size_t>(got));
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// Replaces the file whole through a temporary file beside it, so no reader sees half a file.
bool ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode)
{
    const std::string temporary = path + ".new";
    // A temporary file left by an interrupted run would make O_EXCL fail below.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The file starts at 0600 and gets its mode through fchmod, which the umask does not narrow.
    // fsync comes before the rename so that the name does not move to data that has not reached
    // the disk.
    const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string Directory(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

SmtpConfig ParseSmtpConfig(std::string_view text)
{
    SmtpConfig config;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view key, value;
        // Trimming comes again after the controls are gone, because removing one can lay bare a
        // blank at either end.
        if (SplitLine(text.substr(0, end), key, value))
            SetValue(config, key, std::string(Trim(WithoutControls(value))));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return config;
}

std::optional<SmtpConfig> ReadSmtpConfig(const std::string& path)
{
    // O_NONBLOCK keeps open from waiting on a FIFO, which the S_ISREG test then turns away.
    // O_NOFOLLOW refuses a symbolic link as the last part of the path.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        text = ReadSmall(fd, LargestConfig);
    close(fd);
    if (!text)
        return std::nullopt;
    SmtpConfig config = ParseSmtpConfig(*text);
    // Files named without a directory lie beside SMTP.cfg.
    for (std::string* file : {&config.passwordFile, &config.caFile})
        if (!file->empty() && file->front() != '/')
            *file = Directory(path) + "/" + *file;
    return config;
}

// A known key whose new value is empty loses its line. With "port = 25" in the text and port 587
// in config, the line becomes "Port = 587", in the spelling of the table.
std::string UpdateSmtpConfig(std::string_view text, const SmtpConfig& config)
{
    std::string updated;
    std::vector<std::string_view> written;
    auto wasWritten = [&](std::string_view key) {
        return std::any_of(written.begin(), written.end(), [&](std::string_view one) { return SameKey(one, key); });
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view key, value;
        const char* const* known = std::find_if(std::begin(Keys), std::end(Keys), [&](const char* one) {
            return SplitLine(line, key, value) && SameKey(key, one);
        });
        // A comment, a line without '=' or an unknown key matches no entry and is copied as it is,
        // ending in a line break even if the last line had none.
        if (known == std::end(Keys)) {
            updated.append(line) += '\n';
            continue;
        }
        if (wasWritten(*known))
            continue;
        written.emplace_back(*known);
        if (const std::string value = ValueText(config, *known); !value.empty())
            updated += std::string(*known) + " = " + value + "\n";
    }
    for (const char* key : Keys)
        if (!wasWritten(key))
            if (const std::string value = ValueText(config, key); !value.empty())
                updated += std::string(key) + " = " + value + "\n";
    return updated;
}

bool WriteSmtpConfig(const std::string& path, const SmtpConfig& config)
{
    if (!ValuesAreClean(config))
        return false;
    std::string old;
    mode_t mode = 0660;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat info {};
        std::optional<std::string> text;
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            text = ReadSmall(fd, LargestConfig);
            mode = info.st_mode & 07777;
        }
        close(fd);
        // An existing file that is too large or not a regular file is left alone, since going on
        // with an empty text would lose its comments and unknown lines.
        if (!text)
            return false;
        old = std::move(*text);
    } else if (errno != ENOENT) {
        return false;
    }
    return ReplaceFile(path, UpdateSmtpConfig(old, config), mode);
}

std::optional<std::string> ReadPasswordFile(const std::string& path, std::string* error)
{
    auto refuse = [&](const char* why) -> std::optional<std::string> {
        if (error != nullptr)
            *error = "password file " + path + " " + why;
        return std::nullopt;
    };
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return refuse("cannot be opened");
    struct stat info {};
    std::optional<std::string> text;
    const char* why = nullptr;
    // The tests run on the open descriptor, so they hold for the very file that is read. Mode 0640
    // leaves 040 under the mask and is refused; 0400 leaves 0 and passes.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        why = "is no regular file";
    else if (info.st_uid != geteuid())
        why = "is not owned by this account";
    else if ((info.st_mode & 077) != 0)
        why = "is not mode 0600";
    else if (!(text = ReadSmall(fd, 4096)))
        why = "cannot be read";
    close(fd);
    if (why != nullptr)
        return refuse(why);
    // Without a line break find gives npos and the whole text is taken. Blanks are kept, and an
    // empty file gives an empty password, not a failure.
    std::string password = text->substr(0, text->find('\n'));
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

// A line break in the password is refused because ReadPasswordFile would stop at it.
bool WritePasswordFile(const std::string& path, std::string_view password)
{
    return !HasControl(password) && ReplaceFile(path, std::string(password) + "\n", 0600);
}

}  // namespace ravelle
