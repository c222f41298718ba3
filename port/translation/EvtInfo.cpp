/*
 * Keeps the fields and match keys of one translated event in lists and frees the fields when the
 * object goes. Both field lists share the helpers for appending, walking and deleting. A walk
 * takes its position from a GetFirst call and hands it back to the matching Get call until that
 * returns 0.
 */
#include "port/translation/EvtInfo.h"

#include <new>

namespace {

void DeleteFields(CPtrList& fields)
{
    for (POSITION p = fields.GetHeadPosition(); p != nullptr;)
        delete static_cast<CField*>(fields.GetNext(p));
    fields.RemoveAll();
}

int Append(CPtrList& fields, CField* field)
{
    if (field == nullptr)
        return 0;
    try {
        // The list node may find no memory; the field is already ours by then, so it is deleted
        // and the caller must not touch it after a 0.
        fields.AddTail(field);
    } catch (const std::bad_alloc&) {
        delete field;
        return 0;
    }
    return 1;
}

int Deliver(const CPtrList& fields, CField*& field, POSITION& position)
{
    if (position == nullptr)
        return 0;
    // GetNext sets position to null after the last field: that field still returns 1, and the next
    // call returns 0 and leaves field as it was.
    field = static_cast<CField*>(fields.GetNext(position));
    return 1;
}

}  // namespace

CEvtInfo::CEvtInfo() = default;

CEvtInfo::~CEvtInfo()
{
    DeleteFields(m_Fields);
    DeleteFields(m_AnalysisFields);
}

int CEvtInfo::AddField(CField* field)
{
    return Append(m_Fields, field);
}

int CEvtInfo::AddAnalysisField(CField* field)
{
    return Append(m_AnalysisFields, field);
}

int CEvtInfo::AddMatchKey(CString key)
{
    m_MatchKeys.AddTail(key);
    return 1;
}

int CEvtInfo::GetFirstFieldPosition(POSITION& position) const
{
    position = m_Fields.GetHeadPosition();
    return position != nullptr ? 1 : 0;
}

int CEvtInfo::GetField(CField*& field, POSITION& position) const
{
    return Deliver(m_Fields, field, position);
}

int CEvtInfo::GetFirstAnalysisFieldPosition(POSITION& position) const
{
    position = m_AnalysisFields.GetHeadPosition();
    return position != nullptr ? 1 : 0;
}

int CEvtInfo::GetAnalysisField(CField*& field, POSITION& position) const
{
    return Deliver(m_AnalysisFields, field, position);
}

int CEvtInfo::GetFirstKeyPosition(POSITION& position) const
{
    position = m_MatchKeys.GetHeadPosition();
    return position != nullptr ? 1 : 0;
}

int CEvtInfo::GetKey(CString& key, POSITION& position) const
{
    if (position == nullptr)
        return 0;
    key = m_MatchKeys.GetNext(position);
    return 1;
}
