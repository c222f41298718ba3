// The tests' mail server: smtp_sink.py run by Debian's python3 on a port of its own on 127.0.0.1, with
// the messages it accepted read back from its directory. No network beyond the loopback.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

struct SinkOptions {
    double delaySeconds = 0;
    // Certificate and key for STARTTLS; without them the server offers no STARTTLS.
    std::string certificate, key;
    // "user:password": the server offers AUTH and takes only this login.
    std::string login;
    // Accepts connections and never answers.
    bool silent = false;
};

struct SinkMessage {
    std::string from;
    std::vector<std::string> to;
    std::string authUser;
    bool tls = false;
    // The bytes received: the headers, a blank line and the body.
    std::string raw;
    // Decoded parts: "body.txt" for the text, attachments under their names.
    std::map<std::string, std::string> parts;

    // Every header line (unfolded) of the message.
    std::vector<std::string> HeaderLines() const;
    // The value of the first header of that name, or "" without one.
    std::string Header(const std::string& name) const;
};

class SmtpSink {
public:
    SmtpSink(const std::string& directory, const SinkOptions& options = {});
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int Port() const { return m_port; }
    // The messages stored so far, once there are at least `count` of them or the time is up.
    std::vector<SinkMessage> WaitFor(size_t count, std::chrono::milliseconds limit) const;

private:
    std::string m_directory;
    pid_t m_child = -1;
    int m_port = 0;
};

// Makes a throwaway self-signed certificate for "localhost" and 127.0.0.1 with openssl.
bool MakeTestCertificate(const std::string& certificate, const std::string& key);
// A port on 127.0.0.1 where nothing listens.
int ClosedPort();
