#include "layvex/framework/IDList.h"

#include <algorithm>
#include <new>

IDList::~IDList()
{
    delete[] m_pIDs;
}

bool IDList::Add(WORD id)
{
    if (m_nCount == m_nCapacity) {
        WORD* grown = new (std::nothrow) WORD[m_nCapacity + 8];
        if (!grown)
            return false;
        std::copy(m_pIDs, m_pIDs + m_nCount, grown);
        delete[] m_pIDs;
        m_pIDs = grown;
        m_nCapacity += 8;
    }
    m_pIDs[m_nCount++] = id;
    return true;
}

bool IDList::IsMember(WORD id) const
{
    return std::find(m_pIDs, m_pIDs + m_nCount, id) != m_pIDs + m_nCount;
}
