#include "layvex/framework/DataList.h"

#include <strings.h>
#include <new>

#include "layvex/framework/DataField.h"

DataList::~DataList()
{
    // Iterative, so that a long list cannot exhaust the stack.
    DataList* rest = next;
    next = nullptr;
    delete field;
    while (rest) {
        DataList* after = rest->next;
        rest->next = nullptr;
        delete rest;
        rest = after;
    }
}

DataList* DataList::Append(DataField* newField)
{
    DataList* node = new (std::nothrow) DataList(newField);
    if (!node)
        return nullptr;
    DataList* tail = this;
    while (tail->next)
        tail = tail->next;
    tail->next = node;
    node->prev = tail;
    return node;
}

DataList* DataList::Find(WORD id)
{
    for (DataList* node = this; node; node = node->next)
        if (node->field && node->field->GetID() == id)
            return node;
    return nullptr;
}

DataList* DataList::Find(const char* name)
{
    if (!name)
        return nullptr;
    for (DataList* node = this; node; node = node->next)
        if (node->field && node->field->GetName() && strcasecmp(node->field->GetName(), name) == 0)
            return node;
    return nullptr;
}
