// Builds a small PE image with a message-table resource, from the PE/COFF layout: DOS header with
// e_lfanew, "PE\0\0", file header, PE32 optional header with its data directories, one .rsrc section
// holding the resource directory tree (type 11, name 1, one language) and the MESSAGE_RESOURCE_DATA.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

struct TestMessage {
    DWORD id;
    std::string text;
    bool unicode = false;
};

struct MessageImageOptions {
    WORD language = 0x0409;
    // The last entry ends with its text (no NUL, no padding), exactly where the resource and the file end.
    bool lastRunsToTheEnd = false;
};

class MessageModuleImage {
public:
    static std::vector<BYTE> Build(const std::vector<TestMessage>& messages, MessageImageOptions options = {})
    {
        std::vector<BYTE> table = Table(messages, options.lastRunsToTheEnd);

        constexpr DWORD sectionRva = 0x1000;
        constexpr DWORD rawOffset = 0x200;
        constexpr DWORD tableOffset = 0x58;  // within the section, after the directory tree and the data entry
        std::vector<BYTE> rsrc(tableOffset);
        auto directory = [&](size_t at, DWORD id, DWORD target) {
            Put16(rsrc, at + 14, 1);  // one entry by id
            Put32(rsrc, at + 16, id);
            Put32(rsrc, at + 20, target);
        };
        directory(0x00, 11, 0x80000000u | 0x18);  // type RT_MESSAGETABLE
        directory(0x18, 1, 0x80000000u | 0x30);   // name 1
        directory(0x30, options.language, 0x48);  // language -> data entry
        Put32(rsrc, 0x48, sectionRva + tableOffset);
        Put32(rsrc, 0x4C, static_cast<DWORD>(table.size()));
        rsrc.insert(rsrc.end(), table.begin(), table.end());

        std::vector<BYTE> image(rawOffset);
        image[0] = 'M';
        image[1] = 'Z';
        Put32(image, 0x3C, 0x40);
        image[0x40] = 'P';
        image[0x41] = 'E';
        const size_t fileHeader = 0x44;
        Put16(image, fileHeader + 0, 0x14C);  // i386
        Put16(image, fileHeader + 2, 1);      // one section
        Put16(image, fileHeader + 16, 0xE0);  // optional header size
        Put16(image, fileHeader + 18, 0x2102);
        const size_t optional = fileHeader + 20;
        Put16(image, optional + 0, 0x10B);  // PE32
        Put32(image, optional + 92, 16);    // data directories
        Put32(image, optional + 96 + 2 * 8, sectionRva);
        Put32(image, optional + 96 + 2 * 8 + 4, static_cast<DWORD>(rsrc.size()));
        const size_t section = optional + 0xE0;
        const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
        for (size_t i = 0; i < 8; ++i)
            image[section + i] = static_cast<BYTE>(name[i]);
        Put32(image, section + 8, static_cast<DWORD>(rsrc.size()));
        Put32(image, section + 12, sectionRva);
        Put32(image, section + 16, static_cast<DWORD>(rsrc.size()));
        Put32(image, section + 20, rawOffset);
        Put32(image, section + 36, 0x40000040u);
        image.insert(image.end(), rsrc.begin(), rsrc.end());
        return image;
    }

    static void Put16(std::vector<BYTE>& b, size_t at, DWORD v)
    {
        if (b.size() < at + 2)
            b.resize(at + 2);
        b[at] = static_cast<BYTE>(v);
        b[at + 1] = static_cast<BYTE>(v >> 8);
    }
    static void Put32(std::vector<BYTE>& b, size_t at, DWORD v)
    {
        Put16(b, at, v & 0xFFFF);
        Put16(b, at + 2, v >> 16);
    }

private:
    // Consecutive ids share a block.
    static std::vector<BYTE> Table(const std::vector<TestMessage>& messages, bool lastRunsToTheEnd)
    {
        std::vector<std::vector<const TestMessage*>> blocks;
        for (const auto& m : messages) {
            if (blocks.empty() || blocks.back().back()->id + 1 != m.id)
                blocks.emplace_back();
            blocks.back().push_back(&m);
        }
        std::vector<BYTE> table(4 + 12 * blocks.size());
        Put32(table, 0, static_cast<DWORD>(blocks.size()));
        for (size_t b = 0; b < blocks.size(); ++b) {
            Put32(table, 4 + 12 * b, blocks[b].front()->id);
            Put32(table, 8 + 12 * b, blocks[b].back()->id);
            Put32(table, 12 + 12 * b, static_cast<DWORD>(table.size()));
            for (const TestMessage* m : blocks[b]) {
                const bool last = lastRunsToTheEnd && m == &messages.back();
                std::vector<BYTE> body;
                for (char c : m->text) {
                    body.push_back(static_cast<BYTE>(c));
                    if (m->unicode)
                        body.push_back(0);
                }
                if (!last) {
                    body.push_back(0);
                    if (m->unicode)
                        body.push_back(0);
                    while ((body.size() + 4) % 4 != 0)
                        body.push_back(0);
                }
                const size_t at = table.size();
                Put16(table, at, static_cast<DWORD>(body.size() + 4));
                Put16(table, at + 2, m->unicode ? 1 : 0);
                table.insert(table.end(), body.begin(), body.end());
            }
        }
        return table;
    }
};
