/*
 * Runs the mail server script as a child process and reads back what it stored. The constructor
 * returns once the server has printed its port or closed its output, and the destructor kills it.
 * After that the two sides meet only in the directory: WaitFor polls it for .meta files and turns
 * each into a SinkMessage together with the .eml file and .parts directory of the same base name.
 * Two helpers make a certificate and find a port that refuses connections.
 */
#include "tests/support/smtp/SmtpSink.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SinkMessage ReadMessage(const fs::path& meta)
{
    SinkMessage message;
    std::istringstream lines(ReadAll(meta));
    for (std::string line; std::getline(lines, line);) {
        // The key ends at the first space and the rest is the value, spaces included. A line
        // without a space is all key with an empty value. Each "to" line adds one recipient, while
        // a repeated "from" or "auth" replaces the earlier one.
        const std::string key = line.substr(0, line.find(' '));
        const std::string value = line.size() > key.size() ? line.substr(key.size() + 1) : "";
        if (key == "from")
            message.from = value;
        else if (key == "to")
            message.to.push_back(value);
        else if (key == "auth")
            message.authUser = value;
        else if (key == "tls")
            message.tls = value == "1";
    }
    fs::path base = meta;
    base.replace_extension();
    message.raw = ReadAll(base.string() + ".eml");
    // With the error code, a message that has no .parts directory gets an empty map instead of an
    // exception.
    std::error_code error;
    for (const auto& part : fs::directory_iterator(base.string() + ".parts", error))
        message.parts[part.path().filename().string()] = ReadAll(part.path());
    return message;
}

}  // namespace

std::vector<std::string> SinkMessage::HeaderLines() const
{
    std::string head = raw.substr(0, raw.find("\r\n\r\n"));
    std::vector<std::string> lines;
    size_t at = 0;
    // Without a line end left, find gives npos and min turns it into the end of the text, so the
    // last line is taken too and the step of 2 then ends the loop. A continuation keeps its
    // leading blank: "Subject: a" followed by " b" becomes "Subject: a b".
    while (at <= head.size()) {
        const size_t end = std::min(head.find("\r\n", at), head.size());
        const std::string line = head.substr(at, end - at);
        if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
            lines.back() += line;
        else
            lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

std::string SinkMessage::Header(const std::string& name) const
{
    // Comparing the colon as well keeps "To" from matching a longer name that begins with it. The
    // comparison is case-sensitive.
    for (const std::string& line : HeaderLines())
        if (line.size() > name.size() && line.compare(0, name.size() + 1, name + ":") == 0)
            return line.substr(line.find_first_not_of(' ', name.size() + 1));
    return {};
}

SmtpSink::SmtpSink(const std::string& directory, const SinkOptions& options) : m_directory(directory)
{
    fs::create_directories(directory);
    std::vector<std::string> arguments = {"/usr/bin/python3", SMTP_SINK, directory};
    if (options.delaySeconds > 0)
        arguments.insert(arguments.end(), {"--delay", std::to_string(options.delaySeconds)});
    if (!options.certificate.empty())
        arguments.insert(arguments.end(), {"--tls", options.certificate, options.key});
    if (!options.login.empty())
        arguments.insert(arguments.end(), {"--auth", options.login});
    if (options.silent)
        arguments.push_back("--silent");
    int out[2];
    if (pipe(out) != 0)
        return;
    m_child = fork();
    if (m_child == 0) {
        // Standard output becomes the pipe before both original ends are closed. The copies that
        // dup2 makes stay open across execv, while the log's own descriptor closes there.
        dup2(out[1], 1);
        // The server's own complaints (a client that refused its certificate) go to its log.
        const int log = open((directory + "/sink.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (log >= 0)
            dup2(log, 2);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves without running the parent's exit handlers
        // or flushing its copied buffers.
        _exit(127);
    }
    // While the parent held this end, a server that died before printing its port would leave
    // fgets waiting forever. Now it sees the end of the output and the port stays 0, as it does
    // when fork fails.
    close(out[1]);
    FILE* reader = fdopen(out[0], "r");
    char line[128];
    if (reader != nullptr && std::fgets(line, sizeof line, reader) != nullptr)
        std::sscanf(line, "PORT %d", &m_port);
    if (reader != nullptr)
        std::fclose(reader);
}

SmtpSink::~SmtpSink()
{
    // After a failed pipe or fork this is still -1, and kill with -1 would signal every process
    // this user may signal. The waitpid keeps the killed server from staying behind as a zombie.
    if (m_child > 0) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
}

std::vector<SinkMessage> SmtpSink::WaitFor(size_t count, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::vector<fs::path> metas;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_directory, error))
            if (entry.path().extension() == ".meta")
                metas.push_back(entry.path());
        // The directory is scanned at least once, even with a limit of zero, and a timeout returns
        // the messages found so far. A .meta file stands for a finished message, so its .eml and
        // .parts must be in place before it appears. Messages come in the order of their paths as
        // text, where "10.meta" sorts before "2.meta".
        if (metas.size() >= count || std::chrono::steady_clock::now() >= deadline) {
            std::sort(metas.begin(), metas.end());
            std::vector<SinkMessage> messages;
            for (const fs::path& meta : metas)
                messages.push_back(ReadMessage(meta));
            return messages;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool MakeTestCertificate(const std::string& certificate, const std::string& key)
{
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
        key + "' -out '" + certificate + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

int ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    // Port 0 in the zeroed address lets the kernel pick a free one, which getsockname then
    // reports. The socket never listens, and a failure returns 0.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}
