#include "tests/header/HeaderTestSupport.h"

#include "port/afx/Position.h"
#include "port/translation/Field.h"
#include "rules/header/Corriden.h"
#include "rules/toolkit/Ambrith.h"

#include <dlfcn.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace oshdrtest {

namespace {

constexpr std::array<const char*, 18> kNames = {
    "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY",
    "Translate_UNCORRECTABLE_ERROR_ENTRY",
    "Translate_ZQP_ZV5_MORV_UNCORR_LOG_FRAME",
    "Translate_SYS12_UNCORRECTABLE_LOG_FRAME",
    "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY",
    "Translate_CORRECTABLE_ERROR_ENTRY",
    "Translate_ZQP_ZV5_MORV_CORR_LOG_FRAME",
    "Translate_SYS12_CORRECTABLE_LOG_FRAME",
    "Translate_VELT_PCI_BUS_FRAME",
    "Translate_QKIOP_ERROR_ENTRY",
    "Translate_PCIA_ERROR_ENTRY",
    "Translate_PCIA_ERROR_ENTRY_QK6",
    "Translate_FRU_TABLE_22",
    "Translate_FRU_TABLE",
    "TZTranslateDoubleErrorHalt",
    "Translate_DEHALT_ENTRY",
    "Translate_DEHALT_QK6_ENTRY",
    "TranslateHexDump",
};

template <std::size_t N>
int Recorder(void* data, void* translatorMap, DWORD length, CEvtInfo&, WORD instance, DWORD fieldId)
{
    RecordingMap::Calls().push_back(
        {kNames[N], static_cast<const BYTE*>(data), length, translatorMap, instance, fieldId});
    return RecordingMap::Result();
}

template <std::size_t... I>
void RegisterAll(CTranslatorMap& map, std::index_sequence<I...>)
{
    (map.SetAt(kNames[I], reinterpret_cast<void*>(&Recorder<I>)), ...);
}

void* SymbolOfLibraryHolding(const void* address, const char* name)
{
    Dl_info where{};
    if (dladdr(address, &where) == 0)
        throw std::runtime_error("dladdr");
    void* handle = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        throw std::runtime_error("dlopen");
    void* symbol = dlsym(handle, name);
    dlclose(handle);
    return symbol;
}

}  // namespace

std::vector<FieldView> Fields(const CEvtInfo& info)
{
    std::vector<FieldView> fields;
    POSITION position = nullptr;
    CField* field = nullptr;
    if (!info.GetFirstFieldPosition(position))
        return fields;
    while (info.GetField(field, position)) {
        CString text;
        CString label;
        CField::OUTFORMAT format{};
        field->GetTrans(text, format, label);
        fields.push_back({field->GetId(),
                          static_cast<LPCTSTR>(label),
                          static_cast<LPCTSTR>(text),
                          static_cast<LPCTSTR>(field->GetName()),
                          field->GetOutput()});
    }
    return fields;
}

std::vector<std::string> TextsOf(const CEvtInfo& info, DWORD id)
{
    std::vector<std::string> texts;
    for (const FieldView& field : Fields(info)) {
        if (field.id == id)
            texts.push_back(field.text);
    }
    return texts;
}

RecordingMap::RecordingMap()
{
    RegisterAll(m_map, std::make_index_sequence<kNames.size()>{});
}

void RecordingMap::Remove(const char* name)
{
    m_map.RemoveKey(name);
}

std::vector<EntryCall>& RecordingMap::Calls()
{
    static std::vector<EntryCall> calls;
    return calls;
}

int& RecordingMap::Result()
{
    static int result = 1;
    return result;
}

void* CorridenSymbol(const char* name)
{
    return SymbolOfLibraryHolding(reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER), name);
}

int CallCorridenEnumerate(CStringList* names)
{
    auto enumerate = reinterpret_cast<int (*)(CStringList*)>(CorridenSymbol("EnumerateFunctions"));
    return enumerate(names);
}

int CallAmbrithEnumerate(CStringList* names)
{
    auto enumerate = reinterpret_cast<int (*)(CStringList*)>(
        SymbolOfLibraryHolding(reinterpret_cast<const void*>(&GetAddressFromMap), "EnumerateFunctions"));
    return enumerate(names);
}

}  // namespace oshdrtest
