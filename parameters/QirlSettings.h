// QIRL.cfg and CustInfo.txt of a notification profile, both guarded by one shared lock named after the
// full path of QIRL.cfg. QIRL.cfg holds, big-endian and without terminators: the format version (4 bytes),
// the route code's length and bytes, the acknowledgement mail address's length and bytes. A sound file is
// never shortened: bytes beyond the end of a shorter content stay and are not read. A damaged one (a
// length that runs past the end) fails the getters of what it cannot hold, and a setter replaces it whole,
// with the default route code or address besides its own text.
#pragma once

#include "common/WorldSecurityAttributes.h"
#include "parameters/SettingsStore.h"
#include "port/win32/WinTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fennick {

// The fields of a QIRL.cfg image; nothing when a length runs past the end of the image.
struct QirlFields {
    size_t routeCodeAt;
    size_t routeCodeLength;
    size_t ackMailAt;
    size_t ackMailLength;
};
std::optional<QirlFields> ParseQirl(ImageView image);
// Where the route code's length lies and how long the code is; nothing when it runs past the end.
std::optional<QirlFields> ParseQirlRouteCode(ImageView image);

class CQirlSettings {
public:
    static constexpr size_t LongestText = 0xFFFF;

    explicit CQirlSettings(const std::string& profileDirectory);
    CQirlSettings(const CQirlSettings&) = delete;
    CQirlSettings& operator=(const CQirlSettings&) = delete;

    bool IsUsable() const { return m_usable; }

    std::optional<std::string> GetRouteCode() const;
    bool SetRouteCode(const char* code);
    std::optional<std::string> GetAckMail() const;
    bool SetAckMail(const char* address);
    std::optional<WORD> GetAckMailLength() const;
    // Why QIRL.cfg is damaged, or nothing when it is sound or cannot be read.
    std::optional<std::string> Damage() const;
    const std::string& QirlPath() const { return m_qirlPath; }
    DWORD CustInfoSize() const;
    bool GetCustInfo(char* buffer, DWORD size) const;
    bool SetCustInfo(const char* text);

private:
    // The QIRL.cfg image under the read lock.
    std::optional<Image> ReadQirl() const;
    // The new content of QIRL.cfg made of the old image and a setter's text; nothing leaves the file as it is.
    using Change = std::function<std::optional<Image>(const Image& old, std::string_view text)>;
    // Under the write lock, for a text the setters accept.
    bool ChangeQirl(const char* text, const Change& change);

    const std::string m_qirlPath;
    const std::string m_custInfoPath;
    bool m_usable = false;
    CWorldSecurityAttributes m_security;
};

}  // namespace fennick
