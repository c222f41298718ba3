// The message-table resource of a PE image, as the event description reads it from a message module.
// The input is the image followed by the message id (32 bits) and the language (16 bits), little-endian;
// a message found is then formatted with an event's strings as its inserts.
#include "fuzz/support/Require.h"
#include "port/win32/MessageFormat.h"
#include "port/win32/PeMessageTable.h"
#include "port/win32/WinError.h"
#include "port/win32/WinTypes.h"
#include "util/Bytes.h"

#include <array>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t tail = 6;
    if (size < tail)
        return 0;
    const std::span<const BYTE> image(data, size - tail);
    const bytes::Span ids(data + image.size(), tail);
    const DWORD messageId = bytes::Le32(ids, 0).value_or(0);
    const DWORD languageId = bytes::Le16(ids, 4).value_or(0);

    HasImageSignature(image);
    static const std::array<DWORD_PTR, 4> values = {reinterpret_cast<DWORD_PTR>("first"),
                                                    reinterpret_cast<DWORD_PTR>("second"),
                                                    reinterpret_cast<DWORD_PTR>("third"),
                                                    0};
    for (const DWORD language : {languageId, DWORD{0}}) {
        std::string text;
        if (FindImageMessage(image, messageId, language, text) != ERROR_SUCCESS)
            continue;
        std::string out;
        FormatMessageText(text, {values.data(), 0, true}, false, 0x10000, out);
        fuzzcheck::Touch(out.data(), out.size());
    }
    return 0;
}
