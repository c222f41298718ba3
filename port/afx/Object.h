// CObject and run-time classes: the class library's root class, its class records, dynamic creation
// and the declarations that give a class a record (dynamic), a factory (dyncreate) and an archive form
// (serial). Every class record is registered while its module is loaded, so a class can be found by
// its name (CRuntimeClass::FromName), as archives need when they read a class record.
#pragma once

#include "port/win32/WinTypes.h"

class CArchive;
class CDumpContext;
class CObject;

// Or-ed into a serial class's schema: archives of other schemas are read too, the class asking
// CArchive::GetObjectSchema which one it is reading.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// The schema of a class that has a record but no archive form.
constexpr UINT NON_SERIAL_SCHEMA = 0xFFFF;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                   // NON_SERIAL_SCHEMA, or the schema (with VERSIONABLE_SCHEMA)
    CObject* (*m_pfnCreateObject)();  // null for a class that cannot be created by its record
    CRuntimeClass* m_pBaseClass;      // null for CObject

    // A new object of the class; null when the class is not dynamically creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that exact name; null when none.
    static CRuntimeClass* FromName(LPCSTR className);

    // The class record of an archive: 16-bit schema, 16-bit name length and the name.
    void Store(CArchive& ar) const;
    // Reads a class record: the class registered under the name (schema set to the record's), or null
    // when the name is too long or no class has it. A truncated record throws CArchiveException.
    static CRuntimeClass* Load(CArchive& ar, UINT* schema);
};

// Registers a class record for as long as the object lives (a static object of the defining module).
class ClassRegistration {
public:
    explicit ClassRegistration(CRuntimeClass* runtimeClass);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CRuntimeClass* registered;
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // The archive form of the object; CObject has none.
    virtual void Serialize(CArchive& ar);
    // Diagnostics of debug builds; no checks and no output in this layer.
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)         \
public:                                     \
    static CRuntimeClass class##class_name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define SORVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                              \
    CRuntimeClass class_name::class##class_name = {                                                             \
        #class_name, static_cast<int>(sizeof(class_name)), (schema), (create), RUNTIME_CLASS(base_class_name)}; \
    static const ClassRegistration sorvikRegistration##class_name(RUNTIME_CLASS(class_name));                   \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                          \
    {                                                                                                           \
        return RUNTIME_CLASS(class_name);                                                                       \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    SORVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NON_SERIAL_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject()                  \
    {                                                    \
        return new class_name;                           \
    }                                                    \
    SORVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NON_SERIAL_SCHEMA, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                       \
    CObject* class_name::CreateObject()                                                             \
    {                                                                                               \
        return new class_name;                                                                      \
    }                                                                                               \
    SORVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, (schema), &class_name::CreateObject) \
    CArchive& operator>>(CArchive& ar, class_name*& object)                                         \
    {                                                                                               \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                \
        return ar;                                                                                  \
    }
