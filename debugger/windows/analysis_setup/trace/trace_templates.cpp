/*
 * Lays out the trace set-up pages and their two detail dialogs as constant tables. A control row
 * gives kind, id, text, position and size, and where needed a group flag or a picture; kTemplates
 * joins each control table to the template number and size of its dialog. Most ids come from the
 * page classes, so the code that exchanges, hides or enables a control by id meets the right one.
 * Rows with a null text are edits, combos, lists, pictures and the labels whose text is not fixed
 * here.
 */
#include "debugger/windows/analysis_setup/trace/trace_templates.h"

#include "debugger/windows/analysis_setup/analysis_pictures.h"

#include "debugger/windows/analysis_setup/trace/trace_sheet.h"

namespace {

using K = ui::ControlKind;
using NS = CAnlTrcNCSetPage;
using PS = CAnlTrcSetPage;
using F = CAnlTrcNCFltPage;
using T = CAnlTrcKIVETrgPage;
using D = CTrcTrgDetailDlg;
using A = CAnlTrgDetailDlg;

// Four frames, 26 high and 31 apart (7, 38, 69, 100), each with its two radios 11 below its top.
// The groups a target can lack come last, and the before-trigger group is shown only on models
// that also have the stop group, so hiding them leaves no hole in the middle. In each group the
// first radio carries kGroupStart and is index 0 of the page's field; swapping two rows would turn
// the choice round.
constexpr ui::ControlSpec kFamilySet[] = {
    {K::kGroupBox, NS::kStateGroup, "Trace state", 7, 7, 220, 26},
    {K::kRadio, NS::kOn, "&Enabled", 14, 18, 90, 10, ui::kGroupStart},
    {K::kRadio, NS::kOff, "&Disabled", 110, 18, 90, 10},
    {K::kGroupBox, NS::kBreakGroup, "Break when the buffer is full", 7, 38, 220, 26},
    {K::kRadio, NS::kBreak, "&Break", 14, 49, 90, 10, ui::kGroupStart},
    {K::kRadio, NS::kNoBreak, "Do &not break", 110, 49, 90, 10},
    {K::kGroupBox, NS::kStopGroup, "Stop tracing when the buffer is full", 7, 69, 220, 26},
    {K::kRadio, NS::kStop, "&Stop", 14, 80, 90, 10, ui::kGroupStart},
    {K::kRadio, NS::kNoStop, "Do not s&top", 110, 80, 90, 10},
    {K::kGroupBox, NS::kBeforeGroup, "Trace before the trigger hit", 7, 100, 220, 26},
    {K::kRadio, NS::kAcquire, "&Acquire", 14, 111, 90, 10, ui::kGroupStart},
    {K::kRadio, NS::kNoAcquire, "Do not ac&quire", 110, 111, 90, 10},
};

// The first two frames of the family page at the same places, but with the ids of the plain page's
// class, which is why the rows are repeated. The last frame ends at 38 + 26 = 64 in a page 72
// high. The single and the multi-trace page both use this table and differ in the title their
// constructor sets.
constexpr ui::ControlSpec kPlainSet[] = {
    {K::kGroupBox, PS::kStateGroup, "Trace state", 7, 7, 220, 26},
    {K::kRadio, PS::kOn, "&Enabled", 14, 18, 90, 10, ui::kGroupStart},
    {K::kRadio, PS::kOff, "&Disabled", 110, 18, 90, 10},
    {K::kGroupBox, PS::kBreakGroup, "Break when the buffer is full", 7, 38, 220, 26},
    {K::kRadio, PS::kBreak, "&Break", 14, 49, 90, 10, ui::kGroupStart},
    {K::kRadio, PS::kNoBreak, "Do &not break", 110, 49, 90, 10},
};

// The rows of both filter pages. The 336 page derives from the other and uses its ids, so only
// five texts vary and a moved control moves on both. The data radios stand in the order of
// DataMode: all, set areas, none are 0, 1, 2. The five main frames are stacked 3 apart, for
// example 7 + 36 = 43 and the next at 46; a taller one pushes down all that follow and the height
// of 278 in both templates.
#define FILTER_PAGE(SECOND_GROUP, SECOND_ON, SECOND_OFF, ADDRESS, MASK)                            \
  {K::kGroupBox, F::kCodeGroup, "Instruction trace", 7, 7, 270, 36},                               \
      {K::kRadio, F::kCodeOn, "Acquire instruction frames", 14, 17, 200, 10, ui::kGroupStart},     \
      {K::kRadio, F::kCodeOff, "Do not acquire instruction frames", 14, 29, 200, 10},              \
      {K::kGroupBox, F::kSecondGroup, SECOND_GROUP, 7, 46, 270, 36},                               \
      {K::kRadio, F::kSecondOn, SECOND_ON, 14, 56, 200, 10, ui::kGroupStart},                      \
      {K::kRadio, F::kSecondOff, SECOND_OFF, 14, 68, 200, 10},                                     \
      {K::kGroupBox, F::kDataGroup, "Data trace", 7, 85, 270, 48},                                 \
      {K::kRadio, F::kModeAll, "Acquire every area", 14, 95, 200, 10, ui::kGroupStart},            \
      {K::kRadio, F::kModeSet, "Acquire the set areas", 14, 107, 200, 10},                         \
      {K::kRadio, F::kModeNone, "Acquire no data", 14, 119, 200, 10},                              \
      {K::kGroupBox, F::kAreaGroup, "Area setting", 7, 136, 270, 62},                              \
      {K::kLabel, F::kAreaLabel, "A&rea:", 14, 148, 74, 8},                                        \
      {K::kCombo, F::kArea, nullptr, 90, 146, 40, 60},                                             \
      {K::kLabel, F::kAddressLabel, ADDRESS, 14, 164, 74, 8},                                      \
      {K::kEdit, F::kAddress, nullptr, 90, 162, 70, 12},                                           \
      {K::kLabel, F::kMaskLabel, MASK, 14, 180, 74, 8},                                            \
      {K::kEdit, F::kMask, nullptr, 90, 178, 70, 12},                                              \
      {K::kGroupBox, F::kAttrGroup, "Attribute", 164, 144, 110, 26},                                \
      {K::kCheck, F::kRead, "&Read", 170, 155, 50, 10},                                            \
      {K::kCheck, F::kWrite, "&Write", 222, 155, 50, 10},                                          \
      {K::kButton, F::kSet, "&Set", 220, 178, 50, 14},                                             \
      {K::kGroupBox, F::kListGroup, "Set contents", 7, 201, 270, 70},                              \
      {K::kList, F::kList, nullptr, 14, 212, 200, 54},                                             \
      {K::kButton, F::kDelete, "&Delete", 220, 212, 50, 14},

// Here the second pair of radios concerns status frames, and kMask takes an address mask beside
// the address.
constexpr ui::ControlSpec kProbeFilter[] = {FILTER_PAGE(
    "Redundant status", "Acquire redundant status frames", "Do not acquire redundant status frames", "Ad&dress:",
    "Address &mask:")};
// The same ids with another meaning: kAddress and kMask are the two ends of a range, and the
// second pair switches loop compression. The sheet takes this page for model 336 only without the
// FPGA bit; with it, the page above is used.
constexpr ui::ControlSpec kAdapterFilter[] = {FILTER_PAGE("Loop compression", "Compress loops", "Do not compress loops",
                                                          "&Start address:", "&End address:")};
#undef FILTER_PAGE

// Some controls share one place on purpose: the two labels at 7, 41 and the three lists at 14, 86.
// Only one of each set can be read at a time, so the others have to be hidden, and moving one
// means moving its partners. The combo heights cover the opened list: the action combo at 39 is 80
// high and so reaches over the rows below it. The list ends at 86 + 140 = 226, inside the frame
// that ends at 232.
constexpr ui::ControlSpec kTriggerPage[] = {
    {K::kLabel, T::kAddressLabel, "Add&ress:", 7, 9, 70, 8},
    {K::kEdit, T::kAddress, nullptr, 80, 7, 90, 12},
    {K::kLabel, T::kKindLabel, "Kind:", 7, 25, 70, 8},
    {K::kCombo, T::kKind, nullptr, 80, 23, 90, 80},
    {K::kLabel, T::kActionLabel, "Trace acquisition:", 7, 41, 72, 8},
    {K::kLabel, T::kHitLabel, "Action on a trigger hit:", 7, 41, 97, 8},
    {K::kCombo, T::kAction, nullptr, 106, 39, 64, 80},
    {K::kLabel, T::kRemainLabel, "Remaining:", 7, 57, 70, 8},
    {K::kLabel, T::kRemain, nullptr, 80, 57, 40, 8},
    {K::kDefaultButton, T::kSet, "&Set", 180, 7, 80, 14},
    {K::kButton, T::kDetail, "Deta&ils...", 180, 23, 80, 14},
    {K::kButton, T::kEventList, "E&vent list...", 180, 39, 83, 14},
    {K::kButton, T::kSequence, "Se&quence settings...", 180, 55, 83, 14},
    {K::kGroupBox, T::kGroup, "Settings", 7, 74, 253, 158},
    {K::kList, T::kTriggers, nullptr, 14, 86, 180, 140},
    {K::kList, T::kWatches, nullptr, 14, 86, 180, 140},
    {K::kList, T::kSequences, nullptr, 14, 86, 180, 140},
    {K::kButton, T::kEnable, "&Enable", 200, 86, 54, 14},
    {K::kButton, T::kDisable, "&Disable", 200, 104, 54, 14},
    {K::kButton, T::kDelete, "Dele&te", 200, 122, 54, 14},
    {K::kButton, T::kDeleteAll, "Clear &all", 200, 140, 54, 14},
    {K::kButton, T::kChange, "&Change...", 200, 158, 54, 14},
};

// The radios form two groups, start or stop and the three comparisons; kGroupStart on the disabled
// comparison keeps them apart, as without it a comparison could clear the start or stop choice.
// Read and write are check boxes and can both be set. Ids 1 and 2 are the usual dialog ids of OK
// and Cancel. The lowest field ends at 195 + 12 = 207, 7 short of the dialog's height.
constexpr ui::ControlSpec kTriggerDetail[] = {
    {K::kLabel, D::kIds.address_label, "&Address:", 7, 9, 60, 8},
    {K::kEdit, D::kIds.address, nullptr, 70, 7, 108, 12},
    {K::kGroupBox, D::kTraceGroup, "Trace action", 7, 23, 171, 24},
    {K::kRadio, D::kStart, "Trace s&tart", 14, 33, 75, 10, ui::kGroupStart},
    {K::kRadio, D::kStop, "Trace st&op", 93, 33, 75, 10},
    {K::kLabel, D::kActionLabel, "Action:", 7, 53, 60, 8},
    {K::kCombo, D::kAction, nullptr, 91, 51, 87, 60},
    {K::kLabel, D::kIds.mask_label, "Address &mask:", 7, 69, 73, 8},
    {K::kEdit, D::kIds.mask, nullptr, 82, 67, 96, 12},
    {K::kLabel, D::kIds.size_label, "&Size:", 7, 85, 60, 8},
    {K::kCombo, D::kIds.size, nullptr, 70, 83, 69, 60},
    {K::kGroupBox, D::kIds.attribute, "Attribute", 7, 99, 171, 24},
    {K::kCheck, D::kIds.read, "&Read", 14, 109, 60, 10},
    {K::kCheck, D::kIds.write, "&Write", 77, 109, 69, 10},
    {K::kGroupBox, D::kIds.compare_group, "Comparison", 7, 127, 171, 48},
    {K::kRadio, D::kIds.none, "D&isabled", 14, 137, 109, 10, ui::kGroupStart},
    {K::kRadio, D::kIds.equal, "Data e&qual", 14, 149, 109, 10},
    {K::kRadio, D::kIds.not_equal, "Data &NOT", 14, 161, 109, 10},
    {K::kLabel, D::kIds.data_label, "&Data:", 7, 181, 60, 8},
    {K::kEdit, D::kIds.data, nullptr, 70, 179, 108, 12},
    {K::kLabel, D::kIds.data_mask_label, "Data mas&k:", 7, 197, 65, 8},
    {K::kEdit, D::kIds.data_mask, nullptr, 74, 195, 104, 12},
    {K::kDefaultButton, 1, "OK", 184, 7, 40, 14},
    {K::kButton, 2, "Cancel", 184, 25, 40, 14},
};

// The address, size, attribute, comparison and data controls go by the same kIds members as in the
// table above, though the ids belong to this dialog's class. The size label is a frame here, not a
// plain label, so hiding it by its id takes the frame away but not the combo or the ignore box
// inside. Processor and DMA detection are check boxes and can be combined, unlike the comparisons.
// The frames leave a gap of 3 side by side: 7 + 107 = 114, the next at 117.
constexpr ui::ControlSpec kAdapterDetail[] = {
    {K::kGroupBox, A::kTraceGroup, "Trace action", 7, 7, 219, 24},
    {K::kRadio, A::kStart, "Trace s&tart", 14, 17, 80, 10, ui::kGroupStart},
    {K::kRadio, A::kStop, "Trace st&op", 100, 17, 98, 10},
    {K::kLabel, A::kIds.address_label, "&Address:", 7, 39, 60, 8},
    {K::kEdit, A::kIds.address, nullptr, 70, 37, 108, 12},
    {K::kLabel, A::kIds.mask_label, "Address mas&k:", 7, 55, 73, 8},
    {K::kEdit, A::kIds.mask, nullptr, 82, 53, 96, 12},
    {K::kLabel, A::kPassLabel, "Pass count:", 7, 71, 65, 8},
    {K::kEdit, A::kPass, nullptr, 74, 69, 63, 12},
    {K::kGroupBox, A::kIds.size_label, "Size", 7, 87, 107, 24},
    {K::kCombo, A::kIds.size, nullptr, 14, 96, 50, 60},
    {K::kCheck, A::kIgnoreSize, "Ign&ore", 68, 97, 43, 10},
    {K::kGroupBox, A::kIds.attribute, "Attribute", 117, 87, 110, 24},
    {K::kCheck, A::kIds.read, "&Read", 121, 97, 51, 10},
    {K::kCheck, A::kIds.write, "&Write", 174, 97, 51, 10},
    {K::kGroupBox, A::kIds.compare_group, "Comparison", 7, 114, 107, 48},
    {K::kRadio, A::kIds.none, "D&isabled", 14, 124, 88, 10, ui::kGroupStart},
    {K::kRadio, A::kIds.equal, "Data e&qual", 14, 136, 88, 10},
    {K::kRadio, A::kIds.not_equal, "Data &NOT", 14, 148, 88, 10},
    {K::kGroupBox, A::kDetect, "Access detection", 117, 114, 110, 24},
    {K::kCheck, A::kCpu, "CP&U", 121, 124, 40, 10},
    {K::kCheck, A::kDma, "D&MA", 174, 124, 40, 10},
    {K::kLabel, A::kIds.data_label, "&Data:", 7, 168, 60, 8},
    {K::kEdit, A::kIds.data, nullptr, 70, 166, 108, 12},
    {K::kLabel, A::kIds.data_mask_label, "Data mask:", 7, 184, 65, 8},
    {K::kEdit, A::kIds.data_mask, nullptr, 74, 182, 104, 12},
    {K::kDefaultButton, 1, "OK", 100, 204, 55, 14},
    {K::kButton, 2, "Cancel", 159, 204, 70, 14},
};

// Only the edit and the range value have named ids; the fixed texts carry plain numbers. Some of
// these, such as 4411, 4415 and 4419, come again in the next table, which does no harm because an
// id has to be unique only within its own dialog. In the picture row kNone fills the flag's place
// so that the picture can follow it.
constexpr ui::ControlSpec kDelay[] = {
    {K::kGroupBox, 4419, "Delay", 7, 7, 220, 60},
    {K::kLabel, 4411, "Delay after the trigger hit:", 14, 21, 113, 8},
    {K::kEdit, CAnlTrcKIVEDlyPage::kDelay, nullptr, 129, 19, 47, 12},
    {K::kLabel, 4417, "frames", 180, 21, 40, 8},
    {K::kLabel, 4415, "Range:", 14, 41, 110, 8},
    {K::kLabel, CAnlTrcKIVEDlyPage::kRange, nullptr, 126, 41, 90, 8},
    // The trace going on for the delay after its trigger hit.
    {K::kPicture, 4418, nullptr, 7, 71, 220, 36, ui::kNone, kPictureSingleDelay},
};

// The two delays count in different units, frames after the trace-end trigger and blocks after the
// multi-trace-end trigger. Their edits differ in width but both end at 192 (146 + 46 and 153 +
// 39), so the units line up at 196. The pictures have a column of their own from 240 to 336, clear
// of the frames that end at 233. The buffer length of 65536 frames is fixed text and would not
// follow a change elsewhere.
constexpr ui::ControlSpec kMultiDelay[] = {
    {K::kGroupBox, 4262, "Block size", 7, 7, 120, 30},
    {K::kCombo, CAnlTrcKIVEMltDlyPage::kBlockSize, nullptr, 14, 18, 60, 80},
    {K::kLabel, 4264, "frames", 80, 20, 40, 8},
    {K::kGroupBox, 4265, "Number of blocks", 133, 7, 100, 30},
    {K::kLabel, CAnlTrcKIVEMltDlyPage::kBlocks, nullptr, 140, 20, 88, 8},
    {K::kGroupBox, 4269, "Trace buffer", 7, 40, 226, 24},
    {K::kLabel, 4270, "65536 frames", 14, 50, 120, 8},
    // The buffer in blocks, beside the block size and the buffer.
    {K::kPicture, 4273, nullptr, 240, 10, 96, 52, ui::kNone, kPictureBlockSize},
    {K::kGroupBox, 4419, "Delay", 7, 68, 226, 82},
    {K::kLabel, 4254, "After the trace-end trigger:", 14, 82, 130, 8},
    {K::kEdit, CAnlTrcKIVEMltDlyPage::kFrameDelay, nullptr, 146, 80, 46, 12},
    {K::kLabel, 4258, "frames", 196, 82, 34, 8},
    {K::kPicture, 4271, nullptr, 240, 72, 96, 36, ui::kNone, kPictureFrameDelay},
    {K::kLabel, 4256, "Range:", 14, 98, 130, 8},
    {K::kLabel, CAnlTrcKIVEMltDlyPage::kFrameRange, nullptr, 146, 98, 80, 8},
    {K::kLabel, 4411, "After the multi-trace-end trigger:", 14, 116, 137, 8},
    {K::kEdit, CAnlTrcKIVEMltDlyPage::kBlockDelay, nullptr, 153, 114, 39, 12},
    {K::kLabel, 4259, "blocks", 196, 116, 34, 8},
    {K::kPicture, 4272, nullptr, 240, 110, 96, 40, ui::kNone, kPictureBlockDelay},
    {K::kLabel, 4415, "Range:", 14, 132, 130, 8},
    {K::kLabel, CAnlTrcKIVEMltDlyPage::kBlockRange, nullptr, 146, 132, 80, 8},
};

// A page reaches its layout through the number its constructor hands to the base class, so a new
// page needs a row here with that number. Captions do not identify a row: both filter pages and
// both detail dialogs share theirs. Width and height are set by hand and must grow with the
// control table.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateTrcNCSetPage, 0, "Trace Setting", nullptr, 9, 234, 134, kFamilySet},
    {kTemplateTrcSetPage, 0, "Trace", nullptr, 9, 234, 72, kPlainSet},
    {kTemplateTrcNCFltPage, 0, "Trace Filter", nullptr, 9, 284, 278, kProbeFilter},
    {kTemplateTrcEQ7098FltPage, 0, "Trace Filter", nullptr, 9, 284, 278, kAdapterFilter},
    {kTemplateTrcTrgPage, 0, "Trace Trigger", nullptr, 9, 267, 239, kTriggerPage},
    {kTemplateTrcTrgDetail, 0, "Trace Trigger Detail", nullptr, 9, 231, 214, kTriggerDetail},
    {kTemplateTrgDetail, 0, "Trace Trigger Detail", nullptr, 9, 234, 225, kAdapterDetail},
    {kTemplateTrcKIVEDlyPage, 0, "Trace Delay", nullptr, 9, 234, 112, kDelay},
    {kTemplateTrcKIVEMltDlyPage, 0, "Multi Trace Delay", nullptr, 9, 343, 157, kMultiDelay},
};

}  // namespace

// The span points at a constant array that lasts as long as the program, so callers may keep it
// and free nothing.
std::span<const ui::DialogSpec> DebTraceSetupTemplates() { return kTemplates; }
