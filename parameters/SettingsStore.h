// How the parameter manager reads and writes its settings files. There is no shared mapping: every call
// reads the file under the file's lock, so a change is seen at once by every process. A change is written
// whole to a temporary file beside the file and renamed over it, so a process killed at any moment
// leaves the old file or the new one, never a mix.
#pragma once

#include "common/WorldSecurityAttributes.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace fennick {

using Image = std::vector<unsigned char>;
using ImageView = std::span<const unsigned char>;

// Limits of what a call reads: a lock waited for, and the largest settings file taken in (a file
// larger than any the system writes is refused, not read into memory).
constexpr unsigned LockWaitMilliseconds = 5000;
constexpr size_t LargestImage = 1 << 20;

// Reads until the buffer is full or the file ends; false on a read error.
bool ReadUpTo(int fd, void* buffer, size_t size, size_t& got);
// The whole file (a regular file, not a link). False when it is missing, unreadable or over the limit.
bool ReadImage(const std::string& path, Image& image);
// Replaces the file by the image. Only under the file's write lock: the temporary file's name is fixed.
// durable: the data reach the disk before the rename (skipped for values rewritten per event).
bool ReplaceImage(const std::string& path, ImageView image, const CWorldSecurityAttributes& security, bool durable);
// Creates the file with the image when no file of that name exists; a file that another process made
// first is kept. False only when the file is still missing.
bool CreateImage(const std::string& path, ImageView image, const CWorldSecurityAttributes& security);
// Whether the path names a regular file that this process can read and write.
bool IsUsableFile(const std::string& path);

// Appends a big-endian word.
void PutBe16(Image& image, unsigned value);
void PutBe32(Image& image, unsigned value);

}  // namespace fennick
