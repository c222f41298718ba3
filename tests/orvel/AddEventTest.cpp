// Translated events through Orvel::AddEvent: the event's instance, its items, and what
// rule sets and the Communicate callback see of them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "orvel/Orvel.h"
#include "orvel/engine/Engine.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/Registry.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using engine::Value;
using engine::ValueKind;
using orveltest::Finding;

// The registry key whose VersionMajor and VersionMinor values AddEvent turns into the SourceModule
// text, such as "SorvikNT v3.7".
constexpr const char* kVersionKey = "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion";

// Puts the table above bit 20 and the entry above bit 4, so FieldId(3, 1) is 0x300010. With a
// table of 1 or more the result is at least 0x100000 and cannot meet the group marks below.
DWORD FieldId(DWORD table, DWORD entry)
{
    return table << 20 | entry << 4;
}
// Fields with these ids open and close a group instead of carrying a value of their own kind. The
// tests add a small number to tell groups apart, so 0xF1 opens the group that 0x101 closes.
constexpr DWORD kGroupStart = 0xF0;
constexpr DWORD kGroupEnd = 0x100;

// The mask decides whether and how a field becomes an item: 1 shows the value in its own form, 8
// asks for hexadecimal also when combined with 1 as 9, and 2 alone gives no item. An ordinary item
// is labelled from name, a group from label.
template <class T>
CField* Field(DWORD id, T value, const char* label, const char* name, DWORD mask = 1)
{
    auto* f = new CField(id, value, label, name);
    f->AddOutput(mask);
    return f;
}

// The callback handed to Communicate, called once for each finding; user is the vector the caller
// passed along. The slots are copied into strings so that tests can look at them after the
// callback has returned.
void collect(const char* className, const svp* const list, void* user)
{
    auto* out = static_cast<std::vector<Finding>*>(user);
    Finding f{className, {}};
    // The list ends at a null next pointer, and a null list gives a finding without slots.
    for (const svp* p = list; p; p = p->next)
        f.slots.emplace_back(p->name, p->value);
    out->push_back(std::move(f));
}

// One item instance as the engine holds it.
struct Item {
    // The parent is an instance name, either that of the event's entry or that of a group item, so
    // it can be compared directly with entry.name or another item's name.
    std::string className, name, parent, label, source;
    Value value;
};

class AddEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X characters, so this has to be an array that
        // can be changed and not a pointer to a literal.
        char tmpl[] = "/tmp/orvel-event-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        // Copied into a string at once, because the pointer from getenv need not stay valid after
        // the setenv below.
        if (const char* root = std::getenv("SORVIK_ROOT"))
            m_oldRoot = root;
        setenv("SORVIK_ROOT", m_dir.c_str(), 1);
        SetVersion(3, 7);
        m_class = m_dir + "/orvel.cls";
        std::filesystem::copy_file(orveltest::PackedKnowledge("orvel.cls"), m_class);
        m_orvel.ManualMode();
        ASSERT_EQ(m_orvel.Initiate(nullptr, m_class.c_str(), (m_dir + "/local.ins").c_str(), 0, nullptr), 1);
    }
    // The engine is stopped before the directory with its files is removed.
    void TearDown() override
    {
        m_orvel.Hibernate();
        // An unset variable and an empty one are different things, so the old value is kept as an
        // optional and the variable is removed if there was none.
        if (m_oldRoot)
            setenv("SORVIK_ROOT", m_oldRoot->c_str(), 1);
        else
            unsetenv("SORVIK_ROOT");
        std::filesystem::remove_all(m_dir);
    }

    // RegCreateKeyExA opens the key if it exists and creates it otherwise. This can therefore be
    // called again in the middle of a test, even after the key was deleted, and it gives both
    // values their DWORD type back.
    void SetVersion(DWORD major, DWORD minor)
    {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, kVersionKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), 0);
        RegSetValueExA(key, "VersionMajor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&major), sizeof major);
        RegSetValueExA(key, "VersionMinor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&minor), sizeof minor);
        RegCloseKey(key);
    }

    // Enrolls a copy of a shipped rule set, so the engine is given a path inside the test's
    // directory.
    void Enroll(const std::string& shipped)
    {
        std::string path = m_dir + "/" + shipped;
        std::filesystem::copy_file(orveltest::PackedKnowledge(shipped), path);
        ASSERT_TRUE(m_orvel.EnrollRuleSet(path.c_str()));
    }
    // For rules written in the test itself: the source is saved, packed with the same tool call a
    // file would need, and the packed result is enrolled, not the .clp text.
    void EnrollSource(const std::string& name, const std::string& source)
    {
        std::string clp = m_dir + "/" + name + ".clp";
        orveltest::WriteFile(clp, source);
        ASSERT_EQ(orveltest::RunPack({"-o", m_dir + "/" + name, clp}), 0);
        ASSERT_TRUE(m_orvel.EnrollRuleSet((m_dir + "/" + name).c_str()));
    }

    // An error-log event with the keys given and one header field to display.
    std::unique_ptr<CEvtInfo> Event(std::vector<const char*> keys, const char* cls = "clsENT_Errlog")
    {
        auto info = std::make_unique<CEvtInfo>();
        info->SetOrvelClass(cls);
        for (const char* k : keys)
            info->AddMatchKey(k);
        // This field becomes the item COMPUTER_NAME in every event built here. Without at least
        // one display field AddEvent would return 0.
        info->AddField(Field(FieldId(1, 1), CString("SERVER7"), "Computer", "COMPUTER_NAME"));
        return info;
    }

    // Runs the rules and then gathers the findings, in this order because Communicate passes on
    // what Inference has left behind.
    std::vector<Finding> InferAndCollect(int* fired = nullptr)
    {
        // Starts at -1 so that a count which was never filled in cannot pass for "no rule fired".
        int count = -1;
        EXPECT_EQ(m_orvel.Inference(count, "clKRS_Errlog"), 1);
        if (fired)
            *fired = count;
        std::vector<Finding> found;
        EXPECT_EQ(m_orvel.Communicate(collect, nullptr, &found), 1);
        return found;
    }

    // Returns one instance for each event that was accepted and not yet cleaned away.
    static std::vector<engine::InstanceRef> Entries() { return engine::Instances("mdOrVEL::clsENT_Errlog"); }
    // A slot that cannot be read marks the test as failed but does not stop it; the caller then
    // gets an empty value.
    static Value Slot(const engine::InstanceRef& ins, const char* slot)
    {
        Value v;
        EXPECT_TRUE(engine::GetSlot(ins, slot, &v)) << slot;
        return v;
    }
    // Every item, by label.
    static std::map<std::string, Item> Items()
    {
        std::map<std::string, Item> out;
        // Only these classes are looked at, so an item of some other class would be missing from
        // the result.
        for (const char* cls :
             {"clsITM_Group", "clsITM_Number", "clsITM_Generic", "clsITM_String", "clsITM_Date", "clsITM_Register"}) {
            for (const engine::InstanceRef& ins : engine::Instances(std::string("mdOrVEL::") + cls)) {
                Item it{cls,
                        ins.name,
                        Slot(ins, "Parent").text,
                        Slot(ins, "Label").text,
                        Slot(ins, "SourceModule").text,
                        Slot(ins, "Value")};
                EXPECT_EQ(Slot(ins, "Parent").kind, ValueKind::InstanceName);
                EXPECT_EQ(Slot(ins, "Label").kind, ValueKind::String);
                // Labels are the keys of the map, so a repeated one would silently hide an item.
                // Tests that call this must therefore hold one event at a time: two from Event()
                // would both bring a COMPUTER_NAME.
                EXPECT_FALSE(out.count(it.label)) << it.label;
                out[it.label] = it;
            }
        }
        return out;
    }

    std::string m_dir, m_class;
    std::optional<std::string> m_oldRoot;
    Orvel m_orvel;
};

TEST_F(AddEventTest, ZV5EventReportsThroughCommunicateAndKeepsAllItsKeys)
{
    // The rule set has to be enrolled before Inference runs; the next test shows the result
    // without one.
    Enroll("ZV5SysBus.krs");
    // The wanted key is not the last: of several overrides of one slot only the last counts.
    auto info = Event({"OTHER", "ZQP_SYS12_ZV5", "LAST"});
    ASSERT_EQ(m_orvel.AddEvent(*info), 1);

    ASSERT_EQ(Entries().size(), 1u);
    engine::InstanceRef entry = Entries()[0];
    Value keys = Slot(entry, "MatchKeys");
    // MatchKeys holds several values in one slot, and they keep the order in which AddMatchKey was
    // called.
    ASSERT_EQ(keys.items.size(), 3u);
    EXPECT_EQ(keys.items[0].text, "OTHER");
    EXPECT_EQ(keys.items[1].text, "ZQP_SYS12_ZV5");
    EXPECT_EQ(keys.items[2].text, "LAST");
    for (const Value& k : keys.items)
        EXPECT_EQ(k.kind, ValueKind::String);
    EXPECT_EQ(Slot(entry, "SourceModule").text, "SorvikNT v3.7");
    // The entry carries its own name in ObjectID. Rules can match this against the Parent of an
    // item to find what belongs to an event.
    EXPECT_EQ(Slot(entry, "ObjectID").text, entry.name);

    int fired = 0;
    std::vector<Finding> found = InferAndCollect(&fired);
    // Only a lower limit, so the test does not depend on how many rules take part in reaching the
    // finding.
    EXPECT_GE(fired, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].className, "clsRPT_Errlog");
    EXPECT_EQ(found[0].Slot("TheoryID"), "ZV5-0012");
    EXPECT_EQ(found[0].Slot("BriefDescription"), "System bus error");
    EXPECT_EQ(found[0].Slot("EntityType"), "System Bus");
    // The finding leads back to the event through the entry's name.
    EXPECT_EQ(found[0].Slot("EntityName"), entry.name);
    EXPECT_EQ(found[0].Slot("SourceRule"), "mdKRS_ZV5_SysBus::SystemBusError");
    EXPECT_EQ(m_orvel.CleanAndSave(nullptr, Orvel::DeleteTransients), 1);
}

// Communicate does not stay silent when no rule fires: it delivers a single finding of class
// clRPT_NoFault. A caller has to look at the class name and cannot take "something was delivered"
// for a fault.
TEST_F(AddEventTest, NothingEnrolledGivesOnlyNoFault)
{
    auto info = Event({"ZQP_SYS12_ZV5"});
    ASSERT_EQ(m_orvel.AddEvent(*info), 1);
    int fired = -1;
    std::vector<Finding> found = InferAndCollect(&fired);
    EXPECT_EQ(fired, 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].className, "clRPT_NoFault");
}

// An event that is not meant for analysis is skipped with the result 1, the same as success. Only
// the absence of an entry and of items shows that it was passed over.
TEST_F(AddEventTest, EventsThatAreNotAnalysedAddNothing)
{
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        const char* cls;
    } cases[] = {{"unknown class", {"ZQP_SYS12_ZV5"}, "UNKNOWN"},
                 {"empty class", {"ZQP_SYS12_ZV5"}, ""},
                 {"no match key", {}, "clsENT_Errlog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = Event(c.keys, c.cls);
        EXPECT_EQ(m_orvel.AddEvent(*info), 1);
        EXPECT_TRUE(Entries().empty());
        EXPECT_TRUE(Items().empty());
    }
}

TEST_F(AddEventTest, AFailedEntryOrNoDisplayFieldGivesZero)
{
    // A class the class library does not define: no entry, no items.
    auto bogus = Event({"K"}, "clsENT_Bogus");
    // Unlike the skipped events above, a class name that was given but cannot be made into an
    // instance is a failure and returns 0.
    EXPECT_EQ(m_orvel.AddEvent(*bogus), 0);
    EXPECT_TRUE(Items().empty());

    // Analysis fields only: the entry is made, its fields are not.
    CEvtInfo info;
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("K");
    info.AddAnalysisField(Field(FieldId(2, 1), DWORD{5}, "Count", "COUNT"));
    // The result 0 does not mean that nothing was added: the entry stays in the engine without
    // items.
    EXPECT_EQ(m_orvel.AddEvent(info), 0);
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(Items().empty());
}

// One event carries all the fields of the table, and the items are then found again by their
// labels.
TEST_F(AddEventTest, ItemValuesFollowTheFieldsKindWidthAndMask)
{
    struct Case {
        CField* field;
        const char* cls;  // null: no item
        ValueKind kind;
        // Register texts list the lowest bit first, one character per bit of the type: BYTE 6 has
        // bits 1 and 2 set and gives "01100000", and the quad with only bit 63 set ends in its
        // single 1. Hexadecimal values are symbols with an x in front and no padding, so 31
        // becomes x1F, while a string with the hexadecimal mask becomes x0. Dates are year to
        // second followed by 00.
        const char* text;
    } cases[] = {
        {Field(FieldId(3, 1), BYTE{6}, "Status", "status_byte"), "clsITM_Register", ValueKind::String, "01100000"},
        {Field(FieldId(3, 2), WORD{0x8001}, "W", "word_reg"), "clsITM_Register", ValueKind::String, "1000000000000001"},
        {Field(FieldId(3, 3), -1, "I", "int_reg"),
         "clsITM_Register",
         ValueKind::String,
         "11111111111111111111111111111111"},
        {Field(FieldId(3, 4), ULONGLONG{1} << 63, "Q", "quad_reg"),
         "clsITM_Register",
         ValueKind::String,
         "0000000000000000000000000000000000000000000000000000000000000001"},
        {Field(FieldId(3, 5), DWORD{31}, "Hex", "HEX_DWORD", 8), "clsITM_Generic", ValueKind::Symbol, "x1F"},
        {Field(FieldId(3, 6), ULONGLONG{0xDEADBEEFCAFEull}, "Hq", "HEX_QUAD", 9),
         "clsITM_Generic",
         ValueKind::Symbol,
         "xDEADBEEFCAFE"},
        {Field(FieldId(3, 7), CString("text"), "Hs", "HEX_STRING", 8), "clsITM_Generic", ValueKind::Symbol, "x0"},
        {Field(FieldId(3, 8), CString("Disk 3"), "Device", "Device_Name"),
         "clsITM_String",
         ValueKind::String,
         "Disk 3"},
        {Field(FieldId(3, 9), CString(""), "E", "EMPTY_TEXT"), "clsITM_String", ValueKind::String, ""},
        {Field(FieldId(3, 10), CString("\"quoted\" already"), "Q", "QUOTED_TEXT"),
         "clsITM_String",
         ValueKind::String,
         "\"quoted\" already"},
        {Field(FieldId(3, 11), CTime(2024, 3, 5, 6, 7, 8), "When", "TIME_LOGGED"),
         "clsITM_Date",
         ValueKind::String,
         "2024030506070800"},
        {Field(FieldId(3, 12), DWORD{1}, "Carried", "CARRIED_ONLY", 2), nullptr, ValueKind::Nothing, nullptr},
        {Field(FieldId(3, 13), DWORD{1}, "No name", "", 1), nullptr, ValueKind::Nothing, nullptr},
    };
    auto info = Event({"K"});
    for (const Case& c : cases)
        info->AddField(c.field);
    ASSERT_EQ(m_orvel.AddEvent(*info), 1);
    std::string entry = Entries().at(0).name;

    std::map<std::string, Item> items = Items();
    EXPECT_EQ(items.count("COMPUTER_NAME"), 1u);
    // Starts at one for the COMPUTER_NAME item that Event() adds.
    std::size_t made = 1;
    for (const Case& c : cases) {
        std::string label = static_cast<LPCTSTR>(c.field->GetName());
        // Labels are stored in capitals, so "Device_Name" is found as "DEVICE_NAME". The cast to
        // unsigned char is needed because toupper is undefined for negative values.
        for (char& ch : label)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        SCOPED_TRACE(label);
        if (!c.cls) {
            EXPECT_EQ(items.count(label), 0u);
            continue;
        }
        ++made;
        ASSERT_EQ(items.count(label), 1u);
        const Item& it = items[label];
        EXPECT_EQ(it.className, c.cls);
        EXPECT_EQ(it.value.kind, c.kind);
        EXPECT_EQ(it.value.text, c.text);
        EXPECT_EQ(it.parent, entry);
        EXPECT_EQ(it.source, "SorvikNT v3.7");
    }
    // Comparing the total also catches an item made under a label that the loop never asked for,
    // such as one for the field without a name.
    EXPECT_EQ(items.size(), made);
}

// The fields form a tree: FIELD_A, Cpu Module and FIELD_E lie directly under the entry; FIELD_B,
// Regs and Logged under Cpu Module; FIELD_C under Regs; FIELD_D under Logged.
TEST_F(AddEventTest, GroupsNestAndTheWalkGoesOnIntoTheAnalysisFields)
{
    CEvtInfo info;
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("K");
    info.AddField(Field(FieldId(4, 1), DWORD{1}, "a", "FIELD_A"));
    // The opening field is itself the group's item: its value, here -5, becomes the item's Value,
    // and the label comes from "Cpu Module" because the name is empty.
    info.AddField(Field(kGroupStart, -5, "Cpu Module", ""));
    info.AddField(Field(FieldId(4, 2), DWORD{2}, "b", "field_b"));
    info.AddField(Field(kGroupStart + 1, CString("x (y) \"z\""), "Regs", ""));
    info.AddField(Field(FieldId(4, 3), DWORD{3}, "c", "FIELD_C"));
    // Closes Regs only, so the walk is back in Cpu Module and the next group, Logged, gets that as
    // its parent.
    info.AddField(Field(kGroupEnd + 1, DWORD{0}, "", ""));
    info.AddField(Field(kGroupStart + 2, CTime(2024, 3, 5, 6, 7, 8), "Logged", ""));
    // The display fields end inside this group: the analysis fields carry on in it.
    info.AddAnalysisField(Field(FieldId(4, 4), DWORD{4}, "d", "FIELD_D"));
    // Closes Logged, and the next field closes Cpu Module. After these two, FIELD_E belongs to the
    // entry again.
    info.AddAnalysisField(Field(kGroupEnd + 2, DWORD{0}, "", ""));
    info.AddAnalysisField(Field(kGroupEnd, DWORD{0}, "", ""));
    info.AddAnalysisField(Field(FieldId(4, 5), DWORD{5}, "e", "FIELD_E"));
    info.AddAnalysisField(Field(kGroupEnd, DWORD{0}, "", ""));  // at the top level: ends the walk
    info.AddAnalysisField(Field(FieldId(4, 6), DWORD{6}, "f", "FIELD_F"));
    // A walk that ends early at a surplus closing field still counts as success.
    ASSERT_EQ(m_orvel.AddEvent(info), 1);

    std::string entry = Entries().at(0).name;
    std::map<std::string, Item> items = Items();
    // Five fields, A to E, and three groups. The count comes before the lookups because operator[]
    // on a map adds an empty item for a label that is missing.
    ASSERT_EQ(items.size(), 8u);
    const Item& cpu = items["CPU MODULE"];
    const Item& regs = items["REGS"];
    const Item& logged = items["LOGGED"];
    EXPECT_EQ(cpu.className, "clsITM_Group");
    EXPECT_EQ(cpu.value.kind, ValueKind::Integer);
    EXPECT_EQ(cpu.value.integer, -5);
    EXPECT_EQ(regs.value.kind, ValueKind::String);
    EXPECT_EQ(regs.value.text, "x (y) \"z\"");
    // A time becomes an integer when it is the value of a group, whereas an ordinary date item
    // holds the same digits as a string. 2024030506070800 needs more than 32 bits.
    EXPECT_EQ(logged.value.kind, ValueKind::Integer);
    EXPECT_EQ(logged.value.integer, 2024030506070800);

    EXPECT_EQ(items["FIELD_A"].parent, entry);
    EXPECT_EQ(cpu.parent, entry);
    EXPECT_EQ(items["FIELD_B"].parent, cpu.name);
    EXPECT_EQ(regs.parent, cpu.name);
    EXPECT_EQ(items["FIELD_C"].parent, regs.name);
    EXPECT_EQ(logged.parent, cpu.name);
    EXPECT_EQ(items["FIELD_D"].parent, logged.name);
    EXPECT_EQ(items["FIELD_E"].parent, entry);
    EXPECT_EQ(items.count("FIELD_F"), 0u);
}

// Each text travels two ways, as a match key and as the value of a string item. The rule set
// reports both, so a change on either way shows up.
TEST_F(AddEventTest, EventTextWithQuotesAndParenthesesArrivesUnchanged)
{
    // The Echo rule joins an entry with its string items through ObjectID and Parent, and makes
    // one report for each such pair, with the key in BriefDescription and the item's value in
    // FullDescription.
    EnrollSource("echo.krs",
                 "(defmodule mdEcho (import mdOrVEL ?ALL))\n"
                 "(defrule mdEcho::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                 "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdEcho)))\n"
                 "(defrule mdEcho::Echo (ORVEL INFERENCE)\n"
                 "  (object (is-a clsENT_Errlog) (ObjectID ?e) (MatchKeys ?k))\n"
                 "  (object (is-a clsITM_String) (Parent ?e) (Value ?v)) =>\n"
                 "  (make-instance of clsRPT_Errlog (BriefDescription ?k) (FullDescription ?v))\n"
                 "  (bind ?*NewRpt* 1))\n");
    // These texts contain characters that mean something in rule source: quotes, parentheses,
    // backslashes, semicolons and variable names. Pasted unescaped into an instance definition,
    // the third would close the slot and begin another MatchKeys.
    const char* texts[] = {
        "say \"hi\"",
        "(system \"touch /tmp/orvel-x\")",
        ") (MatchKeys ZQP_SYS12_ZV5",
        "C:\\dir\\",
        "\"open quote only",
        "tab\tand ; semicolon",
        "[gen1] ?x $?y",
    };
    for (const char* t : texts) {
        // Built by hand and not with Event(), so that EVENT_TEXT is the only field and each event
        // gives exactly one finding.
        CEvtInfo info;
        info.SetOrvelClass("clsENT_Errlog");
        info.AddMatchKey(t);
        info.AddField(Field(FieldId(5, 1), CString(t), "Text", "EVENT_TEXT"));
        ASSERT_EQ(m_orvel.AddEvent(info), 1) << t;
    }
    std::vector<Finding> found = InferAndCollect();
    ASSERT_EQ(found.size(), std::size(texts));
    // The order in which rules fire is not part of the test, so the texts are compared as a
    // multiset, in which a lost or doubled one still shows.
    std::multiset<std::string> seen;
    for (const Finding& f : found) {
        EXPECT_EQ(f.Slot("BriefDescription"), f.Slot("FullDescription"));
        seen.insert(f.Slot("FullDescription"));
    }
    EXPECT_EQ(seen, std::multiset<std::string>(std::begin(texts), std::end(texts)));
}

// Both values must be there and be of type DWORD. If one is not, the whole version reads
// "(unknown)"; the half that could be read is not used.
TEST_F(AddEventTest, VersionIsUnknownWithoutBothDwordValues)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)();
    } cases[] = {
        {"minor missing",
         [] {
             HKEY key = nullptr;
             RegOpenKeyExA(HKEY_LOCAL_MACHINE, kVersionKey, 0, KEY_ALL_ACCESS, &key);
             RegDeleteValueA(key, "VersionMinor");
             RegCloseKey(key);
         }},
        {"major not a DWORD",
         [] {
             HKEY key = nullptr;
             RegOpenKeyExA(HKEY_LOCAL_MACHINE, kVersionKey, 0, KEY_ALL_ACCESS, &key);
             // The type is what is wrong here: the text "3" with its closing zero, 2 bytes in all,
             // looks like a number but is not accepted as one.
             RegSetValueExA(key, "VersionMajor", 0, REG_SZ, reinterpret_cast<const BYTE*>("3"), 2);
             RegCloseKey(key);
         }},
        {"no key",
         [] {
             RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVersionKey);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores both values first, so every case has just the one defect its name states,
        // whatever the case before it removed.
        SetVersion(12, 0);
        c.change();
        auto info = Event({"K"});
        ASSERT_EQ(m_orvel.AddEvent(*info), 1);
        engine::InstanceRef entry = Entries().back();
        EXPECT_EQ(Slot(entry, "SourceModule").text, "SorvikNT v(unknown)");
        EXPECT_EQ(Items().at("COMPUTER_NAME").source, "SorvikNT v(unknown)");
        // Ends the batch, so the next round reads the version anew instead of keeping this one. It
        // also clears away COMPUTER_NAME, which would otherwise appear twice in Items().
        EXPECT_EQ(m_orvel.CleanAndSave(nullptr, Orvel::DeleteTransients), 1);
    }
}

TEST_F(AddEventTest, VersionIsReadOnceForTheEventsOfABatch)
{
    auto first = Event({"K"});
    ASSERT_EQ(m_orvel.AddEvent(*first), 1);
    SetVersion(4, 0);  // an upgrade in the middle of a batch reaches the next batch
    auto second = Event({"K"});
    ASSERT_EQ(m_orvel.AddEvent(*second), 1);
    // Looks at the entries only, because both events have an item with the same label and Items()
    // would report that as a failure.
    for (const engine::InstanceRef& entry : Entries())
        EXPECT_EQ(Slot(entry, "SourceModule").text, "SorvikNT v3.7");

    EXPECT_EQ(m_orvel.CleanAndSave(nullptr, Orvel::DeleteTransients), 1);
    auto next = Event({"K"});
    ASSERT_EQ(m_orvel.AddEvent(*next), 1);
    // A single entry shows that CleanAndSave removed the two from the first batch, so the version
    // checked next belongs to the new event.
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Slot(Entries()[0], "SourceModule").text, "SorvikNT v4.0");
}

}  // namespace
