// CArchive: the class library's binary archive over a CFile, with the home platform's byte layout so that
// archives move between the two: integers little-endian at their home widths; a CString as its length
// (a byte below 0xFF; else 0xFF and a 16-bit length; else 0xFF, 0xFFFF and a 32-bit length) and its
// characters; a count as 16 bits, or 0xFFFF and 32 bits; a class the first time as the new-class tag
// 0xFFFF, the 16-bit schema, the 16-bit name length and the name, afterwards as 0x8000 | its index;
// an object by pointer as its class and its Serialize, a null pointer as 0, one already in the archive
// as its index. Classes and objects share one index sequence starting at 1.
//
// Everything read is checked: a truncated archive throws CArchiveException* (endOfFile), a bad tag or
// index badIndex, an unknown or unexpected class badClass, an unreadable schema badSchema. Nothing is
// read past what the file holds.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Lists.h"
#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // A buffer of the caller's may be given; it must hold bufferSize bytes and outlive the archive.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Flushes a storing archive that is still open (unless bNoFlushOnDelete); errors are dropped here.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0 ? TRUE : FALSE; }
    BOOL IsStoring() const { return (m_nMode & load) == 0 ? TRUE : FALSE; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return current == filled ? TRUE : FALSE; }
    CFile* GetFile() const { return file; }

    // The schema of the object being read (or of the class record ReadClass read last); reading it
    // clears it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { objectSchema = schema; }

    // Up to count bytes; fewer only at the end of the file.
    UINT Read(void* buffer, UINT count);
    // Exactly count bytes, or CArchiveException (endOfFile).
    void ReadExactly(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Storing: writes the buffer to the file. Loading: gives back what was read ahead, so that the file's
    // position is the archive's and the buffer is empty.
    void Flush();
    // Flushes and lets go of the file (which stays open).
    void Close();
    // Lets go of the file without flushing and without throwing.
    void Abort();

    // Reads a class record or reference. With requested, the class must derive from it. The schema goes
    // to *schema, or to the archive's object schema when schema is null. A tag that is not a class is
    // handed out in *objectTag (the result is then null) or, without objectTag, throws badIndex.
    CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr,
                             UINT* schema = nullptr,
                             DWORD* objectTag = nullptr);
    void WriteClass(const CRuntimeClass* runtimeClass);
    // WriteClass when storing, ReadClass(runtimeClass) when loading.
    void SerializeClass(const CRuntimeClass* runtimeClass);

    // A new object of the recorded class, read by its Serialize; the same pointer for a later reference;
    // null for a null pointer. With requested, the object must be of that kind (badClass otherwise).
    CObject* ReadObject(const CRuntimeClass* requested);
    void WriteObject(const CObject* object);

    DWORD ReadCount();
    void WriteCount(DWORD count);

    CArchive& operator<<(BYTE value) { return PutInteger(value, 1); }
    CArchive& operator<<(char value) { return PutInteger(static_cast<BYTE>(value), 1); }
    CArchive& operator<<(signed char value) { return PutInteger(static_cast<BYTE>(value), 1); }
    CArchive& operator<<(WORD value) { return PutInteger(value, 2); }
    CArchive& operator<<(short value) { return PutInteger(static_cast<WORD>(value), 2); }
    CArchive& operator<<(DWORD value) { return PutInteger(value, 4); }
    CArchive& operator<<(int value) { return PutInteger(static_cast<DWORD>(value), 4); }
    CArchive& operator<<(ULONGLONG value) { return PutInteger(value, 8); }
    CArchive& operator<<(LONGLONG value) { return PutInteger(static_cast<ULONGLONG>(value), 8); }
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);

    CArchive& operator>>(BYTE& value)
    {
        value = static_cast<BYTE>(GetInteger(1));
        return *this;
    }
    CArchive& operator>>(char& value)
    {
        value = static_cast<char>(GetInteger(1));
        return *this;
    }
    CArchive& operator>>(signed char& value)
    {
        value = static_cast<signed char>(GetInteger(1));
        return *this;
    }
    CArchive& operator>>(WORD& value)
    {
        value = static_cast<WORD>(GetInteger(2));
        return *this;
    }
    CArchive& operator>>(short& value)
    {
        value = static_cast<short>(GetInteger(2));
        return *this;
    }
    CArchive& operator>>(DWORD& value)
    {
        value = static_cast<DWORD>(GetInteger(4));
        return *this;
    }
    CArchive& operator>>(int& value)
    {
        value = static_cast<int>(static_cast<DWORD>(GetInteger(4)));
        return *this;
    }
    CArchive& operator>>(ULONGLONG& value)
    {
        value = GetInteger(8);
        return *this;
    }
    CArchive& operator>>(LONGLONG& value)
    {
        value = static_cast<LONGLONG>(GetInteger(8));
        return *this;
    }
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);

    CString m_strFileName;  // named in the archive's exceptions
    UINT m_nMode;

private:
    CArchive& PutInteger(ULONGLONG value, int bytes);
    ULONGLONG GetInteger(int bytes);
    void RequireLoading() const;
    void RequireStoring() const;
    void RequireFile() const;
    [[noreturn]] void Throw(int cause) const;
    // Refills the empty buffer from the file; the number of bytes now buffered.
    UINT FillBuffer();
    // The next index of the class and object sequence, refusing a damaged count.
    DWORD NextIndex();

    CFile* file;
    std::vector<BYTE> ownBuffer;
    BYTE* buffer;
    UINT bufferSize;
    UINT current = 0;  // loading: next byte to hand out; storing: bytes waiting
    UINT filled = 0;   // loading: bytes in the buffer
    UINT objectSchema = static_cast<UINT>(-1);
    DWORD mapCount = 1;

    // Storing: index of each class and object written.
    std::unordered_map<const void*, DWORD> storedIndex;
    // Loading: what each index stands for.
    struct Loaded {
        CRuntimeClass* runtimeClass;
        CObject* object;
    };
    std::vector<Loaded> loaded{{nullptr, nullptr}};
    // Loading: the schema read for a versionable class whose record differs from the class's own.
    std::unordered_map<const CRuntimeClass*, UINT> recordSchema;
};

CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
CArchive& operator>>(CArchive& ar, const CObject*& object);

// The archive forms of the lists: the count (WriteCount), then each element (a string; an object by
// pointer). Loading appends to the list.
void SerializeList(CArchive& ar, CStringList& list);
void SerializeList(CArchive& ar, CObList& list);
