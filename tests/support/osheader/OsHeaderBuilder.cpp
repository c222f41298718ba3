/*
 * Builds the two OS header layouts as byte vectors, low byte first. BuildExtended and BuildOlder
 * each start from a zeroed fixed part, write the fields at their offsets and append the TLVs
 * behind it. Finish comes last, because it measures the header before it adds the frame.
 * HeaderLengthOf reads the length word back from either layout.
 */
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <algorithm>

namespace oshdrtest {

namespace {

void PutQword(Bytes& bytes, std::size_t offset, ULONGLONG value)
{
    PutDword(bytes, offset, static_cast<DWORD>(value));
    PutDword(bytes, offset + 4, static_cast<DWORD>(value >> 32));
}

// The length word counts the data alone, never the padding. "Kestral 8400" with its zero is 13
// bytes, so its TLV takes 17 bytes, or 20 when padded. Padding rounds the size of the whole
// buffer, which suits both layouts because their fixed parts, 124 and 88 bytes, are multiples of
// 4.
void AppendTlv(Bytes& bytes, const Tlv& tlv, bool padded)
{
    const std::size_t at = bytes.size();
    bytes.resize(at + 4);
    PutWord(bytes, at, static_cast<WORD>(tlv.tag << 5));
    PutWord(bytes, at + 2, static_cast<WORD>(tlv.data.size()));
    bytes.insert(bytes.end(), tlv.data.begin(), tlv.data.end());
    if (padded)
        bytes.resize((bytes.size() + 3) & ~std::size_t{3}, 0);
}

Bytes Finish(Bytes header,
             std::optional<DWORD> headerLength,
             std::size_t minimumLength,
             const Bytes& frame,
             std::size_t lengthOffset)
{
    // The fill has to come before the length is taken and the frame after it. With the defaults
    // the length word is 152 and the total 184. A given headerLength changes only the word, not
    // the bytes, so a test can state a length that disagrees with the content.
    header.resize(std::max(header.size(), minimumLength), 0);
    PutDword(header, lengthOffset, headerLength.value_or(static_cast<DWORD>(header.size())));
    header.insert(header.end(), frame.begin(), frame.end());
    PutDword(header, lengthOffset + 4, static_cast<DWORD>(header.size()));  // total packet size
    return header;
}

}  // namespace

Tlv Tlv::Text(WORD tag, const std::string& text, bool nul)
{
    Tlv tlv{tag, Bytes(text.begin(), text.end())};
    if (nul)
        tlv.data.push_back(0);
    return tlv;
}

// Writes in place and never grows the vector, so the caller must already have sized it past offset
// + 1.
void PutWord(Bytes& bytes, std::size_t offset, WORD value)
{
    bytes[offset] = static_cast<BYTE>(value);
    bytes[offset + 1] = static_cast<BYTE>(value >> 8);
}

void PutDword(Bytes& bytes, std::size_t offset, DWORD value)
{
    PutWord(bytes, offset, static_cast<WORD>(value));
    PutWord(bytes, offset + 2, static_cast<WORD>(value >> 16));
}

Bytes BuildExtended(const ExtendedBlueprint& blueprint)
{
    Bytes header(124, 0);
    PutDword(header, 0, 0xFFFFFFFE);
    PutWord(header, 12, blueprint.majorRevision);
    PutWord(header, 14, blueprint.minorRevision);
    PutWord(header, 16, blueprint.softwareType);
    PutWord(header, 18, blueprint.architecture);
    PutDword(header, 20, blueprint.vendorId);
    PutQword(header, 24, blueprint.hwType);
    PutDword(header, 32, blueprint.logCpu);
    PutDword(header, 36, blueprint.numCpus);
    PutWord(header, 40, blueprint.major);
    PutWord(header, 42, blueprint.minor);
    PutDword(header, 44, blueprint.dsr);
    PutDword(header, 60, blueprint.subtype);
    // A given tlvCount replaces only this word; all the TLVs are still appended.
    PutDword(header, 120, blueprint.tlvCount.value_or(static_cast<DWORD>(blueprint.tlvs.size())));
    for (const Tlv& tlv : blueprint.tlvs)
        AppendTlv(header, tlv, true);
    return Finish(std::move(header), blueprint.headerLength, blueprint.minimumLength, blueprint.frame, 4);
}

Bytes BuildOlder(const OlderBlueprint& blueprint)
{
    Bytes header(88, 0);
    PutDword(header, 8, blueprint.revision);
    PutDword(header, 12, blueprint.softwareType);
    PutDword(header, 16, blueprint.hwType);
    PutDword(header, 20, blueprint.stringCount);
    PutDword(header, 24, blueprint.subtype);
    PutDword(header, 28, blueprint.logCpu);
    PutDword(header, 32, blueprint.build);
    PutWord(header, 36, blueprint.minor);
    PutWord(header, 38, blueprint.major);
    PutDword(header, 40, blueprint.numCpus);
    PutDword(header, 44, blueprint.dsr);
    for (std::size_t i = 0; i < blueprint.tlvs.size(); ++i) {
        // The gap goes in front of the last TLV even when it is the only one; without TLVs there
        // is no gap.
        if (i + 1 == blueprint.tlvs.size())
            header.resize(header.size() + blueprint.reservedBeforeLast, 0);
        AppendTlv(header, blueprint.tlvs[i], blueprint.padTlvs);
    }
    return Finish(std::move(header), blueprint.headerLength, blueprint.minimumLength, blueprint.frame, 0);
}

DWORD HeaderLengthOf(const Bytes& header)
{
    // The extended layout opens with the marker 0xFFFFFFFE and keeps its length at offset 4; the
    // older one has its length in the first word.
    const std::size_t at = (header[0] == 0xFE && header[1] == 0xFF && header[2] == 0xFF && header[3] == 0xFF) ? 4 : 0;
    return static_cast<DWORD>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24);
}

}  // namespace oshdrtest
