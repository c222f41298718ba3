// Event data of the kinds the translation benchmarks feed: error-service frames, I/O error-log packets,
// storage-console records (an array controller's among them), OS error-log headers (one of them a Kestral correctable
// entry) and plain byte runs. Built from the layouts, a few words set on zeros.
#pragma once

#include "tests/support/evt/EvtFixture.h"

#include <cstddef>

namespace benchevents {

using Bytes = evtfixture::Bytes;

// A whole uncorrectable frame: memory space, processor cache, every block, a ZV5 and a Tamsel frame.
Bytes UncorrectableFrame();
// A correctable frame with a memory-error block and no optional frames.
Bytes CorrectableFrame();
Bytes IoErrorPacket();
Bytes StorageConsoleData();
// A storage-console record of the array controller (class 1, 0): its event header of this event type,
// then the event data.
Bytes ArrayControllerEvent(BYTE type, const Bytes& data);
// Event data of redundant-controller messages (event types 27 and 28): a system configuration, a bind
// failure of mismatched hardware and a new raid set.
Bytes SystemConfigurationMessage();
Bytes HardwareMismatchMessage();
Bytes NewRaidsetMessage();
// Event data of a status change of the redundant pair (event type 29): its switch-over failed.
Bytes SwitchoverFailedStatusChange();
// An extended OS error-log header of no known class, its bytes 0x11.
Bytes OsErrorlogHeader();
// An extended OS error-log header of a Kestral ZV5 correctable processor entry, with the entry after it.
Bytes KestralCorrectableEntry();
// n bytes counting up in steps of 7.
Bytes Counting(std::size_t n);

}  // namespace benchevents
