/*
 * Holds two small pictures as XPM text and hands out the one that belongs to an icon id. The first
 * string, "16 16 5 1", gives width, height, colours and characters per pixel, so each array must
 * have 1 + 5 + 16 = 22 strings.
 */
#include "apps/applet/Icons.h"

#include "apps/applet/Resource.h"

namespace {

// A log page watched by a magnifier.
const char* const kAppletIcon[] = {
    "16 16 5 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "b c #1F4E9E",
    "y c #FFD700",      "kkkkkkkkkk......", "kwwwwwwwwk......", "kwbbbbbbwk......", "kwwwwwwwwk......",
    "kwbbbbkkkkk.....", "kwwwwkyyyyyk....", "kwbbkyyyyyyyk...", "kwwwkyyyyyyyk...", "kwbbkyyyyyyyk...",
    "kwwwkyyyyyyyk...", "kkkkkyyyyyyyk...", ".....kyyyyyk....", "......kkkkkkk...", "...........kkk..",
    "............kkk.", ".............kk.",
};

// An envelope with a bell: notification.
const char* const kSheetIcon[] = {
    "16 16 5 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "r c #C81E1E",
    "y c #FFD700",      "...........kk...", "..........kyyk..", ".........kyyyyk.", ".........kyyyyk.",
    "kkkkkkkkkkyyyyk.", "kwwwwwwwkyyyyyyk", "kkwwwwwkkkkrkkkk", "kwkwwwkwwwwkwk..", "kwwkwkwwwwwwwk..",
    "kwwwkwwwwwwwwk..", "kwwkwkwwwwwwwk..", "kwkwwwkwwwwwwk..", "kkwwwwwkwwwwwk..", "kkkkkkkkkkkkkk..",
    "................", "................",
};

}  // namespace

// The result points to static data that the caller must not free. The sheet tests for null before
// it sets its icon flag.
const char* const* AppletIcon(UINT id)
{
    switch (id) {
    case IDI_APPLET:
        return kAppletIcon;
    case IDI_SHEET:
        return kSheetIcon;
    default:
        return nullptr;
    }
}
