/*
 * Reads and changes a profile's QIRL.cfg, a four-byte version followed by two texts with 16-bit
 * big-endian lengths, and its plain CustInfo.txt. The QIRL.cfg getters copy the whole file under a
 * read lock and parse the copy; its two setters share ChangeQirl, which reads, rebuilds and
 * replaces the file under one write lock. The lock of QIRL.cfg guards CustInfo.txt as well, so
 * both files must be reached through it. The constructor creates missing files and decides once
 * whether the object is usable; if not, the methods fail without reading or writing either file.
 */
#include "parameters/QirlSettings.h"

#include "common/SharedLock.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace fennick {

namespace {

constexpr size_t RouteCodeLengthAt = 4;
constexpr std::string_view DefaultRouteCode = "QIRL";

// The customer profile template; lines end with a line feed alone.
constexpr std::string_view CustInfoTemplate =
    "Access Number: \n"
    "\n"
    "Customer: \n"
    "Address : \n"
    "\n"
    "System Type: \n"
    "Serial Number: \n"
    "Primary Contact: \n"
    "Secondary Contact: \n"
    "Phone Number: \n"
    "Contract Coverage: \n"
    "Account Rep: \n"
    "Support Number: \n"
    "\n"
    "Special Instructions:\n"
    "\n"
    "\n";

ImageView ViewOf(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The length field has 16 bits, so the text must already be bounded: setter texts pass SetterText,
// and a kept address comes out of a field of the same width.
void PutText(Image& image, std::string_view text)
{
    PutBe16(image, static_cast<unsigned>(text.size()));
    image.insert(image.end(), text.begin(), text.end());
}

// One NUL byte: reads as an empty address.
constexpr std::string_view DefaultAckMail{"", 1};

// A whole QIRL.cfg of the version, the route code and the address.
Image WholeQirl(std::string_view code, std::string_view address)
{
    Image image;
    PutBe32(image, 0x00010000);
    PutText(image, code);
    PutText(image, address);
    return image;
}

Image QirlDefaults()
{
    return WholeQirl(DefaultRouteCode, DefaultAckMail);
}

// The new content followed by what the old file held beyond its end.
Image WithOldTail(Image content, const Image& old)
{
    // Keeps the file from shrinking. The default file has 4 + 2 + 4 + 2 + 1 = 13 bytes; changing
    // its route code to AB builds 11, and old bytes 11 and 12 are appended. The parsers ignore
    // what follows the address.
    if (old.size() > content.size())
        content.insert(content.end(), old.begin() + static_cast<std::ptrdiff_t>(content.size()), old.end());
    return content;
}

std::optional<std::string_view> SetterText(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    // Looks one byte past the limit at most, so an overlong text is detected without walking to
    // its end.
    const size_t length = strnlen(text, CQirlSettings::LongestText + 1);
    if (length > CQirlSettings::LongestText)
        return std::nullopt;
    return std::string_view(text, length);
}

// Does no bounds check; the offset and length must come from a parse of the same image.
std::string TextAt(const Image& image, size_t at, size_t length)
{
    return std::string(reinterpret_cast<const char*>(image.data()) + at, length);
}

}  // namespace

std::optional<QirlFields> ParseQirlRouteCode(ImageView image)
{
    const std::optional<WORD> routeLength = bytes::Be16(image, RouteCodeLengthAt);
    if (!routeLength || !bytes::Fits(image.size(), RouteCodeLengthAt + 2, *routeLength))
        return std::nullopt;
    const size_t routeAt = RouteCodeLengthAt + 2;
    // In the default file the code is at 6 with length 4, so the address starts at 6 + 4 + 2 = 12,
    // behind its length field at 10. That position is computed, not checked: it may lie beyond the
    // image until ParseQirl has run.
    return QirlFields{routeAt, *routeLength, routeAt + *routeLength + 2, 0};
}

std::optional<QirlFields> ParseQirl(ImageView image)
{
    std::optional<QirlFields> fields = ParseQirlRouteCode(image);
    if (!fields)
        return std::nullopt;
    const std::optional<WORD> ackLength = bytes::Be16(image, fields->ackMailAt - 2);
    if (!ackLength || !bytes::Fits(image.size(), fields->ackMailAt, *ackLength))
        return std::nullopt;
    fields->ackMailLength = *ackLength;
    return fields;
}

CQirlSettings::CQirlSettings(const std::string& profileDirectory)
    : m_qirlPath(profileDirectory + "/QIRL.cfg"), m_custInfoPath(profileDirectory + "/CustInfo.txt")
{
    CSharedLock lock(m_qirlPath.c_str());
    if (!lock.IsOpen() || !m_security.IsValid())
        return;
    CreateImage(m_qirlPath, QirlDefaults(), m_security);
    CreateImage(m_custInfoPath, ViewOf(CustInfoTemplate), m_security);
    // The results of the two creations are not looked at, since files that exist already are no
    // failure; this test decides instead.
    m_usable = IsUsableFile(m_qirlPath) && IsUsableFile(m_custInfoPath);
}

std::optional<Image> CQirlSettings::ReadQirl() const
{
    CSharedLock lock(m_qirlPath.c_str());
    Image image;
    // The lock is released on return, while the image is a private copy, so callers parse it
    // without holding up a writer.
    if (!m_usable || !lock.LockRead(LockWaitMilliseconds) || !ReadImage(m_qirlPath, image))
        return std::nullopt;
    return image;
}

std::optional<std::string> CQirlSettings::GetRouteCode() const
{
    const std::optional<Image> image = ReadQirl();
    const std::optional<QirlFields> fields = image ? ParseQirlRouteCode(*image) : std::nullopt;
    if (!fields)
        return std::nullopt;
    return TextAt(*image, fields->routeCodeAt, fields->routeCodeLength);
}

std::optional<std::string> CQirlSettings::GetAckMail() const
{
    const std::optional<Image> image = ReadQirl();
    const std::optional<QirlFields> fields = image ? ParseQirl(*image) : std::nullopt;
    if (!fields)
        return std::nullopt;
    return TextAt(*image, fields->ackMailAt, fields->ackMailLength);
}

std::optional<WORD> CQirlSettings::GetAckMailLength() const
{
    const std::optional<Image> image = ReadQirl();
    const std::optional<QirlFields> fields = image ? ParseQirl(*image) : std::nullopt;
    if (!fields)
        return std::nullopt;
    return static_cast<WORD>(fields->ackMailLength);
}

bool CQirlSettings::ChangeQirl(const char* text, const Change& change)
{
    const std::optional<std::string_view> value = SetterText(text);
    if (!value || !m_usable)
        return false;
    CSharedLock lock(m_qirlPath.c_str());
    Image old;
    if (!lock.LockWrite(LockWaitMilliseconds) || !ReadImage(m_qirlPath, old))
        return false;
    std::optional<Image> content = change(old, *value);
    if (!content)
        return false;
    // Only a file that parses whole keeps its tail; the leftover of a damaged one is dropped.
    if (ParseQirl(old))
        *content = WithOldTail(std::move(*content), old);
    return ReplaceImage(m_qirlPath, *content, m_security, true);
}

std::optional<std::string> CQirlSettings::Damage() const
{
    const std::optional<Image> image = ReadQirl();
    // A file that cannot be read, or a lock not obtained in time, gives nothing here just like a
    // sound file; only bytes that were read can be called damaged.
    if (!image || ParseQirl(*image))
        return std::nullopt;
    if (!ParseQirlRouteCode(*image))
        return std::to_string(image->size()) + " bytes; its route code runs past its end";
    return std::to_string(image->size()) + " bytes; its acknowledgement address runs past its end";
}

// One read-modify-write under the write lock, so that the address always follows the new route code.
bool CQirlSettings::SetRouteCode(const char* code)
{
    return ChangeQirl(code, [](const Image& old, std::string_view text) -> std::optional<Image> {
        const std::optional<QirlFields> fields = ParseQirl(old);
        if (!fields) {
            // No address to keep: a whole new file with the default one.
            return WholeQirl(text, DefaultAckMail);
        }
        Image content(old.begin(), old.begin() + RouteCodeLengthAt);
        PutText(content, text);
        PutText(content, TextAt(old, fields->ackMailAt, fields->ackMailLength));
        return content;
    });
}

bool CQirlSettings::SetAckMail(const char* address)
{
    return ChangeQirl(address, [](const Image& old, std::string_view text) -> std::optional<Image> {
        const std::optional<QirlFields> fields = ParseQirlRouteCode(old);
        if (!fields) {
            // No route code to keep: a whole new file with the default one.
            return WholeQirl(DefaultRouteCode, text);
        }
        // Ends right after the route code, before the address's length field. The parse has
        // checked this much, so the slice is in range even when the address is missing.
        Image content(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(fields->ackMailAt - 2));
        PutText(content, text);
        return content;
    });
}

DWORD CQirlSettings::CustInfoSize() const
{
    CSharedLock lock(m_qirlPath.c_str());
    struct stat st {};
    if (!m_usable || !lock.LockRead(LockWaitMilliseconds) || stat(m_custInfoPath.c_str(), &st) != 0)
        return 0;
    // Clamped to 32 bits: a file of 5 GiB gives 4294967295 instead of wrapping to 1 GiB.
    return static_cast<DWORD>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
}

bool CQirlSettings::GetCustInfo(char* buffer, DWORD size) const
{
    if (buffer == nullptr && size != 0)
        return false;
    CSharedLock lock(m_qirlPath.c_str());
    if (!m_usable || !lock.LockRead(LockWaitMilliseconds))
        return false;
    const int fd = open(m_custInfoPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The count read is not passed on. A caller learns the length from CustInfoSize, which takes
    // the lock separately, so the file may change between the two calls.
    size_t got = 0;
    const bool ok = ReadUpTo(fd, buffer, size, got);
    close(fd);
    return ok;
}

bool CQirlSettings::SetCustInfo(const char* text)
{
    const std::optional<std::string_view> content = SetterText(text);
    if (!content || !m_usable)
        return false;
    CSharedLock lock(m_qirlPath.c_str());
    return lock.LockWrite(LockWaitMilliseconds) && ReplaceImage(m_custInfoPath, ViewOf(*content), m_security, true);
}

}  // namespace fennick
