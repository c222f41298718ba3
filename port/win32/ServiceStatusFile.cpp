// The run directory of a service: its status file, its lock and the frames of its control socket.
#include "port/win32/ServiceRunState.h"

#include "port/win32/SorvikRoot.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

void AppendLe32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendStatus(std::string& out, const SERVICE_STATUS& s)
{
    for (DWORD value : {s.dwServiceType,
                        s.dwCurrentState,
                        s.dwControlsAccepted,
                        s.dwWin32ExitCode,
                        s.dwServiceSpecificExitCode,
                        s.dwCheckPoint,
                        s.dwWaitHint})
        AppendLe32(out, value);
}

// Seven words from `offset`; the caller has checked that they are there.
std::optional<SERVICE_STATUS> LoadStatus(bytes::Span data, std::size_t offset)
{
    std::array<DWORD, 7> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto word = bytes::Le32(data, offset + 4 * i);
        if (!word)
            return std::nullopt;
        v[i] = *word;
    }
    if (v[1] < SERVICE_STOPPED || v[1] > SERVICE_PAUSED)
        return std::nullopt;
    return SERVICE_STATUS{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace

bool IsValidServiceName(const std::string& name)
{
    if (name.empty() || name.size() > 256 || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string ServiceRunDirectory(const std::string& name)
{
    return SorvikRootDir() + "/run/scm/" + name;
}

std::string EncodeServiceStatus(const ServiceStatusRecord& record)
{
    std::string out;
    AppendStatus(out, record.status);
    AppendLe32(out, record.pid);
    return out;
}

std::optional<ServiceStatusRecord> DecodeServiceStatus(std::span<const std::uint8_t> data)
{
    if (data.size() != ServiceStatusFileSize)
        return std::nullopt;
    const auto status = LoadStatus(data, 0);
    const auto pid = bytes::Le32(data, 28);
    if (!status || !pid)
        return std::nullopt;
    return ServiceStatusRecord{*status, *pid};
}

std::string EncodeControlRequest(DWORD control)
{
    std::string out;
    AppendLe32(out, control);
    return out;
}

std::optional<DWORD> DecodeControlRequest(std::span<const std::uint8_t> data)
{
    if (data.size() != ServiceControlRequestSize)
        return std::nullopt;
    return bytes::Le32(data, 0);
}

std::string EncodeControlReply(const ServiceControlReply& reply)
{
    std::string out;
    AppendLe32(out, reply.result);
    AppendStatus(out, reply.status);
    return out;
}

std::optional<ServiceControlReply> DecodeControlReply(std::span<const std::uint8_t> data)
{
    if (data.size() != ServiceControlReplySize)
        return std::nullopt;
    const auto result = bytes::Le32(data, 0);
    const auto status = LoadStatus(data, 4);
    if (!result || !status)
        return std::nullopt;
    return ServiceControlReply{*result, *status};
}

bool WriteServiceStatusFile(const std::string& directory, const ServiceStatusRecord& record)
{
    const std::string path = directory + "/status";
    const std::string temporary = directory + "/.status.new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    const std::string image = EncodeServiceStatus(record);
    const bool written = write(fd, image.data(), image.size()) == static_cast<ssize_t>(image.size());
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<ServiceStatusRecord> ReadServiceStatusFile(const std::string& directory)
{
    const int fd = open((directory + "/status").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    // One byte more than a record, so that a longer file is seen and refused.
    std::array<std::uint8_t, ServiceStatusFileSize + 1> buffer{};
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    close(fd);
    if (got < 0)
        return std::nullopt;
    return DecodeServiceStatus(std::span(buffer.data(), static_cast<std::size_t>(got)));
}

bool ControlSocketAddress(const std::string& directory, sockaddr_un& address)
{
    const std::string path = directory + "/control";
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool IsServiceLockHeld(const std::string& directory)
{
    const int fd = open((directory + "/lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}
