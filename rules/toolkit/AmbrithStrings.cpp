// Ambrith's string table, registered for the module while it is loaded.
#include "port/afx/Modules.h"
#include "rules/toolkit/AmbrithInternal.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps Ambrith's texts in one constant array that is read in two ways. Texts for display are
// loaded by id as CStrings with Ambrith's resources current, through the table registered from
// this array. Texts that are only compared or looked up come straight from the array by binary
// search, as pointers to its literals. The search depends on ascending ids, so a new entry goes in
// at its sorted place or the build stops at the assertion. Ids may have gaps, as at 4833.
constexpr ModuleString kStrings[] = {
    {4800, "Record Number"},
    {4801, "Computer Name"},
    {4802, "Source\t"},
    {4803, "User Name"},
    {4804, "Event Identifier"},
    {4805, "Error"},
    {4806, "Warning"},
    {4807, "Informational"},
    {4808, "Operation Successful"},
    {4809, "Operation Failed"},
    {4810, "Event Type"},
    {4811, "Event Category"},
    {4812, "Time Generated"},
    {4813, "Time Written"},
    {4814, "Short String Translation"},
    {4815, "Uncorrectable Flags"},
    {4816, "Unidentified Address Space"},
    {4817, "Memory Address Space"},
    {4818, "I/O Address Space"},
    {4819, "Reserved Address Space"},
    {4820, "Processor Cache"},
    {4821, "System Cache"},
    {4822, "Processor Memory"},
    {4823, "System Memory"},
    {4824, "Unidentified Memory Source"},
    {4825, "Error String Valid"},
    {4826, "Physical Address Valid"},
    {4827, "Error Bit Masks Valid"},
    {4828, "Extended Error Information Valid"},
    {4829, "Processor Information Valid"},
    {4830, "System Information Valid"},
    {4831, "Error String"},
    {4832, "Physical Address"},
    {4834, "System Management Information Valid"},
    {4835, "System Information Valid"},
    {4836, "Driver attempted to scrub the memory error"},
    {4837, "Lost Correctable Error Reported"},
    {4838, "Lost correctable error in Unidentified Memory Space"},
    {4839, "Lost correctable error in Memory Space"},
    {4840, "Lost correctable error in I/O Space"},
    {4841, "Lost correctable error in Reserved Space"},
    {4842, "Lost correctable error from Processor Cache"},
    {4843, "Lost correctable error from System Cache"},
    {4844, "Lost correctable error from Processor Memory"},
    {4845, "Lost correctable error from System Memory"},
    {4846, "Lost correctable error from Unidentifed Memory Source"},
    {4847, "Cache Level"},
    {4848, "Cache Board"},
    {4849, "Cache SIMM"},
    {4850, "Memory Board"},
    {4851, "Memory SIMM"},
    {4852, "Internal Bus Interface"},
    {4853, "ISA Bus Interface"},
    {4854, "EISA Bus Interface"},
    {4855, "MicroChannel Bus Interface"},
    {4856, "Brisken Bus Interface"},
    {4857, "PCI Bus Interface"},
    {4858, "VME Bus Interface"},
    {4859, "NuBus Bus Interface"},
    {4860, "PCMCIA Bus Interface"},
    {4861, "C Bus Interface"},
    {4862, "MPI Bus Interface"},
    {4863, "MPSA Bus Interface"},
    {4864, "Internal Processor Bus Interface"},
    {4865, "Internal Power Bus Interface"},
    {4866, "Unknown Bus Interface"},
    {4867, "Interface"},
    {4868, "Bus Number"},
    {4869, "Bus Address"},
    {4870, "Transfer Type"},
    {4871, "System Error Flags"},
    {4872, "Fan Number is Valid"},
    {4873, "Temperature Sensor Number is Valid"},
    {4874, "Watch Dog Expired Valid"},
    {4875, "Fan Number"},
    {4876, "Temperature Sensor Number"},
    {4877, "Watch Dog Expired"},
    {4878, "System Type"},
    {4879, "Clock Speed"},
    {4880, "OS Revision"},
    {4881, "PAL Major Version"},
    {4882, "PAL Minor Version"},
    {4883, "Firmware Revision"},
    {4884, "System Variant"},
    {4885, "System Revision"},
    {4886, "System Serial Number"},
    {4887, "Module Variant"},
    {4888, "Module Revision"},
    {4889, "Module Serial Number"},
    {4890, "Processor Type"},
    {4891, "ZV5 Vexa Chip"},
    {4892, "ZV4 Vexa Chip"},
    {4893, "Processor Revision"},
    {4894, "Physical Processor Number"},
    {4895, "Logical Processor Number"},
    {4896, "TranslateUncorrectableError"},
    {4897, "TranslateCorrectableError"},
    {4898, "TranslateHexDump"},
    {4899, "TranslateStringDump"},
    {4900, "TranslateZv5Correctable"},
    {4901, "TranslateZv5Uncorrectable"},
    {4902, "TranslateTamselCorrectable"},
    {4903, "TranslateTamselUncorrectable"},
};

// AmbrithText searches the table in place, by id.
static_assert(std::is_sorted(std::begin(kStrings),
                             std::end(kStrings),
                             [](const ModuleString& a, const ModuleString& b) { return a.id < b.id; }));

// Built during static initialisation and kept as long as the module. It is given the array itself,
// whose contents are constant and so ready before any constructor runs.
const ModuleStringTable g_ambrithStrings(kStrings);

}  // namespace

// Taken from the table's address, so that it is right during other files' static initialisation too.
HINSTANCE AmbrithModule()
{
    // The handle is looked up on the first call and kept for later ones. The lookup needs only the
    // array's address, not the registered table object, so it doesn't matter which file is
    // initialised first.
    static const HINSTANCE module = ModuleHandleOf(kStrings);
    return module;
}

// Finds the first entry whose id is not below the wanted one, then accepts it only on an exact
// match. Id 4833 lands on entry 4834 and gives null; id 5000 runs to the end and gives null as
// well. The pointer refers to a literal, so the caller must not free it.
LPCTSTR AmbrithText(UINT id)
{
    const ModuleString* end = std::end(kStrings);
    const ModuleString* found = std::lower_bound(
        std::begin(kStrings), end, id, [](const ModuleString& entry, UINT wanted) { return entry.id < wanted; });
    // The end test has to come first, since end must not be dereferenced when the id is above the
    // last entry.
    return found != end && found->id == id ? found->text : nullptr;
}

// Callers need not have Ambrith's resources current, because the switch is made here for the
// length of the call.
CString AmbrithString(UINT id)
{
    // Loaded rather than copied out of the table: a loaded text is shared by every field that shows it.
    CIDSResource resources(AmbrithModule());
    // The text is loaded while the resources object is still in scope; loading before it would
    // search whichever module the caller had current.
    return LoadText(id);
}

// The result of AddFreeText is passed on unchanged, and the block translators take 0 as a failure
// and stop.
int AddTextLine(CEvtInfo& info, UINT stringId, WORD instance)
{
    return AddFreeText(info, AmbrithString(stringId), instance);
}
