#include "port/win32/PeMessageTable.h"

#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A bounded little-endian view of the image: a read outside it yields nothing.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::span<const BYTE> bytes) : bytes(bytes) {}

    std::uint64_t Size() const { return bytes.size(); }
    std::optional<std::uint32_t> U16(std::uint64_t offset) const { return bytes::Le16(bytes, offset); }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const { return bytes::Le32(bytes, offset); }
    // The part [offset, offset + length), cut at the end; empty when offset lies outside.
    Bytes Slice(std::uint64_t offset, std::uint64_t length) const
    {
        if (offset >= bytes.size())
            return Bytes();
        return Bytes(bytes.subspan(static_cast<size_t>(offset),
                                   static_cast<size_t>(std::min<std::uint64_t>(length, bytes.size() - offset))));
    }
    BYTE At(std::uint64_t offset) const { return bytes[static_cast<size_t>(offset)]; }

private:
    std::span<const BYTE> bytes;
};

struct Section {
    std::uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
};

class PeImage {
public:
    explicit PeImage(Bytes file) : file(file) {}

    // Reads the headers; false when they do not lie whole inside the file.
    bool ReadHeaders()
    {
        if (file.U16(0) != 0x5A4Du)
            return false;
        const auto peOffset = file.U32(0x3C);
        if (!peOffset || file.U32(*peOffset) != 0x00004550u)
            return false;
        const std::uint64_t fileHeader = std::uint64_t(*peOffset) + 4;
        const auto sectionCount = file.U16(fileHeader + 2);
        const auto optionalSize = file.U16(fileHeader + 16);
        if (!sectionCount || !optionalSize)
            return false;
        const std::uint64_t optional = fileHeader + 20;
        const auto magic = file.U16(optional);
        std::uint64_t countOffset = 0;
        if (magic == 0x10Bu)
            countOffset = 92;
        else if (magic == 0x20Bu)
            countOffset = 108;
        else
            return false;
        const auto directoryCount = file.U32(optional + countOffset);
        constexpr std::uint32_t resourceDirectory = 2;
        const std::uint64_t entry = optional + countOffset + 4 + 8 * resourceDirectory;
        if (!directoryCount || *directoryCount <= resourceDirectory || entry + 8 > optional + *optionalSize)
            return false;
        const auto rva = file.U32(entry);
        const auto size = file.U32(entry + 4);
        if (!rva || !size || *rva == 0 || *size == 0)
            return false;
        resourceRva = *rva;
        const std::uint64_t table = optional + *optionalSize;
        for (std::uint32_t i = 0; i < *sectionCount; ++i) {
            const std::uint64_t header = table + 40ull * i;
            const auto virtualSize = file.U32(header + 8), virtualAddress = file.U32(header + 12);
            const auto rawSize = file.U32(header + 16), rawOffset = file.U32(header + 20);
            if (!virtualSize || !virtualAddress || !rawSize || !rawOffset)
                return false;
            sections.push_back({*virtualAddress, *virtualSize, *rawSize, *rawOffset});
        }
        return true;
    }

    // The file bytes from a relative virtual address to the end of its section's data in the file.
    Bytes AtRva(std::uint32_t rva) const
    {
        for (const auto& s : sections) {
            const std::uint64_t span = std::max(s.virtualSize, s.rawSize);
            if (rva < s.virtualAddress || rva - s.virtualAddress >= span)
                continue;
            const std::uint64_t offset = rva - s.virtualAddress;
            if (offset >= s.rawSize)
                return Bytes();
            return file.Slice(std::uint64_t(s.rawOffset) + offset, s.rawSize - offset);
        }
        return Bytes();
    }

    std::uint32_t ResourceRva() const { return resourceRva; }

private:
    Bytes file;
    std::vector<Section> sections;
    std::uint32_t resourceRva = 0;
};

struct DirectoryEntry {
    std::uint32_t name;    // id, or a name offset with the top bit set
    std::uint32_t target;  // data entry offset, or a subdirectory offset with the top bit set
};

constexpr std::uint32_t highBit = 0x80000000u;

std::vector<DirectoryEntry> ReadDirectory(Bytes resources, std::uint32_t offset)
{
    std::vector<DirectoryEntry> entries;
    const auto named = resources.U16(std::uint64_t(offset) + 12), ids = resources.U16(std::uint64_t(offset) + 14);
    if (!named || !ids)
        return entries;
    for (std::uint32_t i = 0; i < *named + *ids; ++i) {
        const std::uint64_t at = std::uint64_t(offset) + 16 + 8ull * i;
        const auto name = resources.U32(at), target = resources.U32(at + 4);
        if (!name || !target)
            break;
        entries.push_back({*name, *target});
    }
    return entries;
}

std::optional<DirectoryEntry> FindId(const std::vector<DirectoryEntry>& entries, std::uint32_t id)
{
    for (const auto& e : entries)
        if (e.name == id)
            return e;
    return std::nullopt;
}

std::optional<DirectoryEntry> ChooseLanguage(const std::vector<DirectoryEntry>& entries, DWORD languageId)
{
    if (languageId != 0)
        return FindId(entries, languageId);
    for (std::uint32_t preferred : {0x0000u, 0x0400u, 0x0800u, 0x0409u})
        if (auto e = FindId(entries, preferred))
            return e;
    if (entries.empty())
        return std::nullopt;
    return entries.front();
}

DWORD ReadMessage(Bytes table, DWORD messageId, std::string& text)
{
    const auto blockCount = table.U32(0);
    if (!blockCount)
        return ERROR_MR_MID_NOT_FOUND;
    for (std::uint64_t b = 0; b < *blockCount; ++b) {
        const std::uint64_t block = 4 + 12 * b;
        const auto low = table.U32(block), high = table.U32(block + 4), entries = table.U32(block + 8);
        if (!low || !high || !entries)
            return ERROR_MR_MID_NOT_FOUND;
        if (messageId < *low || messageId > *high)
            continue;
        // Each entry carries its own length (at least its 4-byte head), so the walk ends within the table.
        std::uint64_t at = *entries;
        for (std::uint32_t id = *low; id < messageId; ++id) {
            const auto length = table.U16(at);
            if (!length || *length < 4)
                return ERROR_MR_MID_NOT_FOUND;
            at += *length;
        }
        const auto length = table.U16(at), flags = table.U16(at + 2);
        if (!length || !flags || *length < 4)
            return ERROR_MR_MID_NOT_FOUND;
        const Bytes body = table.Slice(at + 4, *length - 4);
        text.clear();
        if (*flags & 1) {
            for (std::uint64_t i = 0; i + 1 < body.Size(); i += 2) {
                const std::uint32_t unit = *body.U16(i);
                if (unit == 0)
                    break;
                text += unit <= 0xFF ? static_cast<char>(unit) : '?';
            }
        } else {
            for (std::uint64_t i = 0; i < body.Size() && body.At(i) != 0; ++i)
                text += static_cast<char>(body.At(i));
        }
        return ERROR_SUCCESS;
    }
    return ERROR_MR_MID_NOT_FOUND;
}

}  // namespace

bool HasImageSignature(std::span<const BYTE> image)
{
    return image.size() >= 2 && image[0] == 'M' && image[1] == 'Z';
}

DWORD FindImageMessage(std::span<const BYTE> image, DWORD messageId, DWORD languageId, std::string& text)
{
    PeImage pe{Bytes(image)};
    if (!pe.ReadHeaders())
        return ERROR_RESOURCE_DATA_NOT_FOUND;
    const Bytes resources = pe.AtRva(pe.ResourceRva());
    if (resources.Size() < 16)
        return ERROR_RESOURCE_DATA_NOT_FOUND;

    const auto type = FindId(ReadDirectory(resources, 0), RT_MESSAGETABLE);
    if (!type || !(type->target & highBit))
        return ERROR_RESOURCE_TYPE_NOT_FOUND;
    std::optional<DirectoryEntry> name;
    for (const auto& e : ReadDirectory(resources, type->target & ~highBit))
        if (e.target & highBit) {
            name = e;
            break;
        }
    if (!name)
        return ERROR_RESOURCE_NAME_NOT_FOUND;
    const auto language = ChooseLanguage(ReadDirectory(resources, name->target & ~highBit), languageId);
    if (!language || (language->target & highBit))
        return ERROR_RESOURCE_LANG_NOT_FOUND;

    const auto dataRva = resources.U32(language->target), dataSize = resources.U32(std::uint64_t(language->target) + 4);
    if (!dataRva || !dataSize)
        return ERROR_RESOURCE_DATA_NOT_FOUND;
    return ReadMessage(pe.AtRva(*dataRva).Slice(0, *dataSize), messageId, text);
}
