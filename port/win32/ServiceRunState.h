// What a running service and the manager share on disk: the run directory of a service, its status file
// and the frames of its control socket. The readers take outside bytes and check them whole.
#pragma once

#include "port/win32/Services.h"

#include <sys/un.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Whether a service name can name a key and a directory: not empty, at most 256 characters, no path
// separator, no control character, not "." or "..".
bool IsValidServiceName(const std::string& name);
// $SORVIK_ROOT/run/scm/NAME
std::string ServiceRunDirectory(const std::string& name);

struct ServiceStatusRecord {
    SERVICE_STATUS status{};
    std::uint32_t pid = 0;
};

// The status file: the seven status values, then the pid, each a little-endian u32.
constexpr std::size_t ServiceStatusFileSize = 32;
std::string EncodeServiceStatus(const ServiceStatusRecord& record);
// Nothing unless the bytes are exactly one record with a known state.
std::optional<ServiceStatusRecord> DecodeServiceStatus(std::span<const std::uint8_t> bytes);

// A control request is one u32 code; a reply is the u32 result, then the status as in the status file.
constexpr std::size_t ServiceControlRequestSize = 4;
constexpr std::size_t ServiceControlReplySize = 32;
std::string EncodeControlRequest(DWORD control);
std::optional<DWORD> DecodeControlRequest(std::span<const std::uint8_t> bytes);
struct ServiceControlReply {
    DWORD result = 0;
    SERVICE_STATUS status{};
};
std::string EncodeControlReply(const ServiceControlReply& reply);
std::optional<ServiceControlReply> DecodeControlReply(std::span<const std::uint8_t> bytes);

// Replaces the status file atomically (a temporary file beside it, then rename); false on failure.
bool WriteServiceStatusFile(const std::string& directory, const ServiceStatusRecord& record);
std::optional<ServiceStatusRecord> ReadServiceStatusFile(const std::string& directory);
// The address of the control socket in a run directory; false when the path does not fit one.
bool ControlSocketAddress(const std::string& directory, sockaddr_un& address);
// Whether a process holds the service's lock; false when there is no lock file.
bool IsServiceLockHeld(const std::string& directory);

// What an SC_HANDLE stands for: the manager, one service, or a service's own status.
struct ScHandleObject {
    enum class Kind { Manager, Service, Status };
    Kind kind;
    std::string name;
    DWORD access = 0;
};

// Whom the service answers on its control socket: root, its own account and members of "sorvik".
bool IsTrustedControlClient(int fd);
// Whether the handle came from OpenSCManager, OpenService or CreateService and is not yet closed.
bool IsLiveScHandle(SC_HANDLE handle);
