// Network browsing over the event-log store. The network is one provider holding one domain (the
// environment's USERDOMAIN, else "WORKGROUP"); the domain's servers are this computer and each computer
// of the store ($SORVIK_ROOT/hosts/NAME), named "\\NAME". Servers hold no resources of their own here:
// their event logs are listed from their registries.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>

constexpr DWORD RESOURCE_CONNECTED = 0x00000001;
constexpr DWORD RESOURCE_GLOBALNET = 0x00000002;
constexpr DWORD RESOURCE_REMEMBERED = 0x00000003;

constexpr DWORD RESOURCETYPE_ANY = 0x00000000;
constexpr DWORD RESOURCETYPE_DISK = 0x00000001;
constexpr DWORD RESOURCETYPE_PRINT = 0x00000002;

constexpr DWORD RESOURCEUSAGE_CONNECTABLE = 0x00000001;
constexpr DWORD RESOURCEUSAGE_CONTAINER = 0x00000002;

constexpr DWORD RESOURCEDISPLAYTYPE_GENERIC = 0x00000000;
constexpr DWORD RESOURCEDISPLAYTYPE_DOMAIN = 0x00000001;
constexpr DWORD RESOURCEDISPLAYTYPE_SERVER = 0x00000002;
constexpr DWORD RESOURCEDISPLAYTYPE_SHARE = 0x00000003;
constexpr DWORD RESOURCEDISPLAYTYPE_NETWORK = 0x00000006;

struct NETRESOURCEA {
    DWORD dwScope;
    DWORD dwType;
    DWORD dwDisplayType;
    DWORD dwUsage;
    LPSTR lpLocalName;
    LPSTR lpRemoteName;
    LPSTR lpComment;
    LPSTR lpProvider;
};
using LPNETRESOURCEA = NETRESOURCEA*;

// The name of the one provider.
inline constexpr const char* SORVIK_NETWORK_PROVIDER = "Sorvik Network";

// Opens an enumeration of the resources below a container: null for the top (the provider), the provider
// (display type network, or its name as provider), the domain (display type domain, its name as remote
// name, without regard to case) or a server. Only RESOURCE_GLOBALNET can be enumerated
// (ERROR_NOT_SUPPORTED otherwise); a resource that is no container gives ERROR_NOT_CONTAINER, a container
// the network does not hold ERROR_BAD_NETPATH. The resources are those of the moment of opening.
DWORD WNetOpenEnumA(DWORD scope, DWORD type, DWORD usage, LPNETRESOURCEA container, LPHANDLE enumeration);
// Copies as many of the next resources as *count asks (0xFFFFFFFF: as many as fit) into the buffer: the
// NETRESOURCEA array first, their texts after it. *count gets the number copied. ERROR_MORE_DATA with
// the bytes needed in *bufferSize when not even the next one fits; ERROR_NO_MORE_ITEMS at the end.
DWORD WNetEnumResourceA(HANDLE enumeration, LPDWORD count, LPVOID buffer, LPDWORD bufferSize);
DWORD WNetCloseEnum(HANDLE enumeration);

// The domain of the account that runs the process: the network's one domain.
std::string UserDomainName();

using NETRESOURCE = NETRESOURCEA;
using LPNETRESOURCE = LPNETRESOURCEA;
inline constexpr auto& WNetOpenEnum = WNetOpenEnumA;
inline constexpr auto& WNetEnumResource = WNetEnumResourceA;
