/*
 * Describes the viewer's dialogs as constant data: a table of controls for each, and a DialogSpec
 * that joins the table to its number, title, font and size. The tables stay private to the file,
 * while the specs are reached through the header. pane_font() takes its face and size from kPane,
 * so widgets that build their own layout share the template's font. At static initialisation each
 * spec is also wrapped in a TemplateRegistration.
 */
#include "ramview/qt/templates.h"

#include "common/ui/model/template_registry.h"

namespace ramview::templates {

namespace {

using ui::ControlKind;
using K = ControlKind;
// Marks the radio button that opens a set: 1004, 1008 and 1055 carry it, and the radios after each
// belong to the same set.
constexpr unsigned kGroup = ui::kGroupStart;

// Number 1 is OK here and Close in kFindControls, and 2 is Cancel wherever it occurs. The -1
// recurs on labels and group boxes, so it can't be used to find one control.
constexpr ui::ControlSpec kAboutControls[] = {
    {K::kLabel, -1, "RAM Log Viewer", 40, 10, 150, 8},
    {K::kLabel, 1024, "", 40, 22, 150, 8},
    {K::kLabel, 1054, "", 40, 36, 170, 24},
    {K::kDefaultButton, 1, "OK", 170, 64, 50, 14},
    {K::kCustom, 1100, nullptr, 10, 10, 20, 20},
};

// Each list follows its label directly. By the usual dialog convention a label's mnemonic leads to
// the next control, so moving a row between them would send the key elsewhere.
constexpr ui::ControlSpec kChannelControls[] = {
    {K::kLabel, -1, "&Display:", 7, 7, 100, 8},
    {K::kList, 1000, nullptr, 7, 18, 175, 120},
    {K::kButton, 1030, nullptr, 186, 50, 16, 16},
    {K::kButton, 1031, nullptr, 186, 70, 16, 16},
    {K::kButton, 1033, "<<-", 206, 50, 30, 14},
    {K::kButton, 1034, "->>", 206, 70, 30, 14},
    {K::kLabel, -1, "N&on-display:", 240, 7, 80, 8},
    {K::kList, 1032, nullptr, 240, 18, 70, 120},
    {K::kButton, 1001, "Display &All", 7, 144, 60, 14},
    {K::kButton, 1002, "&Hide All", 71, 144, 60, 14},
    {K::kButton, 1003, "&Set Display...", 135, 144, 66, 14},
    {K::kDefaultButton, 1, "OK", 206, 144, 50, 14},
    {K::kButton, 2, "Cancel", 260, 144, 50, 14},
};

// Control numbers are unique within one table only: 1013 is the MAX field here but a radio in
// kFindControls, and 1001 and 1002 are buttons in kChannelControls as well. Look a control up
// together with its dialog.
constexpr ui::ControlSpec kViewModeControls[] = {
    {K::kGroupBox, -1, "Mode", 7, 4, 120, 50},
    {K::kRadio, 1004, "&Bit Display", 14, 15, 100, 10, kGroup},
    {K::kRadio, 1005, "Data &Value Display", 14, 27, 100, 10},
    {K::kRadio, 1006, "Bit/Data Value &Display", 14, 39, 110, 10},
    {K::kLabel, -1, "MA&X", 135, 15, 28, 8},
    {K::kCustom, 1013, nullptr, 165, 13, 57, 12},
    {K::kLabel, -1, "MI&N", 135, 33, 28, 8},
    {K::kCustom, 1012, nullptr, 165, 31, 57, 12},
    {K::kList, 1023, nullptr, 7, 60, 215, 110},
    {K::kButton, 1001, "All Checks &ON", 7, 176, 70, 14},
    {K::kButton, 1002, "All Checks O&FF", 81, 176, 70, 14},
    {K::kDefaultButton, 1, "OK", 120, 196, 50, 14},
    {K::kButton, 2, "Cancel", 174, 196, 50, 14},
};

// The seven radios form one set, but their numbers don't rise in table order (1008, 1013, 1016,
// 1014, ...), so a choice can't be worked out as first number plus row. The combo's height of 80
// takes in its dropped list, as in Windows templates; closed, it leaves the Value label at y = 38
// free.
constexpr ui::ControlSpec kFindControls[] = {
    {K::kGroupBox, -1, "Option", 7, 4, 117, 104},
    {K::kRadio, 1008, "Tri&gger", 14, 15, 90, 10, kGroup},
    {K::kRadio, 1013, "Data &Lost", 14, 27, 90, 10},
    {K::kRadio, 1016, "&All Channel Data Lost", 14, 39, 107, 10},
    {K::kRadio, 1014, "Data &Value", 14, 51, 90, 10},
    {K::kRadio, 1010, "&Relative time", 14, 63, 90, 10},
    {K::kRadio, 1009, "Elapsed &time", 14, 75, 90, 10},
    {K::kRadio, 1061, "CPU Stop", 14, 87, 90, 10},
    {K::kLabel, -1, "Channel", 131, 8, 60, 8},
    {K::kCombo, 1007, nullptr, 131, 18, 110, 80},
    {K::kLabel, -1, "Value", 131, 38, 60, 8},
    {K::kCustom, 1015, nullptr, 131, 48, 110, 12},
    {K::kLabel, -1, "Time [ms]", 131, 66, 60, 8},
    {K::kEdit, 1026, nullptr, 131, 76, 110, 12},
    {K::kButton, 1017, "&Forward", 7, 114, 60, 14},
    {K::kDefaultButton, 1018, "&Backward", 71, 114, 67, 14},
    {K::kButton, 1, "&Close", 191, 114, 50, 14},
};

// The last button is 63 units wide against 60 for the others, and the template's width of 251
// leaves 4 units beside it (184 + 63 = 247).
constexpr ui::ControlSpec kColourControls[] = {
    {K::kList, 1020, nullptr, 7, 7, 170, 170},
    {K::kDefaultButton, 1, "OK", 184, 7, 60, 14},
    {K::kButton, 2, "Cancel", 184, 25, 60, 14},
    {K::kButton, 1025, "&Color...", 184, 50, 60, 14},
    {K::kButton, 1022, "&Initial Setting", 184, 68, 63, 14},
};

// Control 1037 covers x 349 to 359, the last 10 units of 1038, which runs from 91 to 359. The two
// overlap, so their stacking order matters.
constexpr ui::ControlSpec kPaneControls[] = {
    {K::kCustom, 1035, nullptr, 0, 0, 91, 111},
    {K::kLabel, 1043, nullptr, 2, 2, 47, 23},
    {K::kLabel, 1051, "Value:", 2, 31, 35, 8},
    {K::kCustom, 1038, nullptr, 91, 0, 268, 111},
    {K::kCustom, 1037, nullptr, 349, 0, 10, 111},
};

// StripWidget places its controls itself and names four of them after these numbers, such as c1039
// for the ruler. Its label column is 91 units wide, as in kPaneControls, where this table has 99.
// The heights 18 and 11 add up to the template's 29.
constexpr ui::ControlSpec kStripControls[] = {
    {K::kLabel, 1035, "Time:            [ms]", 0, 0, 99, 29},
    {K::kLabel, -1, "View", 3, 11, 23, 8},
    {K::kLabel, 1041, "", 39, 11, 56, 8, ui::kRightAligned},
    {K::kLabel, -1, "Cursor", 3, 19, 31, 8},
    {K::kLabel, 1040, "0", 39, 18, 56, 8, ui::kRightAligned},
    {K::kCustom, 1039, nullptr, 99, 0, 268, 18},
    {K::kCustom, 1037, nullptr, 99, 18, 268, 11},
};

// Cancel is the default button, as this dialog has no OK.
constexpr ui::ControlSpec kProgressControls[] = {
    {K::kProgress, 1003, nullptr, 7, 7, 186, 12},
    {K::kLabel, 1004, "", 7, 22, 186, 8},
    {K::kLabel, 1005, "", 7, 32, 186, 8},
    {K::kDefaultButton, 2, "Cancel", 75, 44, 50, 14},
};

// The edit fills the whole 40 by 12 template; the hidden button supplies number 1 without taking
// up room.
constexpr ui::ControlSpec kBitNameControls[] = {
    {K::kEdit, 1045, nullptr, 0, 0, 40, 12},
    {K::kDefaultButton, 1, "OK", 0, 0, 1, 1, ui::kHidden},
};

// The two range fields lie between the radios on screen but come after both in the table, which
// keeps the radio set unbroken.
constexpr ui::ControlSpec kSaveControls[] = {
    {K::kGroupBox, -1, "Preservation range", 7, 4, 186, 56},
    {K::kRadio, 1055, "Specify &Range:", 14, 16, 80, 10, kGroup},
    {K::kRadio, 1056, "Entire R&ange", 14, 44, 80, 10},
    {K::kCustom, 1057, nullptr, 24, 28, 70, 12},
    {K::kLabel, -1, "-", 98, 30, 8, 8},
    {K::kCustom, 1059, nullptr, 108, 28, 70, 12},
    {K::kDefaultButton, 1, "OK", 88, 66, 50, 14},
    {K::kButton, 2, "Cancel", 143, 66, 50, 14},
};

}  // namespace

// The extern declarations in the header give these const objects external linkage. Without that
// include they would be local to this file and other users would fail to link.
const ui::DialogSpec kAbout{100, 0, "About RAM Log Viewer", "Arial", 8, 230, 86, kAboutControls};
const ui::DialogSpec kChannel{102, 0, "Setting Displayed Channels", "Arial", 8, 318, 166, kChannelControls};
const ui::DialogSpec kViewMode{103, 0, "Display Setting", "Arial", 8, 230, 216, kViewModeControls};
const ui::DialogSpec kFind{104, 0, "Search", "Arial", 8, 248, 134, kFindControls};
const ui::DialogSpec kColour{105, 0, "Setting Display Colors ", "Arial", 8, 251, 184, kColourControls};
const ui::DialogSpec kPane{106, 0, "", "Courier New", 8, 360, 111, kPaneControls};
const ui::DialogSpec kStrip{107, 0, "", "Courier New", 8, 368, 29, kStripControls};
const ui::DialogSpec kProgress{108, 0, "Search", "Arial", 8, 200, 64, kProgressControls};
const ui::DialogSpec kBitName{141, 0, "", "Arial", 8, 40, 12, kBitNameControls};
const ui::DialogSpec kSave{142, 0, "Saving Range Setting", "Arial", 8, 200, 86, kSaveControls};

// Serves kStrip too, which repeats the face and size of kPane. Change both specs together, or the
// strip's font no longer matches its template.
QFont pane_font() {
  QFont f(QString::fromLatin1(kPane.font_face));
  f.setPointSize(kPane.point_size);
  return f;
}

namespace {
// Every template, for the audits of the program's templates.
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kAbout},
    ui::TemplateRegistration{kChannel},
    ui::TemplateRegistration{kViewMode},
    ui::TemplateRegistration{kFind},
    ui::TemplateRegistration{kColour},
    ui::TemplateRegistration{kPane},
    ui::TemplateRegistration{kStrip},
    ui::TemplateRegistration{kProgress},
    ui::TemplateRegistration{kBitName},
    ui::TemplateRegistration{kSave},
};
}  // namespace

}  // namespace ramview::templates
