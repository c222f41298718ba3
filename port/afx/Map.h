// CMap: the class library's hash map, with its bucket layout, hash functions and iteration order
// (buckets in index order, the latest insertion first within a bucket), so that code which walks a map
// sees its entries in the order it would at home. CMapPtrToPtr and CMapStringToPtr are its common forms.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/NodePool.h"
#include "port/afx/Position.h"
#include "port/win32/WinTypes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

// The hash of a key; CMap takes the bucket as hash modulo the table size. A key type of one's own
// gets an overload of HashKey beside it.
template <class K>
requires(std::is_integral_v<K> || std::is_enum_v<K>) UINT HashKey(K key)
{
    return static_cast<UINT>(key) >> 4;
}
template <class K>
requires std::is_pointer_v<K> UINT HashKey(K key)
{
    return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key)) >> 4;
}
UINT HashKey(const char* key);
inline UINT HashKey(char* key)
{
    return HashKey(static_cast<const char*>(key));
}
inline UINT HashKey(const CString& key)
{
    return HashKey(static_cast<const char*>(key));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    explicit CMap(int nBlockSize = 10) : pool(nBlockSize) {}
    ~CMap() { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int GetCount() const { return count; }
    BOOL IsEmpty() const { return count == 0; }
    UINT GetHashTableSize() const { return tableSize; }

    // Sets the number of buckets (17 by default; a prime spreads keys best). Entries already in the map
    // are rehashed into the new table.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        if (hashSize == 0)
            hashSize = 1;
        std::unique_ptr<Assoc*[]> old = std::move(table);
        UINT oldSize = tableSize;
        tableSize = hashSize;
        if (bAllocNow || count != 0)
            table = std::make_unique<Assoc*[]>(tableSize);
        if (old == nullptr)
            return;
        for (UINT b = 0; b < oldSize; ++b) {
            for (Assoc* a = old[b]; a != nullptr;) {
                Assoc* next = a->next;
                a->bucket = BucketOf(a->key);
                a->next = table[a->bucket];
                table[a->bucket] = a;
                a = next;
            }
        }
    }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const Assoc* a = Find(key);
        if (a == nullptr)
            return FALSE;
        rValue = a->value;
        return TRUE;
    }

    // The value under key, added value-initialised when missing.
    VALUE& operator[](ARG_KEY key)
    {
        if (Assoc* a = Find(key))
            return a->value;
        if (table == nullptr)
            table = std::make_unique<Assoc*[]>(tableSize);
        UINT bucket = BucketOf(key);
        Assoc* a = pool.New(key, bucket);
        a->next = table[bucket];
        table[bucket] = a;
        ++count;
        return a->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (table == nullptr)
            return FALSE;
        for (Assoc** link = &table[BucketOf(key)]; *link != nullptr; link = &(*link)->next) {
            if ((*link)->key == key) {
                Assoc* gone = *link;
                *link = gone->next;
                pool.Delete(gone);
                if (--count == 0)
                    RemoveAll();
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll()
    {
        if (table != nullptr) {
            for (UINT b = 0; b < tableSize; ++b) {
                for (Assoc* a = table[b]; a != nullptr;) {
                    Assoc* next = a->next;
                    pool.Delete(a);
                    a = next;
                }
            }
        }
        table.reset();
        count = 0;
        pool.ReleaseBlocks();
    }

    POSITION GetStartPosition() const { return AsPosition(FirstFrom(0)); }
    // Gives the entry at rNextPosition and moves it to the next one (null after the last). The entry
    // just given may be removed before the next call.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (rNextPosition == nullptr)
            throw std::out_of_range("CMap: null POSITION");
        const Assoc* a = reinterpret_cast<const Assoc*>(rNextPosition);
        rKey = a->key;
        rValue = a->value;
        rNextPosition = AsPosition(a->next != nullptr ? a->next : FirstFrom(a->bucket + 1));
    }

private:
    struct Assoc {
        template <class K>
        Assoc(K&& k, UINT b) : key(std::forward<K>(k)), bucket(b)
        {
        }
        Assoc* next = nullptr;
        KEY key;
        VALUE value{};
        UINT bucket;
    };

    template <class K>
    UINT BucketOf(const K& key) const
    {
        return HashKey(static_cast<ARG_KEY>(key)) % tableSize;
    }
    Assoc* Find(ARG_KEY key) const
    {
        if (table == nullptr)
            return nullptr;
        for (Assoc* a = table[BucketOf(key)]; a != nullptr; a = a->next) {
            if (a->key == key)
                return a;
        }
        return nullptr;
    }
    Assoc* FirstFrom(UINT bucket) const
    {
        if (table == nullptr)
            return nullptr;
        for (; bucket < tableSize; ++bucket) {
            if (table[bucket] != nullptr)
                return table[bucket];
        }
        return nullptr;
    }
    static POSITION AsPosition(const Assoc* a) { return reinterpret_cast<POSITION>(const_cast<Assoc*>(a)); }

    NodePool<Assoc> pool;
    std::unique_ptr<Assoc*[]> table;
    UINT tableSize = 17;
    int count = 0;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
