/*
 * Exercises the port's MFC-style list, array and map classes through their public calls, with
 * contents small or regular enough to work out by hand. Lists and maps are walked with a POSITION
 * that the walking calls move on and that becomes null at the end, while arrays go by index. The
 * containers are local to their test, so no state passes between tests. Within a test the steps
 * build on one another, so a line added or moved changes what later expectations must say.
 */
#include "port/afx/Array.h"
#include "port/afx/Lists.h"
#include "port/afx/Map.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Forward(const CStringList& list)
{
    std::vector<std::string> out;
    // The loop has no step of its own: GetNext returns the element at pos and moves pos on, to
    // null after the tail.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        out.emplace_back(list.GetNext(pos));
    return out;
}

// Walks from the tail through GetPrev, so comparing it with Forward shows that the links agree in
// both directions.
std::vector<std::string> Backward(const CStringList& list)
{
    std::vector<std::string> out;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;)
        out.emplace_back(list.GetPrev(pos));
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(CList, KeepsOrderThroughInsertsAndRemovals)
{
    CStringList list(2);  // a small block size makes the list grow and reuse nodes
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail("b");
    list.AddHead("a");
    POSITION c = list.AddTail(CString("c"));
    list.InsertAfter(c, "d");
    list.InsertBefore(c, "b2");
    // A null position means the end of the list for InsertAfter and the front for InsertBefore, so
    // "e" becomes the tail and "0" the head.
    list.InsertAfter(nullptr, "e");
    list.InsertBefore(nullptr, "0");
    EXPECT_EQ(Forward(list), (Strings{"0", "a", "b", "b2", "c", "d", "e"}));
    EXPECT_EQ(Backward(list), (Strings{"e", "d", "c", "b2", "b", "a", "0"}));
    EXPECT_EQ(list.GetCount(), 7);

    EXPECT_EQ(list.GetAt(list.Find("c")), "c");
    EXPECT_EQ(list.Find("zz"), nullptr);
    // A search with a start position begins after that position, so the only "a" is not found a
    // second time.
    EXPECT_EQ(list.Find("a", list.Find("a")), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(3)), "b2");
    // Indexes count from zero, so with seven elements 6 is the last and 7 the first that gives
    // null.
    EXPECT_EQ(list.FindIndex(7), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    list.SetAt(list.Find("b2"), "B");
    list.RemoveAt(list.Find("c"));
    EXPECT_EQ(list.RemoveHead(), "0");
    EXPECT_EQ(list.RemoveTail(), "e");
    EXPECT_EQ(list.GetHead(), "a");
    EXPECT_EQ(list.GetTail(), "d");
    EXPECT_EQ(Forward(list), (Strings{"a", "b", "B", "d"}));

    // Appending a list to itself must stop after the four elements it had at the start; a walk to
    // the moving end would never finish.
    list.AddTail(&list);
    EXPECT_EQ(Forward(list), (Strings{"a", "b", "B", "d", "a", "b", "B", "d"}));
    while (!list.IsEmpty())
        list.RemoveHead();
    list.AddTail("again");
    EXPECT_EQ(Forward(list), Strings{"again"});
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(CList, RefusesElementsThatAreNotThere)
{
    CPtrList list;
    EXPECT_THROW(list.GetHead(), std::out_of_range);
    EXPECT_THROW(list.RemoveTail(), std::out_of_range);
    // GetNext changes the position it is given, so it needs a named variable rather than a bare
    // nullptr.
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), std::out_of_range);
    int x = 0;
    list.AddHead(&x);
    EXPECT_EQ(list.GetHead(), &x);
}

TEST(CList, TypedListsHoldTheirElements)
{
    CList<int, int> numbers(10);
    // With blocks of 10, 25 elements need a third block, so the walk crosses block borders; 0 to
    // 24 add up to 300.
    for (int i = 0; i < 25; ++i)
        numbers.AddTail(i);
    int sum = 0;
    for (POSITION pos = numbers.GetHeadPosition(); pos != nullptr;)
        sum += numbers.GetNext(pos);
    EXPECT_EQ(sum, 300);
    CList<int, int> more;
    more.AddTail(-1);
    numbers.AddHead(&more);
    EXPECT_EQ(numbers.GetHead(), -1);
}

// Node blocks come from the thread's small blocks up to their largest size and from the allocator
// beyond; a list filled on one thread may be emptied on another.
TEST(CList, NodeBlocksOfEverySizeFillEmptyAndRefill)
{
    for (const int blockSize : {1, 20, 100}) {
        SCOPED_TRACE(blockSize);
        CList<int, int> numbers(blockSize);
        // The second round fills the list again after RemoveAll, so a node handed out twice or a
        // stale link would spoil the sum.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 250; ++i)
                numbers.AddTail(i);
            int sum = 0;
            for (POSITION pos = numbers.GetHeadPosition(); pos != nullptr;)
                sum += numbers.GetNext(pos);
            EXPECT_EQ(sum, 250 * 249 / 2);
            numbers.RemoveAll();
        }
        numbers.AddTail(7);
        // The join comes before the list is touched again, so the two threads never use it at
        // once; the AddHead below then shows that it still works on the first thread.
        std::thread([&numbers] { numbers.RemoveAll(); }).join();
        EXPECT_TRUE(numbers.IsEmpty());
        numbers.AddHead(8);
        EXPECT_EQ(numbers.GetHead(), 8);
    }
}

TEST(CArray, GrowsInsertsAndRemoves)
{
    CArray<int, int> a;
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(5), 0);
    // Growing from one element to four fills the gap with zeros: {5, 0, 0, 9}.
    a.SetAtGrow(3, 9);
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[1], 0);
    a.InsertAt(1, 7, 2);
    EXPECT_EQ((std::vector<int>(a.GetData(), a.GetData() + a.GetSize())), (std::vector<int>{5, 7, 7, 0, 0, 9}));
    // Takes three elements from index 2 on, so {5, 7, 7, 0, 0, 9} becomes {5, 7, 9}.
    a.RemoveAt(2, 3);
    EXPECT_EQ((std::vector<int>(a.GetData(), a.GetData() + a.GetSize())), (std::vector<int>{5, 7, 9}));
    a.ElementAt(0) = 4;
    a.SetAt(1, 6);
    EXPECT_EQ(a.GetAt(0) + a.GetAt(1), 10);
    EXPECT_THROW(a.GetAt(3), std::out_of_range);
    EXPECT_THROW(a.SetAt(-1, 0), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(3), std::out_of_range);
    a.SetSize(1);
    EXPECT_EQ(a.GetSize(), 1);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, StringArrayCopiesAndAppends)
{
    CStringArray s;
    s.Add("one");
    // Growing can move the storage that s[0] refers to, so the value must outlive the old storage.
    s.SetAtGrow(2, s[0]);  // an element of the array itself, while it grows
    EXPECT_EQ(s[2], "one");
    EXPECT_EQ(s[1], "");
    CStringArray t;
    t.Copy(s);
    // Append returns the index of the first element it added, which is the old size.
    EXPECT_EQ(t.Append(s), 3);
    EXPECT_EQ(t.GetSize(), 6);
    EXPECT_EQ(t[5], "one");
}

TEST(CMap, SetsLooksUpAndRemoves)
{
    CMap<DWORD, DWORD, CString, const CString&> map;
    map.InitHashTable(17);
    // With the hash of key >> 4, keys 0 to 99 fall into only seven buckets, up to sixteen in each,
    // so lookups must walk chains. Key 42 gets 42 % 5 = 2 letters.
    for (DWORD k = 0; k < 100; ++k)
        map.SetAt(k, CString('x', static_cast<int>(k % 5)));
    EXPECT_EQ(map.GetCount(), 100);
    CString value;
    EXPECT_TRUE(map.Lookup(42, value));
    EXPECT_EQ(value, "xx");
    EXPECT_FALSE(map.Lookup(100, value));
    map[42] = "changed";
    EXPECT_TRUE(map.Lookup(42, value));
    EXPECT_EQ(value, "changed");
    EXPECT_EQ(map[500], "");  // [] adds a missing key
    EXPECT_EQ(map.GetCount(), 101);
    EXPECT_TRUE(map.RemoveKey(500));
    EXPECT_FALSE(map.RemoveKey(500));

    std::map<DWORD, std::string> seen;
    POSITION pos = map.GetStartPosition();
    // GetNextAssoc moves pos past the entry it returns, which is why that entry can be removed
    // inside the loop. All 100 keys must still be seen, and the 50 odd ones remain.
    while (pos != nullptr) {
        DWORD key;
        CString text;
        map.GetNextAssoc(pos, key, text);
        seen[key] = text;
        if (key % 2 == 0)
            map.RemoveKey(key);  // the entry just given may go
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(map.GetCount(), 50);
    map.InitHashTable(7);  // rehashes what is there
    EXPECT_TRUE(map.Lookup(43, value));
    EXPECT_FALSE(map.Lookup(44, value));
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMap, WalksBucketsInTheHomeOrder)
{
    // Keys hash to key >> 4 modulo 17; within a bucket the latest entry comes first.
    CMap<DWORD, DWORD, int, int> map;
    for (DWORD key : {0x20u, 0x10u, 0x110u, 0x00u})
        map[key] = 1;
    std::vector<DWORD> order;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        DWORD key;
        int v;
        map.GetNextAssoc(pos, key, v);
        order.push_back(key);
    }
    // 0x110 >> 4 is 17, which lands in bucket 0 together with 0x00. The later 0x00 comes first
    // there, followed by 0x10 from bucket 1 and 0x20 from bucket 2, whatever the order of
    // insertion between buckets.
    EXPECT_EQ(order, (std::vector<DWORD>{0x00, 0x110, 0x10, 0x20}));
    EXPECT_EQ(HashKey("ab"), 33u * 'a' + 'b');
}

TEST(CMap, StringAndPointerMaps)
{
    CMapStringToPtr names;
    int a = 1, b = 2;
    names.SetAt("Translate_A", &a);
    names["Translate_B"] = &b;
    void* found = nullptr;
    EXPECT_TRUE(names.Lookup("Translate_B", found));
    EXPECT_EQ(found, &b);
    EXPECT_FALSE(names.Lookup("translate_b", found));  // exact, case included

    CMapPtrToPtr pointers(10);
    pointers.SetAt(&a, &b);
    EXPECT_TRUE(pointers.Lookup(&a, found));
    EXPECT_EQ(found, &b);
    // &b was stored only as a value, so it is no key.
    EXPECT_FALSE(pointers.Lookup(&b, found));
}
