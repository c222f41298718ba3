// The PM functions over the "Main" profile's QIRL.cfg and CustInfo.txt, and the paths of a profile's files.
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "parameters/QirlSettings.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>

using fennick::State;

namespace {

// A returned text belongs to its getter in the calling thread until that thread calls it again: the
// service reads these from two threads at once.
thread_local std::string routeCodeText;
thread_local std::string ackMailText;

// Moves the text into the getter's own cache, so the pointer stays valid after the call. On
// failure the cache is left alone and null is returned. A text with a zero byte inside ends there
// for the caller: the default address, a single zero byte, reads as empty.
const char* Keep(std::string& cache, std::optional<std::string> text)
{
    if (!text)
        return nullptr;
    cache = std::move(*text);
    return cache.c_str();
}

// Null before a load, after an unload and when the directory layout failed, so callers test it
// first. An object whose files are unusable is not null; its own methods then fail.
fennick::CQirlSettings* Main()
{
    return State().qirl.get();
}

bool IsProfileName(const char* profile)
{
    if (*profile == '\0' || std::strstr(profile, "..") != nullptr)
        return false;
    // The cast keeps bytes above 127 from reaching iscntrl as negative values, for which it is
    // undefined.
    for (const char* p = profile; *p != '\0'; ++p)
        if (*p == '/' || std::iscntrl(static_cast<unsigned char>(*p)))
            return false;
    return true;
}

// <notification directory>/<profile>/<file> in the caller's buffer, or "".
const char* ProfilePath(char (&buffer)[fennick::LongestPath + 1], const char* profile, const char* file)
{
    buffer[0] = '\0';
    if (profile == nullptr)
        profile = "Main";
    const std::string& directory = State().notificationDirectory;
    if (directory.empty() || !IsProfileName(profile))
        return buffer;
    const std::string path = directory + "/" + profile + "/" + file;
    // 1023 characters and the terminator fill the buffer exactly; a longer path leaves the empty
    // string set at the top.
    if (path.size() <= fennick::LongestPath)
        std::memcpy(buffer, path.c_str(), path.size() + 1);
    return buffer;
}

}  // namespace

const char* PMQIRLGetRouteCode()
{
    return Main() == nullptr ? nullptr : Keep(routeCodeText, Main()->GetRouteCode());
}

bool PMQIRLSetRouteCode(const char* code)
{
    return Main() != nullptr && Main()->SetRouteCode(code);
}

const char* PMQIRLGetAckMail()
{
    return Main() == nullptr ? nullptr : Keep(ackMailText, Main()->GetAckMail());
}

bool PMQIRLSetAckMail(const char* address)
{
    return Main() != nullptr && Main()->SetAckMail(address);
}

WORD PMQIRLGetAckMailLen()
{
    // Counts the stored bytes, not the characters up to a zero: a file with the default address
    // gives 1 although the address reads as empty.
    const std::optional<WORD> length = Main() == nullptr ? std::nullopt : Main()->GetAckMailLength();
    return length.value_or(0xFFFF);
}

DWORD PMQIRLCustInfoSize()
{
    return Main() == nullptr ? 0 : Main()->CustInfoSize();
}

bool PMQIRLGetCustInfo(char* buffer, DWORD size)
{
    return Main() != nullptr && Main()->GetCustInfo(buffer, size);
}

bool PMQIRLSetCustInfo(const char* text)
{
    return Main() != nullptr && Main()->SetCustInfo(text);
}

const char* PMQIRLGetConfigFileName(const char* profile)
{
    // One buffer per function and thread, so asking for the info file's path does not overwrite
    // this one.
    thread_local char buffer[fennick::LongestPath + 1];
    return ProfilePath(buffer, profile, "QIRL.cfg");
}

const char* PMQIRLGetInfoFileName(const char* profile)
{
    thread_local char buffer[fennick::LongestPath + 1];
    return ProfilePath(buffer, profile, "CustInfo.txt");
}

const char* PMSMTPGetConfigFileName(const char* profile)
{
    thread_local char buffer[fennick::LongestPath + 1];
    return ProfilePath(buffer, profile, "SMTP.cfg");
}
