// SMTP.cfg, the mail settings of a notification profile: lines "Key = value", '#' comments, keys without
// regard to case. The reader is given outside bytes (the applet and administrators write the file): it
// takes at most LargestConfig bytes, ignores what it does not know and drops control characters from
// values, so no value can carry a line break into a mail header or an SMTP command. The password is
// never in this file: it lives in PasswordFile, which only its owner may read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravelle {

enum class SmtpSecurity { StartTls, Tls, None };

struct SmtpConfig {
    std::string server;
    // 0 for the security's default: 25, or 465 with tls.
    unsigned port = 0;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::string from;
    std::vector<std::string> to;
    std::string user;
    std::string passwordFile;
    std::string caFile;
    std::string qirlGateway;

    unsigned EffectivePort() const { return port != 0 ? port : security == SmtpSecurity::Tls ? 465 : 25; }
    // Mail is configured when a server, a sender and at least one recipient are set.
    bool IsMailConfigured() const { return !server.empty() && !from.empty() && !to.empty(); }
};

constexpr size_t LargestConfig = 64 * 1024;

// The settings in the text. A Port that is no number from 1 to 65535 and a Security that is none of
// "starttls", "tls" and "none" keep their defaults (STARTTLS is the safe one).
SmtpConfig ParseSmtpConfig(std::string_view text);
// The file's settings; nothing when it is missing, unreadable, no regular file or over LargestConfig.
std::optional<SmtpConfig> ReadSmtpConfig(const std::string& path);
// The settings of the "Main" profile, from the file that the program named (Notify.h); nothing without one.
std::optional<SmtpConfig> ReadMainSmtpConfig();
// The route code that the program named; empty without one.
std::string MainRouteCode();

// The text with the settings put in: the line of each key is replaced where it stands, later lines of
// the same key are dropped, keys not yet in the file are appended, and comments and unknown lines stay.
std::string UpdateSmtpConfig(std::string_view text, const SmtpConfig& config);
// Writes the settings into the file (created when missing, replaced whole so a reader sees the old file or
// the new one, its mode kept). False, with the file unchanged, when a value holds a control character or
// the file cannot be written.
bool WriteSmtpConfig(const std::string& path, const SmtpConfig& config);

// The password kept in the file: its first line. The file must be a regular file of this process's
// user that nobody else may read or write (mode 0600); otherwise nothing, with the reason in *error.
std::optional<std::string> ReadPasswordFile(const std::string& path, std::string* error);
// Writes the password into the file with mode 0600, replacing it whole. False on a control character.
bool WritePasswordFile(const std::string& path, std::string_view password);

}  // namespace ravelle
