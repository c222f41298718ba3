// Wyvora's one export, the Control Panel's applet entry, with the messages and the applet record of the
// Control Panel interface (all fields 32-bit, as the home platform's 32-bit applets have them). The
// launcher wyvora-cpl and the windowed program Sorvik call it.
#pragma once

#include <cstdint>

constexpr uint32_t CPL_INIT = 1;
constexpr uint32_t CPL_GETCOUNT = 2;
constexpr uint32_t CPL_INQUIRE = 3;
constexpr uint32_t CPL_SELECT = 4;
constexpr uint32_t CPL_DBLCLK = 5;
constexpr uint32_t CPL_STOP = 6;
constexpr uint32_t CPL_EXIT = 7;
constexpr uint32_t CPL_NEWINQUIRE = 8;

struct CPLINFO {
    int32_t idIcon;
    int32_t idName;
    int32_t idInfo;
    int32_t lData;
};

// CPL_INQUIRE fills the CPLINFO that param2 points to. CPL_DBLCLK shows the settings sheet modally, with
// no owner and no earlier message needed, and returns when it closes; the window and parameters are not
// used. It makes the Qt application and an application object only when the process has none.
extern "C" __attribute__((visibility("default"))) int32_t CPlApplet(void* window,
                                                                    uint32_t message,
                                                                    intptr_t param1,
                                                                    intptr_t param2);
