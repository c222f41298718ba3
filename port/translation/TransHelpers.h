// Small classes of the library's header whose members are all inline, so that every rule library
// compiles (and exports) its own copy.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Modules.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

// Makes a module's string table current for the scope and puts the previous one back on every exit.
class TRANSLATION_API CIDSResource {
public:
    explicit CIDSResource(HINSTANCE module) : m_hSaved(AfxGetResourceHandle())
    {
        if (module != m_hSaved)
            AfxSetResourceHandle(module);
    }
    ~CIDSResource()
    {
        if (AfxGetResourceHandle() != m_hSaved)
            AfxSetResourceHandle(m_hSaved);
    }
    CIDSResource(const CIDSResource&) = delete;
    CIDSResource& operator=(const CIDSResource&) = delete;

private:
    HINSTANCE m_hSaved;
};

// A position within a buffer.
class TRANSLATION_API CBuffer {
public:
    BYTE* get_position() const { return m_pPosition; }
    void set_position(BYTE* position) { m_pPosition = position; }

private:
    BYTE* m_pPosition = nullptr;
};

// A registry key by name; none open at construction.
class TRANSLATION_API CRegistry {
public:
    CRegistry() : m_dwKey(0) {}

protected:
    DWORD m_dwKey;
    CString m_strName;
};
