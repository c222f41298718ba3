// Builds NT event-log records byte by byte from the record layout, and files for the reader.
#pragma once

#include "port/win32/EventLogRecord.h"

#include <cstring>
#include <string>
#include <vector>

struct NtRecordParts {
  DWORD recordNumber = 1;
  DWORD timeGenerated = 0x386D4380;
  DWORD timeWritten = 0x386D4381;
  DWORD eventId = 0xC0000007;
  WORD eventType = EVENTLOG_ERROR_TYPE;
  WORD category = 3;
  std::string source = "Disk";
  std::string computer = "SERVER01";
  std::vector<BYTE> sid;
  std::vector<std::string> strings;
  std::vector<BYTE> data;
};

struct NtRecordLayout {
  DWORD sidOffset, stringOffset, dataOffset, length;
};

inline DWORD RoundUp4(DWORD value) { return (value + 3) / 4 * 4; }

inline void PutDword(std::vector<BYTE>& bytes, size_t at, DWORD value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

inline DWORD GetDword(const BYTE* at) {
  DWORD value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Fixed part, source and computer names with their NULs, padding to a word, the SID, the strings,
// the data, padding to a word and the trailing copy of the length.
inline std::vector<BYTE> BuildNtRecord(const NtRecordParts& parts, NtRecordLayout* layout = nullptr) {
  std::vector<BYTE> bytes(sizeof(EVENTLOGRECORD));
  auto append = [&](const void* from, size_t count) {
    const BYTE* b = static_cast<const BYTE*>(from);
    bytes.insert(bytes.end(), b, b + count);
  };
  auto pad = [&] { bytes.resize(RoundUp4(static_cast<DWORD>(bytes.size())), 0); };
  append(parts.source.c_str(), parts.source.size() + 1);
  append(parts.computer.c_str(), parts.computer.size() + 1);
  pad();
  const DWORD sidOffset = static_cast<DWORD>(bytes.size());
  append(parts.sid.data(), parts.sid.size());
  pad();
  const DWORD stringOffset = static_cast<DWORD>(bytes.size());
  for (const std::string& s : parts.strings) append(s.c_str(), s.size() + 1);
  const DWORD dataOffset = static_cast<DWORD>(bytes.size());
  append(parts.data.data(), parts.data.size());
  pad();
  bytes.resize(bytes.size() + sizeof(DWORD));
  const DWORD length = static_cast<DWORD>(bytes.size());

  EVENTLOGRECORD fixed{};
  fixed.Length = length;
  fixed.Reserved = ELF_LOG_SIGNATURE;
  fixed.RecordNumber = parts.recordNumber;
  fixed.TimeGenerated = parts.timeGenerated;
  fixed.TimeWritten = parts.timeWritten;
  fixed.EventID = parts.eventId;
  fixed.EventType = parts.eventType;
  fixed.NumStrings = static_cast<WORD>(parts.strings.size());
  fixed.EventCategory = parts.category;
  fixed.StringOffset = stringOffset;
  fixed.UserSidLength = static_cast<DWORD>(parts.sid.size());
  fixed.UserSidOffset = sidOffset;
  fixed.DataLength = static_cast<DWORD>(parts.data.size());
  fixed.DataOffset = dataOffset;
  std::memcpy(bytes.data(), &fixed, sizeof fixed);
  PutDword(bytes, length - sizeof(DWORD), length);
  if (layout) *layout = {sidOffset, stringOffset, dataOffset, length};
  return bytes;
}

inline EVENTLOGRECORD* AsRecord(std::vector<BYTE>& bytes) {
  return reinterpret_cast<EVENTLOGRECORD*>(bytes.data());
}

// Big-endian pieces of a portable event-log file.
struct PelFileBytes {
  std::vector<BYTE> bytes;

  PelFileBytes& Raw(const void* from, size_t count) {
    const BYTE* b = static_cast<const BYTE*>(from);
    bytes.insert(bytes.end(), b, b + count);
    return *this;
  }
  PelFileBytes& Text(const char* text) { return Raw(text, std::strlen(text)); }
  PelFileBytes& BE32(DWORD v) {
    const BYTE b[4] = {BYTE(v >> 24), BYTE(v >> 16), BYTE(v >> 8), BYTE(v)};
    return Raw(b, 4);
  }
  PelFileBytes& BE16(WORD v) {
    const BYTE b[2] = {BYTE(v >> 8), BYTE(v)};
    return Raw(b, 2);
  }
  PelFileBytes& Magic() { return Text("Orsival PEL File"); }
  PelFileBytes& Chunk(const char* tag, DWORD length) { return Text(tag).BE32(length); }
};
