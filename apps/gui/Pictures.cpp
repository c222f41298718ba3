// Pictures of the toolbar and of the event list's rows, as XPM text (ours, drawn for this program).
#include "apps/gui/Pictures.h"

// XPM text: the first string gives columns, rows, colours and characters per pixel, then come the
// colour strings, then one string per row. "16 15 3 1" therefore needs 1 + 3 + 15 = 19 strings,
// each row 16 characters long. The header declares these arrays without a size, so a reader has
// only the first string to go by: when a colour or row is added or removed, its counts must change
// too. The colour None is transparent and lets the background show through.
const char* const kPictureNew[] = {
    "16 15 3 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "................",
    "...kkkkkkk......", "...kwwwwwwk.....", "...kwwwwwwwk....", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
    "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
    "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................",
};

// A yellow folder with its flap open to the right. The black line across the middle is the flap's
// upper edge, and the pixels beside the body join the two.
const char* const kPictureOpen[] = {
    "16 15 3 1",        ". c None",         "k c #000000",      "y c #FFD700",      "................",
    "................", "................", ".kkkkk..........", ".kkkkkkkkkkk....", ".kyyyyyyyyyk....",
    ".kyyyyyyyyyk....", ".kyykkkkkkkkkkk.", ".kyyyyyyyyyk.k..", ".kyyyyyyyyyk.k..", ".kyyyyyyyyykk...",
    ".kyyyyyyyyykk...", ".kkkkkkkkkkk....", "................", "................",
};

// A blue disk with a white label above and a grey shutter below. Five colours and 15 rows make 21
// strings. The body fills 14 rows, and only the last row is left transparent.
const char* const kPictureSave[] = {
    "16 15 5 1",        ". c None",         "b c #1F4E9E",      "g c #8C8C8C",      "k c #000000",
    "w c #FFFFFF",      "................", ".kkkkkkkkkkkkkk.", ".kbbkwwwwwwkbbk.", ".kbbkwwwwwwkbbk.",
    ".kbbkwwwwwwkbbk.", ".kbbkwwwwwwkbbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.",
    ".kbbkkkkkkkkbbk.", ".kbbkggggggkbbk.", ".kbbkggggggkbbk.", ".kbbkggggggkbbk.", ".kkkkkkkkkkkkkk.",
    "................",
};

// Scissors in black alone, one row to a source line. The holes in the handles are transparent, not
// white, so they take on the button's colour.
const char* const kPictureCut[] = {
    "16 15 2 1",
    ". c None",
    "k c #000000",
    "................",
    ".....k....k.....",
    "......k..k......",
    "......k..k......",
    ".......kk.......",
    "........k.......",
    ".......kk.......",
    "......k..k......",
    "......k..k......",
    "....kk....kk....",
    "...kkk....kkk...",
    "..kk.kk..kk.kk..",
    "...kkk....kkk...",
    "....k......k....",
    "................",
};

// Two pages, the front one set 5 columns right and 3 rows down. Its outline overwrites the back
// page, so moving it means redrawing both.
const char* const kPictureCopy[] = {
    "16 15 3 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "................",
    ".kkkkkkkk.......", ".kwwwwwwk.......", ".kwwwwwwk.......", ".kwwwwkkkkkkkkk.", ".kwwwwkwwwwwwwk.",
    ".kwwwwkwwwwwwwk.", ".kwwwwkwwwwwwwk.", ".kwwwwkwwwwwwwk.", ".kwwwwkwwwwwwwk.", ".kkkkkkwwwwwwwk.",
    "......kwwwwwwwk.", "......kwwwwwwwk.", "......kkkkkkkkk.", "................",
};

// A yellow board with a grey clip and a white sheet over its lower right. The sheet's edge uses
// the last of the 15 rows, so there is no empty row at the bottom as in the pictures above.
const char* const kPicturePaste[] = {
    "16 15 5 1",        ". c None",         "g c #8C8C8C",      "k c #000000",      "w c #FFFFFF",
    "y c #FFD700",      "................", ".....kkkkk......", "..kkkkgggkkkk...", "..kyykkkkkyyk...",
    "..kyyyyyyyyyk...", "..kyyyyyyyyyk...", "..kyyyykkkkkkkk.", "..kyyyykwwwwwwk.", "..kyyyykwwwwwwk.",
    "..kyyyykwwwwwwk.", "..kyyyykwwwwwwk.", "..kyyyykwwwwwwk.", "..kyyyykwwwwwwk.", "..kkkkkkwwwwwwk.",
    ".......kkkkkkkk.",
};

// A grey printer with paper above and below it. The yellow colour serves a single pixel, the lamp
// at the right of the body; removing that pixel leaves a colour string without a use. This picture
// also reaches the last row.
const char* const kPicturePrint[] = {
    "16 15 5 1",        ". c None",         "g c #8C8C8C",      "k c #000000",      "w c #FFFFFF",
    "y c #FFD700",      "................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwwwwwwk....",
    "....kwwwwwwk....", ".kkkkkkkkkkkkkk.", ".kggggggggggggk.", ".kggggggggggygk.", ".kggggggggggggk.",
    ".kggkkkkkkkkggk.", ".kkkkwwwwwwkkkk.", "....kwwwwwwk....", "....kwwwwwwk....", "....kwwwwwwk....",
    "....kkkkkkkk....",
};

// A white question mark on a blue ball, whose single pixels at the top and bottom make it 13 rows
// high.
const char* const kPictureAbout[] = {
    "16 15 3 1",        ". c None",         "b c #1F4E9E",      "w c #FFFFFF",      "................",
    ".......b........", "....bbbbbbb.....", "...bbbwwwbbb....", "..bbbwbbbwbbb...", "..bbbbbbbwbbb...",
    "..bbbbbbwbbbb...", ".bbbbbbwbbbbbb..", "..bbbbbwbbbbb...", "..bbbbbbbbbbb...", "..bbbbbwbbbbb...",
    "...bbbbwbbbb....", "....bbbbbbb.....", ".......b........", "................",
};

// From here on the pictures have 16 rows, one more than the toolbar's, so with three colours they
// take 20 strings. This one is a white cross on a red disc.
const char* const kPictureEventError[] = {
    "16 16 3 1",        ". c None",         "r c #C81E1E",      "w c #FFFFFF",      "................",
    ".....rrrrrr.....", "....rrrrrrrr....", "...rrrrrrrrrr...", "..rrwrrrrrrwrr..", ".rrrwwrrrrwrrrr.",
    ".rrrrwwrrwrrrrr.", ".rrrrrwwwrrrrrr.", ".rrrrrrwwrrrrrr.", ".rrrrrwrwwrrrrr.", ".rrrrwrrrwwrrrr.",
    "..rrwrrrrrwwrr..", "...rrrrrrrrrr...", "....rrrrrrrr....", ".....rrrrrr.....", "................",
};

// A yellow triangle with a black exclamation mark. Outline and mark share the letter k, so they
// can't be recoloured separately without a fourth colour and a new count in the first string.
const char* const kPictureEventWarning[] = {
    "16 16 3 1",        ". c None",         "k c #000000",      "y c #FFD700",      "................",
    ".......kk.......", ".......kk.......", ".......kk.......", "......kkkk......", "......kkkk......",
    ".....kykkyk.....", ".....kykkyk.....", "....kyykkyyk....", "....kyykkyyk....", "...kyyykkyyyk...",
    "...kyyyyyyyyk...", "..kyyyykkyyyyk..", "..kyyyyyyyyyyk..", ".kkkkkkkkkkkkkk.", "................",
};

// A white letter i on a blue disc of the same outline as the error picture, so the two line up
// when they stand in neighbouring rows.
const char* const kPictureEventInformation[] = {
    "16 16 3 1",        ". c None",         "b c #1F4E9E",      "w c #FFFFFF",      "................",
    ".....bbbbbb.....", "....bbbbbbbb....", "...bbbbwwbbbb...", "..bbbbbbbbbbbb..", ".bbbbbbbbbbbbbb.",
    ".bbbbbwwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.",
    "..bbbbbwwbbbbb..", "...bbbwwwwbbb...", "....bbbbbbbb....", ".....bbbbbb.....", "................",
};

// A window listing three entries. Their first pixels are red, yellow and blue, the same values as
// in the error, warning and information pictures; the third mark merges with its line because both
// are blue. Seven colours and 16 rows make 24 strings.
const char* const kPictureApplication[] = {
    "16 16 7 1",        ". c None",         "b c #1F4E9E",      "g c #8C8C8C",      "k c #000000",
    "r c #C81E1E",      "w c #FFFFFF",      "y c #FFD700",      "................", "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kwrbbbbbbbwk..", "..kwgggggwwwwk..", "..kwwwwwwwwwwk..",
    "..kwybbbbbbbwk..", "..kwgggggwwwwk..", "..kwwwwwwwwwwk..", "..kwbbbbbbbbwk..", "..kwgggggwwwwk..",
    "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................",
};

// The report tree: the findings (a magnifier), a product (a box) and a derivation (a page with a tick).
const char* const kPictureReportFindings[] = {
    "16 16 3 1",        ". c None",         "k c #000000",      "b c #9EC8FF",      "................",
    "....kkkkk.......", "...kbbbbbk......", "..kbbbbbbbk.....", "..kbbbbbbbk.....", "..kbbbbbbbk.....",
    "..kbbbbbbbk.....", "..kbbbbbbbk.....", "...kbbbbbk......", "....kkkkkkk.....", "..........kk....",
    "...........kk...", "............kk..", ".............kk.", "................", "................",
};

// Colour letters hold only within one picture: y is a cardboard brown here, but a bright yellow in
// the folder and the warning. Rows copied between pictures may change colour.
const char* const kPictureReportProduct[] = {
    "16 16 3 1",        ". c None",         "k c #000000",      "y c #D2A050",      "................",
    "................", "....kkkkkkkkk...", "...kyyyyyyyykk..", "..kkkkkkkkkkyk..", "..kyyyyyyyykyk..",
    "..kyyyyyyyykyk..", "..kyyyyyyyykyk..", "..kyyyyyyyykyk..", "..kyyyyyyyykyk..", "..kyyyyyyyykk...",
    "..kkkkkkkkkkk...", "................", "................", "................", "................",
};

// A page with a folded corner and a tick. Here g is the green of the tick, not the grey it stands
// for in the disk and the printer.
const char* const kPictureReportDerivation[] = {
    "16 16 4 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "g c #1E8C1E",
    "................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwwkk...", "...kwwwwwwwwk...",
    "...kwwwwwwgwk...", "...kwwwwwgwwk...", "...kwgwwggwwk...", "...kwwggwwwwk...", "...kwwwgwwwwk...",
    "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................",
    "................",
};

// A globe in two blues. In "c c #7FB2E5" the first c is the pixel letter and the second is the XPM
// keyword for a colour value.
const char* const kPictureNetwork[] = {
    "16 16 4 1",        ". c None",         "b c #1F4E9E",      "c c #7FB2E5",      "k c #000000",
    "................", ".....kkkkkk.....", "...kkcbccbckk...", "..kccbccccbcck..", "..kbbbbbbbbbbk..",
    ".kccbccccccbcck.", ".kccbccccccbcck.", ".kbbbbbbbbbbbbk.", ".kccbccccccbcck.", ".kccbccccccbcck.",
    "..kbbbbbbbbbbk..", "..kccbccccbcck..", "...kkcbccbckk...", ".....kkkkkk.....", "................",
    "................",
};

// Two teal screens on grey stands, the second set 8 columns right and 5 rows down. Together they
// span all 16 columns, so this picture has no side margin.
const char* const kPictureDomain[] = {
    "16 16 4 1",        ". c None",         "g c #C0C0C0",      "k c #000000",      "t c #008080",
    "................", "kkkkkkk.........", "kttttttk........", "kttttttk........", "kttttttk........",
    "kkkkkkkk........", "..kggk..kkkkkkk.", ".kkkkkk.kttttttk", "........kttttttk", "........kttttttk",
    "........kkkkkkkk", "..........kggk..", ".........kkkkkk.", "................", "................",
    "................",
};

// A grey tower case with a white top edge. The green n is used for one pixel, the lamp near the
// bottom, yet it still counts among the five colours.
const char* const kPictureServer[] = {
    "16 16 5 1",        ". c None",         "g c #C0C0C0",      "k c #000000",      "n c #00C000",
    "w c #FFFFFF",      "................", ".....kkkkkk.....", ".....kwwwwgk....", ".....kgggggk....",
    ".....kkkkkkk....", ".....kgggggk....", ".....kgggggk....", ".....kgkkkgk....", ".....kgggggk....",
    ".....kgkkkgk....", ".....kgggggk....", ".....kgggngk....", ".....kgggggk....", ".....kkkkkkk....",
    "................", "................",
};

// A bound book: the red column beside the left edge is its spine, and the black bars of uneven
// length stand for lines of writing.
const char* const kPictureEventLog[] = {
    "16 16 4 1",        ". c None",         "k c #000000",      "r c #B03030",      "w c #FFFFFF",
    "................", "...kkkkkkkkk....", "...krwwwwwwwk...", "...krwkkkkwwk...", "...krwwwwwwwk...",
    "...krwkkkkkwk...", "...krwwwwwwwk...", "...krwkkkwwwk...", "...krwwwwwwwk...", "...krwkkkkwwk...",
    "...krwwwwwwwk...", "...krwkkkkkwk...", "...krwwwwwwwk...", "...kkkkkkkkkk...", "................",
    "................",
};

// An open yellow folder. Its front flap slants to the left as it goes down, and its upper edge
// touches the last column.
const char* const kPictureNetworkOpened[] = {
    "16 16 3 1",        ". c None",         "k c #000000",      "y c #FFD700",      "................",
    "................", ".kkkkk..........", ".kyyyyk.........", ".kyyyyykkkkkkk..", ".kyyyyyyyyyyyk..",
    ".kyykkkkkkkkkkkk", ".kyk.kyyyyyyyyk.", ".kyk.kyyyyyyyyk.", ".kk.kyyyyyyyyk..", ".kk.kyyyyyyyyk..",
    ".k.kyyyyyyyyk...", ".kkkkkkkkkkkk...", "................", "................", "................",
};
