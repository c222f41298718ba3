// A map whose fields are defined by a function: lets a test state a layout next to its expectations.
#pragma once

#include <functional>
#include <utility>

#include "layvex/framework/Layvex.h"

class LambdaMap : public Layvex {
public:
    using Definition = std::function<void(LambdaMap& map)>;

    // Top-level over `length` bytes at `data` (build mode when data is null).
    LambdaMap(BYTE* data, DWORD length, Definition define, WORD id = 1)
        : Layvex(id, data, length), m_define(std::move(define))
    {
        BuildLayvex(this);
    }
    // Child over `field` of `parent`.
    LambdaMap(DataField* field, Layvex* parent, Definition define, WORD id = 2)
        : Layvex(id, field, parent), m_define(std::move(define))
    {
        BuildChildMap(this);
    }

    // Adds a field and returns it (null when it could not be added).
    DataField* Add(WORD id, const char* name, DataFieldType type, DWORD length = 0, WORD align = 0)
    {
        DataField* field = nullptr;
        AddField(id, name, type, length, align, &field);
        return field;
    }
    // Builds a child LambdaMap over `field` through the framework's child helper.
    LambdaMap* AddChild(DataField* field, Definition define, WORD id = 2)
    {
        return NewChildMap<LambdaMap>(field, this, std::move(define), id);
    }

    using Layvex::InvalidateFields;
    using Layvex::Protect;
    using Layvex::SpecialField;

protected:
    bool DefineFields() override
    {
        if (m_define)
            m_define(*this);
        return true;
    }

private:
    Definition m_define;
};
