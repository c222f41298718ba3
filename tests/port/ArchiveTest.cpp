/*
 * Pins down the byte format and error behaviour of the MFC-style archive, together with the
 * runtime class data that object records depend on. Store runs a callback against a storing
 * archive and returns the bytes, Loader opens a loading archive over given bytes, and CauseOf
 * reduces a failed read to its exception cause. Many tests compare stored bytes with literal
 * arrays and then load them back. Four small classes provide different levels of class support,
 * from versionable serialization down to a bare name and base.
 */
#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/afx/Object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A serial class as the system's own are written: versionable, schema 1.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem() = default;
    CTestItem(DWORD v, const char* n) : value(v), name(n) {}
    // Stores and loads the fields in one order, since the format carries no field names. The base
    // class Serialize is not called, so an object's data is just these two fields.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << value << name;
        } else {
            // Fetching the schema also clears it, so it is read once and kept for the tests to
            // check.
            seenSchema = ar.GetObjectSchema();
            ar >> value >> name;
        }
    }
    DWORD value = 0;
    CString name;
    UINT seenSchema = 0;
};
// The flag lets records with another schema load, leaving Serialize to look at the number; the
// stored schema is plain 1.
IMPLEMENT_SERIAL(CTestItem, CObject, VERSIONABLE_SCHEMA | 1)

class CTestDerived : public CTestItem {
    DECLARE_SERIAL(CTestDerived)
};
// Without the flag the schema must match, so a record with 4 is refused with badSchema. Serialize
// is inherited.
IMPLEMENT_SERIAL(CTestDerived, CTestItem, 3)

class CTestDynamic : public CObject {
    DECLARE_DYNCREATE(CTestDynamic)
};
IMPLEMENT_DYNCREATE(CTestDynamic, CObject)

class CTestPlain : public CObject {
    DECLARE_DYNAMIC(CTestPlain)
};
// Has a name and a base but no way to create an object, so CreateObject gives null and archives
// refuse it.
IMPLEMENT_DYNAMIC(CTestPlain, CObject)

namespace {

using Bytes = std::vector<BYTE>;

template <typename Fill>
Bytes Store(Fill fill)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fill(ar);
        // Close flushes the buffer into the file, which must happen before the length is taken.
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// A loading archive over a copy of bytes.
struct Loader {
    explicit Loader(Bytes data)
        : bytes(std::move(data)), file(bytes.data(), static_cast<UINT>(bytes.size())), ar(&file, CArchive::load)
    {
    }
    // The order of these members matters: file points into bytes and ar points to file, so they
    // are built in this order and destroyed in reverse.
    Bytes bytes;
    CMemFile file;
    CArchive ar;
};

// Returns the cause of the archive exception that read throws, or none when it returns normally.
// Other exceptions pass through.
int CauseOf(const std::function<void(CArchive&)>& read, const Bytes& bytes)
{
    Loader loader(bytes);
    try {
        read(loader.ar);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        // The exception is thrown by pointer, so the catcher releases it, after taking the cause
        // out.
        e->Delete();
        return cause;
    }
    return CArchiveException::none;
}

TEST(Object, RuntimeClassesKnowTheirBasesAndNames)
{
    CTestDerived derived;
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CTestItem)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CTestItem().IsKindOf(RUNTIME_CLASS(CTestDerived)));
    EXPECT_STREQ(derived.GetRuntimeClass()->m_lpszClassName, "CTestDerived");
    EXPECT_TRUE(derived.IsSerializable());
    EXPECT_FALSE(CTestPlain().IsSerializable());
    EXPECT_EQ(CRuntimeClass::FromName("CTestItem"), RUNTIME_CLASS(CTestItem));
    EXPECT_EQ(CRuntimeClass::FromName("ctestitem"), nullptr) << "names are compared exactly";
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));

    CObject* made = CRuntimeClass::FromName("CTestDynamic")->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTestDynamic)));
    delete made;
    EXPECT_EQ(RUNTIME_CLASS(CTestPlain)->CreateObject(), nullptr);
}

TEST(Archive, IntegersAreLittleEndianAtTheirHomeWidths)
{
    Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE{0x12} << WORD{0x3456} << DWORD{0x789ABCDE} << int{-2} << short{-3} << 'A'
           << LONGLONG{-0x0102030405060708} << ULONGLONG{0x1122334455667788} << 1.5f << -2.25;
    });
    // The negative 64-bit value is FEFDFCFBFAF9F8F8 in two's complement, stored from its low byte
    // F8. 1.5f is 3FC00000 and -2.25 is C002000000000000, also stored low byte first. The whole is
    // 42 bytes.
    Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF, 0xFF, 0xFF, 0xFD, 0xFF, 'A',
                      0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33,
                      0x22, 0x11, 0x00, 0x00, 0xC0, 0x3F, 0,    0,    0,    0,    0,    0,    0x02, 0xC0};
    EXPECT_EQ(bytes, expected);

    Loader loader(bytes);
    BYTE b;
    WORD w;
    DWORD d;
    int i;
    short s;
    char c;
    LONGLONG ll;
    ULONGLONG ull;
    float f;
    double g;
    loader.ar >> b >> w >> d >> i >> s >> c >> ll >> ull >> f >> g;
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(d, 0x789ABCDEu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(ll, -0x0102030405060708);
    EXPECT_EQ(ull, 0x1122334455667788u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, -2.25);
}

TEST(Archive, StringLengthPrefixesAndRoundTrips)
{
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // A length below 0xFF takes one byte. Otherwise 0xFF is followed by a word, up to 0xFFFD,
    // because 0xFFFE in that word marks UTF-16 text and 0xFFFF announces a double word. So 0xFFFE
    // already needs the long form, and 70000, which is 0x11170, is stored as 70 11 01 00 after FF
    // FF FF.
    const Case cases[] = {
        {0, {0x00}},
        {3, {0x03}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        Bytes bytes = Store([&](CArchive& ar) { ar << CString(text.data(), static_cast<int>(text.size())); });
        EXPECT_EQ(bytes, Concat({c.prefix, Text(text)})) << "length " << c.length;
        Loader loader(bytes);
        CString back;
        loader.ar >> back;
        EXPECT_EQ(std::string(back, back.GetLength()), text) << "length " << c.length;
    }
}

TEST(Archive, ReadsTheUtf16StringFormToo)
{
    // FF then FFFE marks UTF-16, 03 counts the units, and three two-byte units follow. U+263A has
    // no single-byte character here and becomes a question mark.
    Loader loader({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 0x3A, 0x26});
    CString text;
    loader.ar >> text;
    EXPECT_EQ(text, "ab?");
}

TEST(Archive, CountsUseAWordOrTheEscapeAndADoubleWord)
{
    // Counts have one escape, 0xFFFF, so 0xFFFE still fits a word while 0xFFFF itself becomes the
    // escape plus FF FF 00 00.
    Bytes bytes = Store([](CArchive& ar) {
        ar.WriteCount(5);
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
        ar.WriteCount(0x12345);
    });
    EXPECT_EQ(bytes,
              (Bytes{0x05, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
    Loader loader(bytes);
    EXPECT_EQ(loader.ar.ReadCount(), 5u);
    EXPECT_EQ(loader.ar.ReadCount(), 0xFFFEu);
    EXPECT_EQ(loader.ar.ReadCount(), 0xFFFFu);
    EXPECT_EQ(loader.ar.ReadCount(), 0x12345u);
}

// Two objects of one class, the first again, and a null pointer.
const Bytes objectArchive = Concat({
    {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00},
    Text("CTestItem"),                         // new class, schema 1, index 1
    {0x07, 0x00, 0x00, 0x00, 0x01, 'a'},       // object index 2
    {0x01, 0x80},                              // the class again, by index
    {0x08, 0x00, 0x00, 0x00, 0x02, 'b', 'c'},  // object index 3
    {0x02, 0x00},                              // object 2 again
    {0x00, 0x00},                              // null
});

// Classes and objects draw their indices from one counter: the class takes 1, a takes 2, b takes
// 3. A tag with the high bit set, 0x8001, names a class by index; without it, 0x0002 names an
// object already written. Writing a again therefore stores two bytes, not a copy.
TEST(Archive, ObjectsWriteAClassRecordThenBackReferences)
{
    CTestItem a(7, "a");
    CTestItem b(8, "bc");
    Bytes bytes = Store([&](CArchive& ar) { ar << &a << &b << &a << static_cast<CObject*>(nullptr); });
    EXPECT_EQ(bytes, objectArchive);

    Loader loader(bytes);
    CTestItem* first = nullptr;
    CTestItem* second = nullptr;
    CTestItem* again = nullptr;
    // Starts as a non-null value so that the check below proves that null was loaded.
    CObject* none = reinterpret_cast<CObject*>(1);
    loader.ar >> first >> second >> again >> none;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->value, 7u);
    EXPECT_EQ(first->name, "a");
    EXPECT_EQ(first->seenSchema, 1u);
    EXPECT_EQ(second->name, "bc");
    EXPECT_EQ(again, first);
    EXPECT_EQ(none, nullptr);
    delete first;
    delete second;
}

TEST(Archive, ClassRecordsAloneAsAStateFileHoldsThem)
{
    Bytes bytes = Store([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CTestItem));
        ar << DWORD{60};
        ar.WriteClass(RUNTIME_CLASS(CTestItem));
    });
    // The second record shrinks to the tag 0x8001 because the class already has index 1; the DWORD
    // between them takes no index.
    EXPECT_EQ(bytes, Concat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Text("CTestItem"), {60, 0, 0, 0, 0x01, 0x80}}));
    Loader loader(bytes);
    EXPECT_EQ(loader.ar.ReadClass(RUNTIME_CLASS(CTestItem)), RUNTIME_CLASS(CTestItem));
    EXPECT_EQ(loader.ar.GetObjectSchema(), 1u);
    EXPECT_EQ(loader.ar.GetObjectSchema(), static_cast<UINT>(-1)) << "reading the schema clears it";
    DWORD interval;
    loader.ar >> interval;
    UINT schema = 0;
    EXPECT_EQ(loader.ar.ReadClass(nullptr, &schema), RUNTIME_CLASS(CTestItem));
    EXPECT_EQ(schema, 1u);
}

TEST(Archive, SchemasOfVersionableClassesReachSerialize)
{
    // Schema 5 differs from the compiled class's 1. The second object refers to the class by index
    // and carries no schema in its bytes.
    Bytes other = Concat({{0xFF, 0xFF, 0x05, 0x00, 0x09, 0x00},
                          Text("CTestItem"),
                          {1, 0, 0, 0, 0x00},
                          {0x01, 0x80},
                          {2, 0, 0, 0, 0x00}});
    Loader loader(other);
    CTestItem* first = nullptr;
    CTestItem* second = nullptr;
    loader.ar >> first >> second;
    EXPECT_EQ(first->seenSchema, 5u);
    EXPECT_EQ(second->seenSchema, 5u) << "a later object of the class keeps the record's schema";
    delete first;
    delete second;

    Bytes wrongSchema = Concat({{0xFF, 0xFF, 0x04, 0x00, 0x0C, 0x00}, Text("CTestDerived")});
    EXPECT_EQ(CauseOf([](CArchive& ar) { ar.ReadClass(); }, wrongSchema), CArchiveException::badSchema);
}

TEST(Archive, DamagedClassesAndIndicesAreRefused)
{
    auto readObject = [](CArchive& ar) {
        delete ar.ReadObject(nullptr);
    };
    auto readItem = [](CArchive& ar) {
        delete ar.ReadObject(RUNTIME_CLASS(CTestDerived));
    };
    EXPECT_EQ(CauseOf(readObject, Concat({{0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00}, Text("Unknown")})),
              CArchiveException::badClass);
    // 0xC8 announces a 200-character name with no bytes behind it, yet the cause is badClass: the
    // length is refused before the name is read.
    EXPECT_EQ(CauseOf(readObject, {0xFF, 0xFF, 0x01, 0x00, 0xC8, 0x00}), CArchiveException::badClass)
        << "a name too long for a class";
    EXPECT_EQ(CauseOf(readObject, {0x05, 0x80}), CArchiveException::badIndex) << "a class never read";
    EXPECT_EQ(CauseOf(readObject, {0x05, 0x00}), CArchiveException::badIndex) << "an object never read";
    auto readTwo = [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        delete ar.ReadObject(nullptr);
    };
    // Index 1 belongs to the class and 2 to the object, so the tag 0x0001 asks for an object where
    // the table holds a class.
    EXPECT_EQ(CauseOf(readTwo,
                      Concat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Text("CTestItem"), {7, 0, 0, 0, 0}, {0x01, 0x00}})),
              CArchiveException::badIndex)
        << "an object reference to the index of a class";
    EXPECT_EQ(CauseOf(readItem, Concat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Text("CTestItem")})),
              CArchiveException::badClass)
        << "a class that is not the kind asked for";
    EXPECT_EQ(CauseOf([](CArchive& ar) { ar.ReadClass(); }, {0x02, 0x00}), CArchiveException::badIndex)
        << "an object tag where a class must stand";
    EXPECT_EQ(CauseOf([](CArchive& ar) { ar.ReadClass(); },
                      Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x00}, Text("CTestPlain")})),
              CArchiveException::badClass)
        << "a class without an archive form";
}

TEST(Archive, EveryTruncationThrowsEndOfFileAndReadsNothingPast)
{
    // The full archive has 34 bytes and takes four reads. Cuts range from 0 to 33 bytes, so at
    // least the last byte is missing and one of the reads must run out.
    for (std::size_t size = 0; size < objectArchive.size(); ++size) {
        Bytes cut(objectArchive.begin(), objectArchive.begin() + static_cast<long>(size));
        // Kept outside the callback so that objects read before the exception can still be freed.
        std::vector<CObject*> got;
        int cause = CauseOf(
            [&](CArchive& ar) {
                for (int i = 0; i < 4; ++i)
                    got.push_back(ar.ReadObject(nullptr));
            },
            cut);
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << size;
        // After a cut at 32, got holds the first object twice; the set makes sure it is deleted
        // once.
        for (CObject* object : std::set<CObject*>(got.begin(), got.end()))
            delete object;
    }
}

TEST(Archive, HugeStringLengthsEndAtTheEndOfTheFile)
{
    // 0x7FFFFFF0 fits a signed 32-bit length, so reading starts and ends when the single byte runs
    // out; 0xFFFFFFF0 does not fit and is refused as badIndex.
    EXPECT_EQ(CauseOf(
                  [](CArchive& ar) {
                      CString s;
                      ar >> s;
                  },
                  {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a'}),
              CArchiveException::endOfFile);
    EXPECT_EQ(CauseOf(
                  [](CArchive& ar) {
                      CString s;
                      ar >> s;
                  },
                  {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}),
              CArchiveException::badIndex);
    EXPECT_EQ(CauseOf(
                  [](CArchive& ar) {
                      CString s;
                      ar >> s;
                  },
                  {0x05, 'a', 'b'}),
              CArchiveException::endOfFile);
}

TEST(Archive, ListsKeepTheirOrder)
{
    CStringList strings;
    strings.AddTail("one");
    strings.AddTail("");
    strings.AddTail("three");
    CTestItem a(1, "x");
    CObList objects;
    objects.AddTail(&a);
    objects.AddTail(&a);
    // A list is a count followed by its elements. Strings take no index, so the class still gets 1
    // and the object 2, and the second entry for a is the tag 0x0002.
    Bytes bytes = Store([&](CArchive& ar) {
        SerializeList(ar, strings);
        SerializeList(ar, objects);
    });
    EXPECT_EQ(bytes,
              Concat({{0x03, 0x00, 0x03},
                      Text("one"),
                      {0x00, 0x05},
                      Text("three"),
                      {0x02, 0x00},
                      {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00},
                      Text("CTestItem"),
                      {1, 0, 0, 0, 1, 'x'},
                      {0x02, 0x00}}));
    Loader loader(bytes);
    CStringList strings2;
    CObList objects2;
    SerializeList(loader.ar, strings2);
    SerializeList(loader.ar, objects2);
    ASSERT_EQ(strings2.GetCount(), 3);
    POSITION p = strings2.GetHeadPosition();
    EXPECT_EQ(strings2.GetNext(p), "one");
    EXPECT_EQ(strings2.GetNext(p), "");
    EXPECT_EQ(strings2.GetNext(p), "three");
    ASSERT_EQ(objects2.GetCount(), 2);
    EXPECT_EQ(objects2.GetHead(), objects2.GetTail());
    delete objects2.GetHead();
}

TEST(Archive, ModesAreEnforced)
{
    // The cause names the mode the archive is in: writeOnly for a read while storing, readOnly for
    // a write while loading.
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    EXPECT_TRUE(storing.IsStoring());
    BYTE b = 0;
    try {
        storing >> b;
        ADD_FAILURE() << "read from a storing archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
    Loader loader({1});
    EXPECT_TRUE(loader.ar.IsLoading());
    try {
        loader.ar << b;
        ADD_FAILURE() << "write to a loading archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::readOnly);
        e->Delete();
    }
}

TEST(Archive, FlushWhileLoadingGivesBackTheReadAhead)
{
    Loader loader({0xAA, 0x01, 0x02, 0x03});
    BYTE first;
    loader.ar >> first;
    EXPECT_EQ(loader.file.GetPosition(), 4u) << "the buffer read ahead";
    // Three of the four buffered bytes are unread, so the file moves back from 4 to 1 and the
    // buffer is emptied. Without that, the seek below would not affect the next read.
    loader.ar.Flush();
    EXPECT_EQ(loader.file.GetPosition(), 1u);
    loader.file.SeekToBegin();
    BYTE again;
    loader.ar >> again;
    EXPECT_EQ(again, 0xAA);
}

TEST(Archive, AbortDropsWhatWasNotFlushedAndTheDestructorFlushes)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << DWORD{1};
        // Abort discards the four buffered bytes and also keeps the destructor from writing them.
        ar.Abort();
    }
    EXPECT_EQ(file.GetLength(), 0u);
    {
        CArchive ar(&file, CArchive::store);
        ar << DWORD{1};
    }
    EXPECT_EQ(file.GetLength(), 4u);
}

TEST(Archive, LargeWritesAndReadsPassTheBuffer)
{
    // The single byte before the block may still be buffered when the block arrives and must come
    // out first; the byte after it shows that the position stayed right.
    std::string big(10000, 'q');
    Bytes bytes = Store([&](CArchive& ar) {
        ar << BYTE{1};
        ar.Write(big.data(), static_cast<UINT>(big.size()));
        ar << BYTE{2};
    });
    ASSERT_EQ(bytes.size(), big.size() + 2);
    Loader loader(bytes);
    BYTE one, two;
    std::string back(big.size(), '\0');
    loader.ar >> one;
    EXPECT_EQ(loader.ar.Read(back.data(), static_cast<UINT>(back.size())), back.size());
    loader.ar >> two;
    EXPECT_EQ(back, big);
    EXPECT_EQ(two, 2);
    char extra;
    EXPECT_EQ(loader.ar.Read(&extra, 1), 0u) << "Read gives fewer bytes at the end instead of throwing";
}

}  // namespace
