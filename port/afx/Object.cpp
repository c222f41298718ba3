#include "port/afx/Object.h"

#include "port/afx/Archive.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Every class record of the loaded modules; a library's records leave with it.
struct ClassRegistry {
    std::mutex lock;
    std::vector<CRuntimeClass*> classes;
};

ClassRegistry& Registry()
{
    static ClassRegistry* registry = new ClassRegistry;  // never destroyed: modules unload after static destruction
    return *registry;
}

// The longest class name an archive may carry; a longer one marks a damaged record.
constexpr WORD maxClassNameLength = 63;

}  // namespace

CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), NON_SERIAL_SCHEMA, nullptr, nullptr};
static const ClassRegistration objectRegistration(RUNTIME_CLASS(CObject));

ClassRegistration::ClassRegistration(CRuntimeClass* runtimeClass) : registered(runtimeClass)
{
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.classes.push_back(runtimeClass);
}

ClassRegistration::~ClassRegistration()
{
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    std::erase(registry.classes, registered);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == base)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (className == nullptr)
        return nullptr;
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    // The latest loaded module's record wins, as a library's class hides one of the same name before it.
    for (auto c = registry.classes.rbegin(); c != registry.classes.rend(); ++c) {
        if (std::strcmp((*c)->m_lpszClassName, className) == 0)
            return *c;
    }
    return nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD length = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << length;
    ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema)
{
    WORD recordSchema = 0;
    WORD length = 0;
    ar >> recordSchema >> length;
    if (length > maxClassNameLength)
        return nullptr;
    char name[maxClassNameLength + 1];
    ar.ReadExactly(name, length);
    name[length] = '\0';
    if (schema != nullptr)
        *schema = recordSchema;
    return FromName(name);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsSerializable() const
{
    return (GetRuntimeClass()->m_wSchema != NON_SERIAL_SCHEMA) ? TRUE : FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
