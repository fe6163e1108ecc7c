/*
 * Lays out six dialogs as constant control tables and gives each a spec with its template id,
 * title, font and size. Five tables are written out in full; the status dialog's is assembled at
 * compile time, with a grid of flag boxes spliced into its plain fields. The specs are then
 * registered when the program or library loads. The registrations stand after the specs because
 * objects in one source file are initialised in order of definition.
 */
#include "targets/transport/views/templates.h"

#include "common/ui/model/template_registry.h"

#include <array>

namespace trans::views {

namespace {

using K = ui::ControlKind;

// The status dialog: its fields, then a row of eight boxes (bit 7 on the
// left) a flag byte, then the buttons.
constexpr ui::ControlSpec kStatusFields[] = {
    {K::kLabel, -1, "Stop &kind:", 7, 9, 50, 8},
    {K::kCombo, kStopKindList, nullptr, 60, 7, 90, 60},
    {K::kLabel, -1, "&Address:", 7, 26, 50, 8},
    {K::kEdit, kStatusAddress, nullptr, 60, 24, 70, 12},
    {K::kGroupBox, -1, "Flags", 7, 42, 222, 62},
    {K::kLabel, -1, "Choice &1:", 7, 112, 50, 8},
    {K::kCombo, kChoice1List, nullptr, 60, 110, 50, 80},
    {K::kLabel, -1, "Choice &2:", 120, 112, 50, 8},
    {K::kCombo, kChoice2List, nullptr, 172, 110, 50, 80},
    {K::kLabel, -1, "&Number 1:", 7, 130, 50, 8},
    {K::kCustom, kNumber1, nullptr, 60, 128, 50, 12},
    {K::kLabel, -1, "N&umber 2:", 120, 130, 50, 8},
    {K::kCustom, kNumber2, nullptr, 172, 128, 50, 12},
    {K::kDefaultButton, 1, "OK", 124, 150, 50, 14},
    {K::kButton, 2, "Cancel", 179, 150, 50, 14},
};
// One name per flag byte. Raising kFlagBytes without adding a name still compiles, but leaves a
// null label text.
constexpr const char* kFlagNames[kFlagBytes] = {"A", "B", "C", "D"};
constexpr const char* kBitNames[8] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// Each byte takes nine controls, its label and eight boxes: 4 x 9 = 36.
constexpr size_t kFlagControls = kFlagBytes * 9;

// The three copying steps must fill the array exactly: 5 + 36 + 10 = 51. Writing past the end
// fails the compile-time evaluation, while writing too few leaves empty controls at the tail.
constexpr auto make_status_controls() {
  std::array<ui::ControlSpec, std::size(kStatusFields) + kFlagControls> all{};
  size_t n = 0;
  // The group box is the fifth field: the boxes follow it, the other
  // fields after them keep their order.
  for (size_t i = 0; i < 5; ++i) all[n++] = kStatusFields[i];
  // Rows start at y 54, 66, 78 and 90. The last row's boxes end at 100, inside the group box,
  // which ends at 42 + 62 = 104.
  for (int byte = 0; byte < kFlagBytes; ++byte) {
    const int y = 54 + 12 * byte;
    all[n++] = {K::kLabel, -1, kFlagNames[byte], 14, y + 1, 12, 8};
    // Counting down puts bit 7 at x 30 and bit 0 at 30 + 24 x 7 = 198, while the id still follows
    // the bit: byte C, bit 0 is 1100 + 16 + 0 = 1116.
    for (int bit = 7; bit >= 0; --bit)
      all[n++] = {K::kCheck, kFlagBox + 8 * byte + bit, kBitNames[bit], 30 + 24 * (7 - bit), y, 22, 10};
  }
  for (size_t i = 5; i < std::size(kStatusFields); ++i) all[n++] = kStatusFields[i];
  return all;
}
constexpr auto kStatusControls = make_status_controls();
// Guards the splice point: a field added before the group box would shift the grid, so that entry
// 6 would no longer be A's bit 7, id 1107.
static_assert(kStatusControls[5].kind == K::kLabel && kStatusControls[6].id == kFlagBox + 7);
// Cancel must land in the last slot, which shows that no unfilled entries trail it.
static_assert(kStatusControls.back().id == 2);

// Ids are unique only within one template: 1001 is kValue1 here and kTraceSwitch in the next
// table, so a control is identified by its template and id together.
constexpr ui::ControlSpec kTwoValueControls[] = {
    {K::kLabel, -1, "Value &1:", 7, 9, 40, 8},
    {K::kCustom, kValue1, nullptr, 50, 7, 100, 12},
    {K::kLabel, -1, "Value &2:", 7, 27, 40, 8},
    {K::kCustom, kValue2, nullptr, 50, 25, 100, 12},
    {K::kDefaultButton, 1, "OK", 45, 46, 50, 14},
    {K::kButton, 2, "Cancel", 100, 46, 50, 14},
};

constexpr ui::ControlSpec kTraceStatusControls[] = {
    {K::kCheck, kTraceSwitch, "&Set a value", 7, 7, 100, 10},
    {K::kLabel, -1, "&Value:", 7, 27, 40, 8},
    {K::kCustom, kTraceNumber, nullptr, 50, 25, 60, 12},
    {K::kDefaultButton, 1, "OK", 45, 46, 50, 14},
    {K::kButton, 2, "Cancel", 100, 46, 50, 14},
};

// The progress line starts empty and, unlike the other labels, has an id instead of -1, so it can
// be looked up.
constexpr ui::ControlSpec kTraceFrameControls[] = {
    {K::kLabel, kProgressLine, "", 7, 7, 186, 8},
    {K::kLabel, -1, "&Choice:", 7, 24, 50, 8},
    {K::kCustom, kFrameChoice, nullptr, 60, 22, 50, 12},
    {K::kCheck, kFrameSwitch1, "Switch &1", 7, 40, 80, 10},
    {K::kCheck, kFrameSwitch2, "Switch &2", 100, 40, 80, 10},
    {K::kLabel, -1, "&Address 1:", 7, 58, 50, 8},
    {K::kEdit, kFrameAddress1, nullptr, 60, 56, 70, 12},
    {K::kLabel, -1, "A&ddress 2:", 7, 76, 50, 8},
    {K::kEdit, kFrameAddress2, nullptr, 60, 74, 70, 12},
    {K::kLabel, -1, "&List 1:", 7, 94, 50, 8},
    {K::kCustom, kFrameList1, nullptr, 60, 92, 50, 12},
    {K::kLabel, -1, "L&ist 2:", 115, 94, 30, 8},
    {K::kCustom, kFrameList2, nullptr, 145, 92, 48, 12},
    {K::kDefaultButton, 1, "OK", 88, 112, 50, 14},
    {K::kButton, 2, "Cancel", 143, 112, 50, 14},
};

constexpr ui::ControlSpec kListCountControls[] = {
    {K::kLabel, -1, "&Count:", 7, 9, 40, 8},
    {K::kCustom, kListCount, nullptr, 50, 7, 60, 12},
    {K::kCheck, kListSwitch, "&Switch", 7, 26, 80, 10},
    {K::kDefaultButton, 1, "OK", 45, 46, 50, 14},
    {K::kButton, 2, "Cancel", 100, 46, 50, 14},
};

constexpr ui::ControlSpec kListEntryControls[] = {
    {K::kLabel, kProgressLine, "", 7, 7, 146, 8},
    {K::kLabel, -1, "&Value:", 7, 25, 40, 8},
    {K::kCustom, kListValue, nullptr, 50, 23, 60, 12},
    {K::kDefaultButton, 1, "OK", 45, 46, 50, 14},
    {K::kButton, 2, "Cancel", 100, 46, 50, 14},
};

}  // namespace

// The last two numbers are the dialog's width and height and must be kept in step with its table:
// here the buttons end at 229 of 236 across and 164 of 170 down.
const ui::DialogSpec kStatusSpec{kStatusTemplate, 0, "Execution Status", "Arial", 8, 236, 170, kStatusControls};
const ui::DialogSpec kTwoValueSpec{kTwoValueTemplate, 0, "Two Values", "Arial", 8, 160, 66, kTwoValueControls};
const ui::DialogSpec kTraceStatusSpec{kTraceStatusTemplate, 0, "Trace Status", "Arial", 8, 160, 66, kTraceStatusControls};
const ui::DialogSpec kTraceFrameSpec{kTraceFrameTemplate, 0, "Trace Frame", "Arial", 8, 200, 132, kTraceFrameControls};
const ui::DialogSpec kListCountSpec{kListCountTemplate, 0, "List", "Arial", 8, 160, 66, kListCountControls};
const ui::DialogSpec kListEntrySpec{kListEntryTemplate, 0, "List Entry", "Arial", 8, 160, 66, kListEntryControls};

namespace {
// Every template, for the audits of the program's templates.
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kStatusSpec},
    ui::TemplateRegistration{kTwoValueSpec},
    ui::TemplateRegistration{kTraceStatusSpec},
    ui::TemplateRegistration{kTraceFrameSpec},
    ui::TemplateRegistration{kListCountSpec},
    ui::TemplateRegistration{kListEntrySpec},
};
}  // namespace

}  // namespace trans::views
