// Device records, notification profiles and event-track files opened at load.
#include "parameters/DeviceFiles.h"

#include "tests/parameters/FennickFixture.h"

#include <unistd.h>

namespace {

// Checks how a device record is parsed and which files a load picks up from the settings tree. The
// parser is tried directly on byte images, while the load test writes its device, profile and
// event-track files first, then installs over them and inspects the shared state that the load has
// filled. Both build records with the same helper, so a change of the record's layout starts
// there.
std::string DeviceRecord(const std::string& name, const std::string& second)
{
    // The two zero-ended texts start at offset 56. ("d", "s") gives 56 + 2 + 2 = 60 bytes, the
    // smallest record that is accepted.
    return std::string(56, '\x5A') + name + '\0' + second + '\0';
}

std::vector<unsigned char> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(ParseDeviceRecord, TheRules)
{
    struct Case {
        const char* what;
        std::string record;
        bool valid;
    };
    const std::string head(56, '\0');
    // Lengths are given to std::string because a plain literal would end at its first zero. Both
    // texts must be non-empty and have their ending zero inside the record: "dev\0s" is refused
    // since nothing ends the "s", while bytes behind a complete second text are let through.
    const std::vector<Case> cases = {
        {"smallest record", DeviceRecord("d", "s"), true},
        {"57 bytes", head + "d", false},
        {"57 bytes ending in zero", head + std::string("\0", 1), false},
        {"empty device name", head + std::string("\0s\0", 3), false},
        {"no end to the name", head + "device", false},
        {"nothing after the name", head + std::string("dev\0", 4), false},
        {"one byte after the name", head + std::string("dev\0s", 5), false},
        {"empty second text", head + std::string("dev\0\0\0", 6), false},
        {"second text runs to the end", head + std::string("dev\0second", 10), false},
        {"bytes after the second text", DeviceRecord("dev", "second") + "more", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fennick::ParseDeviceRecord(Bytes(c.record)).has_value(), c.valid) << c.what;
    const auto texts = fennick::ParseDeviceRecord(Bytes(DeviceRecord("RAID0", "Second")));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->deviceName, "RAID0");
    EXPECT_EQ(texts->secondText, "Second");
}

TEST_F(FennickTest, DevicesProfilesAndEventTracksAreOpenedAtLoad)
{
    WriteFile(Analysis("disk.dev"), DeviceRecord("Disk0", "x"));
    // The upper-case extension must count as a device file too, and the name must be kept as
    // written.
    WriteFile(Analysis("TAPE.DEV"), DeviceRecord("Tape0", "y"));
    WriteFile(Analysis("short.dev"), std::string(56, '\x01') + "d");
    WriteFile(Analysis("notes.txt"), DeviceRecord("Other", "z"));
    // A profile's record links to the analysis directory's device of the same name, case counting.
    WriteFile(Analysis("Notification/Night/disk.dev"), DeviceRecord("Disk0", "p"));
    WriteFile(Analysis("Notification/Night/tape.dev"), DeviceRecord("TAPE0", "q"));
    WriteFile(Analysis("Notification/Empty/readme.txt"), "no records");
    // 57 bytes of 0x01 hold no zero that could end a device name, so this profile has no valid
    // record and must not appear.
    WriteFile(Analysis("Notification/Broken/bad.dev"), std::string(57, '\x01'));
    WriteFile(Analysis("EvtTrack/system.etk"), "");
    WriteFile(Analysis("EvtTrack/ignored.trk"), "");
    // Comes after the writes, because the files are looked for during the load.
    Install();

    const fennick::FennickState& state = fennick::State();
    ASSERT_EQ(state.devices.size(), 2u);
    const fennick::CDeviceFile* disk = nullptr;
    const fennick::CDeviceFile* tape = nullptr;
    // The conditional yields the pointer variable itself, so whatever is not "Disk0" lands in
    // tape. The state keeps ownership; the pointers end with it.
    for (const auto& device : state.devices)
        (device->DeviceName() == "Disk0" ? disk : tape) = device.get();
    ASSERT_NE(disk, nullptr);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->DeviceName(), "Tape0");
    EXPECT_EQ(tape->FileName(), "TAPE.DEV");

    ASSERT_EQ(state.profiles.size(), 1u) << "a profile without valid records is none";
    const fennick::CNotificationProfile& night = *state.profiles[0];
    EXPECT_EQ(night.Name(), "Night");
    EXPECT_EQ(night.Devices().size(), 2u);
    ASSERT_EQ(disk->ProfileCopies().size(), 1u);
    EXPECT_EQ(disk->ProfileCopies()[0]->SecondText(), "p");
    EXPECT_TRUE(tape->ProfileCopies().empty()) << "TAPE0 differs from Tape0 only by case";

    EXPECT_EQ(state.eventTracks.size(), 1u);

    // Held open, yet others read, write and remove them as they like.
    WriteFile(Analysis("disk.dev"), DeviceRecord("Disk0", "changed"));
    EXPECT_EQ(unlink(Analysis("EvtTrack/system.etk").c_str()), 0);
}

}  // namespace
