#include "port/win32/Network.h"

#include "port/eventlog/EventLogStore.h"
#include "port/win32/KernelObject.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace {

struct Resource {
    DWORD displayType;
    std::string remoteName;
};

// One enumeration: the resources below its container as they were when it was opened.
class NetEnumeration final : public KernelObject {
public:
    explicit NetEnumeration(std::vector<Resource> resources) : resources(std::move(resources)) {}
    std::mutex lock;
    std::vector<Resource> resources;
    size_t next = 0;
};

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// This computer first, then the store's computers in name order, each once. A directory of the store
// counts only under the name the registry and log calls find it by (upper case).
std::vector<Resource> Servers()
{
    std::vector<Resource> servers;
    std::set<std::string> seen;
    const std::string local = LocalComputerName();
    if (!local.empty()) {
        std::string upper = local;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        seen.insert(upper);
        servers.push_back({RESOURCEDISPLAYTYPE_SERVER, "\\\\" + upper});
    }
    std::vector<std::string> hosts;
    if (DIR* dir = opendir((SorvikRootDir() + "/hosts").c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string hostDir = SorvikHostDir(entry->d_name);
            const std::string name = entry->d_name;
            if (hostDir.empty() || name.empty() || hostDir == SorvikRootDir() || !IsDirectory(hostDir))
                continue;
            const std::string upper = hostDir.substr(hostDir.rfind('/') + 1);
            if (seen.insert(upper).second)
                hosts.push_back(upper);
        }
        closedir(dir);
    }
    std::sort(hosts.begin(), hosts.end());
    for (const std::string& host : hosts)
        servers.push_back({RESOURCEDISPLAYTYPE_SERVER, "\\\\" + host});
    return servers;
}

bool SameName(const char* a, const std::string& b)
{
    return a != nullptr && strcasecmp(a, b.c_str()) == 0;
}

DWORD Below(const NETRESOURCEA* container, std::vector<Resource>& resources)
{
    if (container == nullptr) {
        resources.push_back({RESOURCEDISPLAYTYPE_NETWORK, SORVIK_NETWORK_PROVIDER});
        return NO_ERROR;
    }
    switch (container->dwDisplayType) {
    case RESOURCEDISPLAYTYPE_NETWORK:
        if (!SameName(container->lpRemoteName, SORVIK_NETWORK_PROVIDER) &&
            !SameName(container->lpProvider, SORVIK_NETWORK_PROVIDER))
            return ERROR_BAD_NETPATH;
        resources.push_back({RESOURCEDISPLAYTYPE_DOMAIN, UserDomainName()});
        return NO_ERROR;
    case RESOURCEDISPLAYTYPE_DOMAIN:
        if (!SameName(container->lpRemoteName, UserDomainName()))
            return ERROR_BAD_NETPATH;
        resources = Servers();
        return NO_ERROR;
    case RESOURCEDISPLAYTYPE_SERVER:
        for (const Resource& server : Servers())
            if (SameName(container->lpRemoteName, server.remoteName))
                return NO_ERROR;
        return ERROR_BAD_NETPATH;
    default:
        return ERROR_NOT_CONTAINER;
    }
}

size_t TextBytes(const std::string& text)
{
    return text.size() + 1;
}

}  // namespace

std::string UserDomainName()
{
    const char* domain = std::getenv("USERDOMAIN");
    return domain != nullptr && *domain != '\0' ? domain : "WORKGROUP";
}

DWORD WNetOpenEnumA(DWORD scope, DWORD /*type*/, DWORD /*usage*/, LPNETRESOURCEA container, LPHANDLE enumeration)
{
    if (enumeration == nullptr)
        return ERROR_INVALID_PARAMETER;
    *enumeration = nullptr;
    if (scope != RESOURCE_GLOBALNET)
        return ERROR_NOT_SUPPORTED;
    std::vector<Resource> resources;
    const DWORD status = Below(container, resources);
    if (status != NO_ERROR)
        return status;
    *enumeration = (new NetEnumeration(std::move(resources)))->AsHandle();
    return NO_ERROR;
}

DWORD WNetEnumResourceA(HANDLE enumeration, LPDWORD count, LPVOID buffer, LPDWORD bufferSize)
{
    if (count == nullptr || bufferSize == nullptr || (buffer == nullptr && *bufferSize != 0))
        return ERROR_INVALID_PARAMETER;
    KernelObject* object = KernelObject::Reference(enumeration);
    auto* walk = dynamic_cast<NetEnumeration*>(object);
    if (walk == nullptr) {
        if (object != nullptr)
            object->Release();
        return ERROR_INVALID_HANDLE;
    }
    DWORD status = NO_ERROR;
    {
        std::lock_guard guard(walk->lock);
        const size_t wanted = *count;
        size_t fitting = 0;
        size_t used = 0;
        // Each entry takes its structure and its texts; the texts follow all the structures.
        while (fitting < wanted && walk->next + fitting < walk->resources.size()) {
            const Resource& resource = walk->resources[walk->next + fitting];
            const size_t need =
                sizeof(NETRESOURCEA) + TextBytes(resource.remoteName) + TextBytes(SORVIK_NETWORK_PROVIDER);
            if (used + need > *bufferSize)
                break;
            used += need;
            ++fitting;
        }
        if (walk->next >= walk->resources.size()) {
            status = ERROR_NO_MORE_ITEMS;
        } else if (fitting == 0 && wanted != 0) {
            const Resource& resource = walk->resources[walk->next];
            *bufferSize = static_cast<DWORD>(sizeof(NETRESOURCEA) + TextBytes(resource.remoteName) +
                                             TextBytes(SORVIK_NETWORK_PROVIDER));
            status = ERROR_MORE_DATA;
        } else {
            auto* entries = static_cast<NETRESOURCEA*>(buffer);
            char* texts = static_cast<char*>(buffer) + fitting * sizeof(NETRESOURCEA);
            const auto place = [&texts](const std::string& text) {
                std::memcpy(texts, text.c_str(), text.size() + 1);
                char* at = texts;
                texts += text.size() + 1;
                return at;
            };
            for (size_t i = 0; i < fitting; ++i) {
                const Resource& resource = walk->resources[walk->next + i];
                NETRESOURCEA& entry = entries[i];
                entry.dwScope = RESOURCE_GLOBALNET;
                entry.dwType = RESOURCETYPE_ANY;
                entry.dwDisplayType = resource.displayType;
                entry.dwUsage = RESOURCEUSAGE_CONTAINER;
                entry.lpLocalName = nullptr;
                entry.lpComment = nullptr;
                entry.lpRemoteName = place(resource.remoteName);
                entry.lpProvider = place(SORVIK_NETWORK_PROVIDER);
            }
            walk->next += fitting;
        }
        *count = status == NO_ERROR ? static_cast<DWORD>(fitting) : 0;
    }
    walk->Release();
    return status;
}

DWORD WNetCloseEnum(HANDLE enumeration)
{
    KernelObject* object = KernelObject::Reference(enumeration);
    if (object == nullptr)
        return ERROR_INVALID_HANDLE;
    const bool isEnumeration = dynamic_cast<NetEnumeration*>(object) != nullptr;
    object->Release();  // the reference just taken
    if (!isEnumeration)
        return ERROR_INVALID_HANDLE;
    object->Release();  // the handle's own
    return NO_ERROR;
}
