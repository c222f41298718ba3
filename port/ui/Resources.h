// The program's window resources as data: menus, key tables and toolbars, registered by number at
// start-up as the string tables are. Pictures are XPM text, which needs no image files.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstddef>
#include <span>

// One line of a menu resource. Level 0 opens a pop-up of the menu bar (its text is the title); level 1
// is an item of it, level 2 an item of the last level-1 pop-up (a level-1 line with id 0 and a text
// opens such a pop-up). A line with id 0 and no text is a separator. An item's key follows a tab in
// its text ("&Find\tCtrl+F"), as at home.
struct MenuLine {
    int level;
    UINT id;
    const char* text;
};

// Key table flags and the virtual keys the program's tables use.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_PRIOR = 0x21;
constexpr WORD VK_NEXT = 0x22;
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70;

struct ACCEL {
    BYTE fVirt;
    WORD key;  // a virtual key: 'A'..'Z', '0'..'9', VK_F1 + n, the VK_ keys above
    UINT cmd;
};

// A toolbar button, or a separator (id 0).
struct ToolBarButton {
    UINT id;
    const char* const* picture;  // XPM, 16 x 15 as at home
};

// A picture of an image list: XPM text with its mask in the XPM's transparent colour.
struct ImageResource {
    const char* const* picture;
};

void RegisterMenuResource(UINT id, std::span<const MenuLine> lines);
void RegisterAcceleratorResource(UINT id, std::span<const ACCEL> keys);
void RegisterToolBarResource(UINT id, std::span<const ToolBarButton> buttons);

std::span<const MenuLine> FindMenuResource(UINT id);
std::span<const ACCEL> FindAcceleratorResource(UINT id);
std::span<const ToolBarButton> FindToolBarResource(UINT id);
