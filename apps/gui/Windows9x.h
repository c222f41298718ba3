// Whether the program runs on the consumer platform, where the event-log commands are disabled.
#pragma once

bool IsWindows9x();
