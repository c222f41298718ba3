/*
 * Moves data between memory and a CFile through one buffer, storing or loading according to the
 * mode. Integers, counts, strings and tags all end in Write or ReadExactly, so the buffering stays
 * in Read, Write, FillBuffer and Flush. Classes and objects are numbered as they pass: storedIndex
 * maps addresses to numbers when storing, and loaded maps numbers back when loading. Both sides
 * must take numbers in the same order, since a later reference carries nothing else. When storing,
 * the last bytes reach the file only through Flush, Close or the destructor.
 */
#include "port/afx/Archive.h"

#include "port/afx/Files.h"
#include "util/Bytes.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr WORD nullTag = 0x0000;
constexpr WORD newClassTag = 0xFFFF;
constexpr WORD classTag = 0x8000;
// Indexes from 0x7FFF up need the 32-bit form: this value announces it, and 0x8000 | 0x7FFF would
// be 0xFFFF, the new-class tag.
constexpr WORD bigObjectTag = 0x7FFF;      // a 32-bit tag follows
constexpr DWORD bigClassTag = 0x80000000;  // the class bit of a 32-bit tag
// Keeps each index clear of the class bit of a 32-bit tag.
constexpr DWORD maxMapCount = 0x3FFFFFFE;

constexpr BYTE stringByteMax = 0xFF;  // a length of 0xFF or more is written as a word or a double word
constexpr WORD stringWordMax = 0xFFFF;
constexpr WORD unicodeStringMark = 0xFFFE;  // after 0xFF: the string that follows is UTF-16

// Strings are read in pieces of this size, so that a damaged length costs no more memory than the file holds.
constexpr UINT stringPiece = 64 * 1024;

}  // namespace

CArchive::CArchive(CFile* archiveFile, UINT mode, int size, void* callerBuffer)
    : m_nMode(mode), file(archiveFile), buffer(nullptr), bufferSize(size > 0 ? static_cast<UINT>(size) : 4096)
{
    if (file != nullptr)
        m_strFileName = file->GetFilePath();
    // A caller's buffer counts only together with a positive size; otherwise the archive uses its
    // own.
    if (callerBuffer != nullptr && size > 0) {
        buffer = static_cast<BYTE*>(callerBuffer);
    } else {
        // The raw pointer taken next stays valid only as long as ownBuffer is not resized again.
        ownBuffer.resize(bufferSize);
        buffer = ownBuffer.data();
    }
}

CArchive::~CArchive()
{
    if (file == nullptr || (m_nMode & bNoFlushOnDelete) != 0)
        return;
    try {
        // Exceptions are thrown as pointers, so the handler must release them with Delete. One
        // that left the destructor would end the program.
        Close();
    } catch (CException* e) {
        e->Delete();
    }
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::RequireFile() const
{
    if (file == nullptr)
        Throw(CArchiveException::generic);
}

void CArchive::RequireLoading() const
{
    // The file is checked before the mode, so a closed archive reports generic whichever way it
    // was opened.
    RequireFile();
    if (!IsLoading())
        Throw(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    RequireFile();
    if (!IsStoring())
        Throw(CArchiveException::readOnly);
}

UINT CArchive::GetObjectSchema()
{
    // A Serialize that needs the schema more than once must keep the result, since a second call
    // returns (UINT)-1.
    UINT schema = objectSchema;
    objectSchema = static_cast<UINT>(-1);
    return schema;
}

UINT CArchive::FillBuffer()
{
    // Overwrites the buffer from its start, so it may be called only when current equals filled.
    current = 0;
    filled = file->Read(buffer, bufferSize);
    return filled;
}

UINT CArchive::Read(void* target, UINT count)
{
    RequireLoading();
    auto* out = static_cast<BYTE*>(target);
    UINT done = 0;
    while (done < count) {
        if (current == filled) {
            // A large read goes straight to the file once the buffer is used up.
            if (count - done >= bufferSize) {
                // With a 4096-byte buffer, 10 bytes left in it and 5000 wanted, 10 are copied and
                // the other 4990 are read directly. The buffer stays empty, so the next read
                // continues at the file's position.
                UINT got = file->Read(out + done, count - done);
                done += got;
                break;
            }
            if (FillBuffer() == 0)
                break;
        }
        UINT piece = std::min(count - done, filled - current);
        std::memcpy(out + done, buffer + current, piece);
        current += piece;
        done += piece;
    }
    return done;
}

void CArchive::ReadExactly(void* target, UINT count)
{
    if (Read(target, count) != count)
        Throw(CArchiveException::endOfFile);
}

void CArchive::Write(const void* source, UINT count)
{
    RequireStoring();
    const auto* in = static_cast<const BYTE*>(source);
    while (count > 0) {
        if (current == bufferSize)
            Flush();
        // Only an empty buffer may be bypassed, or the new bytes would overtake those waiting.
        // With 4000 of 4096 bytes waiting and 5000 to write, 96 fill the buffer, it is flushed,
        // and 4904 go straight to the file.
        if (current == 0 && count >= bufferSize) {
            file->Write(in, count);
            return;
        }
        UINT piece = std::min(count, bufferSize - current);
        std::memcpy(buffer + current, in, piece);
        current += piece;
        in += piece;
        count -= piece;
    }
}

void CArchive::Flush()
{
    RequireFile();
    if (IsStoring()) {
        if (current > 0) {
            UINT waiting = current;
            // Cleared before the write, so that if the write throws, a later Flush or the
            // destructor does not send the same bytes again.
            current = 0;
            file->Write(buffer, waiting);
        }
        return;
    }
    // With 4096 bytes buffered and 100 handed out, the file moves back by 3996. The cast comes
    // before the minus because a negated UINT is a large positive number.
    if (current != filled)
        file->Seek(-static_cast<LONG>(filled - current), CFile::current);
    current = filled = 0;
}

void CArchive::Close()
{
    if (file == nullptr)
        return;
    // If this throws, the file is still attached, but the buffer already counts as empty, so
    // closing again only lets go of the file.
    if (IsStoring())
        Flush();
    file = nullptr;
}

void CArchive::Abort()
{
    // Later reads and writes throw generic, and the destructor finds nothing to do.
    file = nullptr;
    current = filled = 0;
}

CArchive& CArchive::PutInteger(ULONGLONG value, int bytes)
{
    BYTE encoded[8];
    // Shifting makes the result independent of the host's byte order: 0x1234 in two bytes becomes
    // 0x34, 0x12. The array limits bytes to 8.
    for (int i = 0; i < bytes; ++i)
        encoded[i] = static_cast<BYTE>(value >> (8 * i));
    Write(encoded, static_cast<UINT>(bytes));
    return *this;
}

ULONGLONG CArchive::GetInteger(int bytes)
{
    BYTE encoded[8];
    ReadExactly(encoded, static_cast<UINT>(bytes));
    ULONGLONG value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<ULONGLONG>(encoded[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(float value)
{
    std::uint32_t bits;
    // Copying the bits keeps the exact value, including signed zeros and NaNs, with no conversion
    // through an integer value.
    std::memcpy(&bits, &value, sizeof bits);
    return PutInteger(bits, 4);
}

CArchive& CArchive::operator<<(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return PutInteger(bits, 8);
}

CArchive& CArchive::operator>>(float& value)
{
    auto bits = static_cast<std::uint32_t>(GetInteger(4));
    std::memcpy(&value, &bits, sizeof bits);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    std::uint64_t bits = GetInteger(8);
    std::memcpy(&value, &bits, sizeof bits);
    return *this;
}

DWORD CArchive::ReadCount()
{
    WORD count;
    *this >> count;
    if (count != 0xFFFF)
        return count;
    DWORD large;
    *this >> large;
    return large;
}

void CArchive::WriteCount(DWORD count)
{
    // 0xFFFF itself takes the long form, because as a word it is the mark: 65534 is written as FE
    // FF, but 65535 as FF FF FF FF 00 00.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

DWORD CArchive::NextIndex()
{
    // When loading, each number taken must be matched by one entry added to loaded. That vector
    // begins with a placeholder for index 0, so its size and mapCount advance together.
    if (mapCount >= maxMapCount)
        Throw(CArchiveException::badIndex);
    return mapCount++;
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    RequireStoring();
    if (runtimeClass == nullptr || runtimeClass->m_wSchema == NON_SERIAL_SCHEMA)
        Throw(CArchiveException::badClass);
    auto known = storedIndex.find(runtimeClass);
    if (known != storedIndex.end()) {
        // Index 3 becomes the word 0x8003; index 0x8000 becomes 0x7FFF followed by 0x80008000.
        if (known->second < bigObjectTag) {
            *this << static_cast<WORD>(classTag | known->second);
        } else {
            *this << bigObjectTag << (bigClassTag | known->second);
        }
        return;
    }
    *this << newClassTag;
    runtimeClass->Store(*this);
    storedIndex[runtimeClass] = NextIndex();
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    RequireLoading();
    if (requested != nullptr && requested->m_wSchema == NON_SERIAL_SCHEMA)
        Throw(CArchiveException::badClass);
    WORD tag;
    *this >> tag;
    DWORD fullTag;
    if (tag == bigObjectTag) {
        *this >> fullTag;
    } else {
        // Brings the short form to the 32-bit layout by moving the class bit up: 0x8003 becomes
        // 0x80000003. The new-class tag 0xFFFF becomes 0x80007FFF, so it passes the class test
        // below and is then recognized by the original word.
        fullTag = (static_cast<DWORD>(tag & classTag) << 16) | (tag & ~classTag);
    }
    if ((fullTag & bigClassTag) == 0) {  // an object, not a class
        if (objectTag == nullptr)
            Throw(CArchiveException::badIndex);
        *objectTag = fullTag;
        return nullptr;
    }

    CRuntimeClass* runtimeClass;
    UINT readSchema;
    if (tag == newClassTag) {
        runtimeClass = CRuntimeClass::Load(*this, &readSchema);
        if (runtimeClass == nullptr || runtimeClass->m_wSchema == NON_SERIAL_SCHEMA)
            Throw(CArchiveException::badClass);
        // The versionable flag is not part of the stored number, so it is masked off before
        // comparing. A versionable class accepts a different number, which is remembered because
        // later references to the class do not repeat it.
        if ((runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA) != readSchema) {
            if ((runtimeClass->m_wSchema & VERSIONABLE_SCHEMA) == 0)
                Throw(CArchiveException::badSchema);
            recordSchema[runtimeClass] = readSchema;
        }
        NextIndex();
        loaded.push_back({runtimeClass, nullptr});
    } else {
        DWORD index = fullTag & ~bigClassTag;
        // The size is tested before the vector is indexed. An entry with no class is an object's,
        // so an object's index used as a class reference is refused.
        if (index == 0 || index >= loaded.size() || loaded[index].runtimeClass == nullptr)
            Throw(CArchiveException::badIndex);
        runtimeClass = loaded[index].runtimeClass;
        auto differing = recordSchema.find(runtimeClass);
        readSchema =
            differing != recordSchema.end() ? differing->second : (runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA);
    }
    if (requested != nullptr && !runtimeClass->IsDerivedFrom(requested))
        Throw(CArchiveException::badClass);
    if (schema != nullptr) {
        *schema = readSchema;
    } else {
        objectSchema = readSchema;
    }
    if (objectTag != nullptr)
        *objectTag = fullTag;
    return runtimeClass;
}

void CArchive::SerializeClass(const CRuntimeClass* runtimeClass)
{
    if (IsStoring()) {
        WriteClass(runtimeClass);
    } else {
        ReadClass(runtimeClass);
    }
}

void CArchive::WriteObject(const CObject* object)
{
    RequireStoring();
    if (object == nullptr) {
        *this << nullTag;
        return;
    }
    // Identity is the address, so an object must stay alive until the archive is done; another one
    // created at the same address would be written as a reference to the first.
    auto known = storedIndex.find(object);
    if (known != storedIndex.end()) {
        if (known->second < bigObjectTag) {
            *this << static_cast<WORD>(known->second);
        } else {
            *this << bigObjectTag << known->second;
        }
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // The number is taken before Serialize runs, so an object that leads back to itself is written
    // as a reference and the recursion ends. For the first object of a new class in a fresh
    // archive, the class gets 1 and the object 2; a second object of that class is written as
    // 0x8001 and gets 3.
    storedIndex[object] = NextIndex();
    // Serialize is not const; storing leaves the object as it was.
    const_cast<CObject*>(object)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    UINT schema = 0;
    DWORD tag = 0;
    CRuntimeClass* runtimeClass = ReadClass(requested, &schema, &tag);
    if (runtimeClass == nullptr) {
        if (tag == 0)
            return nullptr;
        // A class's entry has no object, so its index is refused here, as is that of an object
        // whose reading failed.
        if (tag >= loaded.size() || loaded[tag].object == nullptr)
            Throw(CArchiveException::badIndex);
        CObject* object = loaded[tag].object;
        if (requested != nullptr && !object->IsKindOf(requested))
            Throw(CArchiveException::badClass);
        // The same pointer can be returned several times, so a caller that deletes what it read
        // must delete each object once.
        return object;
    }
    CObject* object = runtimeClass->CreateObject();
    if (object == nullptr)
        Throw(CArchiveException::badClass);
    // Serialize may read further objects and make loaded grow and move, so the position is kept
    // instead of a reference to the entry.
    std::size_t slot = loaded.size();
    try {
        NextIndex();
    } catch (...) {
        delete object;
        throw;
    }
    // Entered before Serialize, in step with WriteObject, so that a reference back to this object
    // finds it while it is still being read.
    loaded.push_back({nullptr, object});
    // Nested objects set their own schema. Restoring the saved one lets an outer Serialize still
    // ask for its own after reading a member object.
    UINT savedSchema = objectSchema;
    objectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // The object was made here and not handed to anyone: it goes with the failed read.
        loaded[slot].object = nullptr;
        objectSchema = savedSchema;
        delete object;
        throw;
    }
    objectSchema = savedSchema;
    return object;
}

CArchive& operator<<(CArchive& ar, const CString& text)
{
    auto length = static_cast<DWORD>(text.GetLength());
    if (length < stringByteMax) {
        ar << static_cast<BYTE>(length);
    } else if (length < unicodeStringMark) {
        // Lengths from 0xFFFE up take the 32-bit form, because as a word 0xFFFE would be read as
        // the UTF-16 mark. A length of 254 is written as FE and 300 as FF 2C 01.
        ar << stringByteMax << static_cast<WORD>(length);
    } else {
        ar << stringByteMax << stringWordMax << length;
    }
    ar.Write(static_cast<LPCTSTR>(text), length);
    return ar;
}

namespace {

// The length prefix; unicode tells that a UTF-16 string follows (as a Unicode build at home writes).
DWORD ReadStringLength(CArchive& ar, bool& unicode)
{
    unicode = false;
    // After the UTF-16 mark the length starts over from its byte form: FF FE FF 05 means five
    // 16-bit units. A second mark is refused, so the loop runs at most twice.
    for (int marks = 0;; ++marks) {
        BYTE byteLength;
        ar >> byteLength;
        if (byteLength < stringByteMax)
            return byteLength;
        WORD wordLength;
        ar >> wordLength;
        if (wordLength == unicodeStringMark) {
            if (marks > 0)
                AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
            unicode = true;
            continue;
        }
        if (wordLength < stringWordMax)
            return wordLength;
        DWORD longLength;
        ar >> longLength;
        return longLength;
    }
}

}  // namespace

CArchive& operator>>(CArchive& ar, CString& text)
{
    bool unicode = false;
    DWORD length = ReadStringLength(ar, unicode);
    // CString takes its length as an int, so a larger one could not be passed on at the end.
    if (length > static_cast<DWORD>(INT_MAX))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    std::string value;
    std::uint64_t bytesLeft = unicode ? std::uint64_t{length} * 2 : length;
    std::vector<BYTE> piece(static_cast<std::size_t>(std::min<std::uint64_t>(bytesLeft, stringPiece)));
    while (bytesLeft > 0) {
        // stringPiece is even, and so is the byte count of UTF-16 text, so no 16-bit unit is split
        // between two pieces.
        UINT size = static_cast<UINT>(std::min<std::uint64_t>(bytesLeft, stringPiece));
        ar.ReadExactly(piece.data(), size);
        if (unicode) {
            // 8-bit text throughout: a character beyond Latin-1 becomes '?'.
            for (UINT i = 0; i + 1 < size; i += 2) {
                const unsigned unit = bytes::Le16(piece, i).value_or(0);
                value.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
            }
        } else {
            value.append(reinterpret_cast<const char*>(piece.data()), size);
        }
        bytesLeft -= size;
    }
    // Assigned only after everything was read, so an exception leaves the caller's string as it
    // was.
    text = CString(value.data(), static_cast<int>(value.size()));
    return ar;
}

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    // With no class requested, an object of whatever class was recorded is accepted; callers that
    // need a certain class use ReadObject with it.
    object = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& object)
{
    object = ar.ReadObject(nullptr);
    return ar;
}

void SerializeList(CArchive& ar, CStringList& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(list.GetCount()));
        for (POSITION p = list.GetHeadPosition(); p != nullptr;)
            ar << list.GetNext(p);
        return;
    }
    // A count larger than the data ends in an endOfFile exception, and the strings read before it
    // stay in the list.
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        CString text;
        ar >> text;
        list.AddTail(text);
    }
}

void SerializeList(CArchive& ar, CObList& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(list.GetCount()));
        for (POSITION p = list.GetHeadPosition(); p != nullptr;)
            ar << list.GetNext(p);
        return;
    }
    // Null elements keep their places: they are stored as tag 0 and come back as null. An object
    // listed twice comes back as the same pointer twice.
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        CObject* object = nullptr;
        ar >> object;
        list.AddTail(object);
    }
}
