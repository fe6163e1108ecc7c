/*
 * Holds the layouts and the English and Japanese texts of the CPU-information pages as constant
 * data. Each control array feeds a DialogSpec, which a static registration object enters in the
 * template registry and an accessor hands to the page constructors. Texts take two routes: titles
 * and the no-area entry are looked up by id, while captions are translated by their English
 * wording. RegisterChipInfoTexts registers both tables once, however many callers it has.
 */
#include "ide/manager/setup/chip/info/info_templates.h"

#include <array>
#include <mutex>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace chip_info {

namespace {

using K = ui::ControlKind;

// The page size leaves a margin of 7 around the largest group: 7 + 204 + 7 = 218 wide and, for the
// interrupt list, 7 + 106 + 7 = 120 high.
constexpr int kW = 218, kH = 120;
constexpr const char* kFace = "MS Shell Dlg";
constexpr int kPt = 9;
// Where the labels and the fields of a group's rows begin.
constexpr int kLabelX = 16, kFieldX = 104, kFieldW = 80;

// A group of an area: its start, which the chip fixes, above its end.
constexpr std::array<ui::ControlSpec, 5> area_group(int group, const char* caption, int start_label, int start,
                                                    int end_label, int end) {
  // Rows are 20 apart. A field sits 2 above its label so that their middles agree: 23 + 13 / 2 and
  // 25 + 9 / 2 are both 29.5. The start is read-only, which is why the pages send the focus to the
  // end when the range is refused.
  return {{
      {K::kGroupBox, group, caption, 7, 7, 204, 62},
      {K::kLabel, start_label, "&Start address:", kLabelX, 25, 84, 9},
      {K::kEdit, start, nullptr, kFieldX, 23, kFieldW, 13, ui::kReadOnly},
      {K::kLabel, end_label, "&End address:", kLabelX, 45, 84, 9},
      {K::kEdit, end, nullptr, kFieldX, 43, kFieldW, 13},
  }};
}
constexpr auto kIo = area_group(kIoGroup, "Internal I/O area", kIoStartLabel, kIoStart, kIoEndLabel, kIoEnd);
constexpr auto kInram =
    area_group(kInramGroup, "Internal RAM area", kInramStartLabel, kInramStart, kInramEndLabel, kInramEnd);
// Change starts disabled because no row is selected at first; the page enables it on a valid
// selection.
constexpr ui::ControlSpec kIrq[] = {
    {K::kGroupBox, kIrqGroup, "External interrupt vectors and ICRs", 7, 7, 204, 106},
    {K::kList, kIrqList, nullptr, 14, 20, 130, 86},
    {K::kButton, kIrqChange, "&Change...", 150, 20, 54, 14, ui::kDisabled},
};
constexpr ui::ControlSpec kDelay[] = {
    {K::kGroupBox, kDelayGroup, "Delayed interrupt", 7, 7, 204, 42},
    {K::kLabel, kDelayLabel, "&Vector number:", kLabelX, 25, 84, 9},
    {K::kEdit, kDelayEdit, nullptr, kFieldX, 23, kFieldW, 13},
};
constexpr ui::ControlSpec kStbyc[] = {
    {K::kGroupBox, kStbycGroup, "Standby control register (STBYC)", 7, 7, 204, 42},
    {K::kLabel, kStbycLabel, "&Address:", kLabelX, 25, 84, 9},
    {K::kEdit, kStbycEdit, nullptr, kFieldX, 23, kFieldW, 13},
};
// The group-start flag belongs on the first radio only, so both buttons form one group. That first
// id is also the key under which the page keeps the checked button, so the order here must match
// the constructor's arguments.
constexpr ui::ControlSpec kIios[] = {
    {K::kGroupBox, kIiosGroup, "Intelligent I/O service", 7, 7, 204, 52},
    {K::kRadio, kIiosNormal, "&Normal mode", kLabelX, 22, 180, 10, ui::kGroupStart},
    {K::kRadio, kIiosExtended, "E&xtended mode", kLabelX, 38, 180, 10},
};
constexpr ui::ControlSpec kNative[] = {
    {K::kGroupBox, kNativeGroup, "Native check", 7, 7, 204, 52},
    {K::kRadio, kNativeEnable, "&Enable", kLabelX, 22, 180, 10, ui::kGroupStart},
    {K::kRadio, kNativeDisable, "&Disable", kLabelX, 38, 180, 10},
};
// The combo's 100 would reach from 23 to 123, past the group's end at 89; as usual in Windows
// dialog templates, such a height includes the dropped-down list.
constexpr ui::ControlSpec kExeRam[] = {
    {K::kGroupBox, kExeRamGroup, "Internal instruction RAM area", 7, 7, 204, 82},
    {K::kLabel, kSizeLabel, "Si&ze:", kLabelX, 25, 84, 9},
    {K::kCombo, kSizeCombo, nullptr, kFieldX, 23, kFieldW, 100},
    {K::kLabel, kReadStartLabel, "&Read start address:", kLabelX, 45, 86, 9},
    {K::kEdit, kReadStart, nullptr, kFieldX, 43, kFieldW, 13},
    {K::kLabel, kWriteStartLabel, "&Write start address:", kLabelX, 65, 86, 9},
    {K::kEdit, kWriteStart, nullptr, kFieldX, 63, kFieldW, 13},
};

constexpr ui::DialogSpec kIoSpec{kIoTemplate, 0, "Internal I/O area", kFace, kPt, kW, kH, kIo};
// Built at program start, when the constexpr spec is already complete. RegisterChipInfoTexts is
// handed over as a function and not called on this line.
const ui::TemplateRegistration kIoSpecRegistered{kIoSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kInramSpec{kInramTemplate, 0, "Internal RAM area", kFace, kPt, kW, kH, kInram};
const ui::TemplateRegistration kInramSpecRegistered{kInramSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kIrqSpec{kIrqTemplate, 0, "IRQ and ICR", kFace, kPt, kW, kH, kIrq};
const ui::TemplateRegistration kIrqSpecRegistered{kIrqSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kDelaySpec{kDelayTemplate, 0, "Delayed interrupt", kFace, kPt, kW, kH, kDelay};
const ui::TemplateRegistration kDelaySpecRegistered{kDelaySpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kStbycSpec{kStbycTemplate, 0, "STBYC", kFace, kPt, kW, kH, kStbyc};
const ui::TemplateRegistration kStbycSpecRegistered{kStbycSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kIiosSpec{kIiosTemplate, 0, "Intelligent I/O service", kFace, kPt, kW, kH, kIios};
const ui::TemplateRegistration kIiosSpecRegistered{kIiosSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kNativeSpec{kNativeTemplate, 0, "Chip restriction", kFace, kPt, kW, kH, kNative};
const ui::TemplateRegistration kNativeSpecRegistered{kNativeSpec, RegisterChipInfoTexts};
constexpr ui::DialogSpec kExeRamSpec{kExeRamTemplate, 0, "Internal instruction RAM area", kFace, kPt, kW, kH,
                                     kExeRam};
const ui::TemplateRegistration kExeRamSpecRegistered{kExeRamSpec, RegisterChipInfoTexts};

// ChipInfoText searches this table directly, so a new page title needs an entry here under its id.
constexpr ui::StringEntry kStrings[] = {
    {kIoTitle, "Internal I/O area", "内蔵I/O領域"},
    {kInramTitle, "Internal RAM area", "内蔵RAM領域"},
    {kIrqTitle, "IRQ and ICR", "IRQとICR"},
    {kDelayTitle, "Delayed interrupt", "遅延割り込み"},
    {kStbycTitle, "Standby control register", "ｽﾀﾝﾊﾞｲ制御ﾚｼﾞｽﾀ"},
    {kIiosTitle, "Intelligent I/O service", "ｲﾝﾃﾘｼﾞｪﾝﾄI/Oｻｰﾋﾞｽ"},
    {kNativeTitle, "Chip restriction", "ﾁｯﾌﾟ制限"},
    {kExeRamTitle, "Internal instruction RAM area", "内蔵命令RAM領域"},
    {kNoAreaText, "None", "なし"},
};

// The English text is the key, so it must equal the caption in the template exactly, ampersand
// included. One entry serves every template using that caption, such as "&Start address:". The
// Japanese texts keep the same access letter, in brackets.
constexpr ui::Translation kTexts[] = {
    {"Internal I/O area", "内蔵I/O領域"},
    {"Internal RAM area", "内蔵RAM領域"},
    {"Internal instruction RAM area", "内蔵命令RAM領域"},
    {"&Start address:", "ｽﾀｰﾄｱﾄﾞﾚｽ(&S):"},
    {"&End address:", "ｴﾝﾄﾞｱﾄﾞﾚｽ(&E):"},
    {"External interrupt vectors and ICRs", "外部割り込みﾍﾞｸﾀとICRの対応"},
    {"&Change...", "変更(&C)..."},
    {"Delayed interrupt", "遅延割り込み"},
    {"&Vector number:", "ﾍﾞｸﾀ番号(&V):"},
    {"Standby control register (STBYC)", "ｽﾀﾝﾊﾞｲ制御ﾚｼﾞｽﾀ(STBYC)"},
    {"&Address:", "ｱﾄﾞﾚｽ(&A):"},
    {"Intelligent I/O service", "ｲﾝﾃﾘｼﾞｪﾝﾄI/Oｻｰﾋﾞｽ"},
    {"&Normal mode", "通常ﾓｰﾄﾞ(&N)"},
    {"E&xtended mode", "拡張ﾓｰﾄﾞ(&X)"},
    {"Native check", "ﾈｲﾃｨﾌﾞﾁｪｯｸ"},
    {"&Enable", "有効(&E)"},
    {"&Disable", "無効(&D)"},
    {"Si&ze:", "ｻｲｽﾞ(&Z):"},
    {"&Read start address:", "読み出しｽﾀｰﾄｱﾄﾞﾚｽ(&R):"},
    {"&Write start address:", "書き込みｽﾀｰﾄｱﾄﾞﾚｽ(&W):"},
    {"Vector", "ﾍﾞｸﾀ"},
};

}  // namespace

// The accessors return references to constants that live as long as the program, so callers may
// keep them.
const ui::DialogSpec& IoTemplate() { return kIoSpec; }
const ui::DialogSpec& InramTemplate() { return kInramSpec; }
const ui::DialogSpec& IrqTemplate() { return kIrqSpec; }
const ui::DialogSpec& DelayTemplate() { return kDelaySpec; }
const ui::DialogSpec& StbycTemplate() { return kStbycSpec; }
const ui::DialogSpec& IiosTemplate() { return kIiosSpec; }
const ui::DialogSpec& NativeTemplate() { return kNativeSpec; }
const ui::DialogSpec& ExeRamTemplate() { return kExeRamSpec; }

std::string ChipInfoText(int id) { return std::string(ui::text_in(kStrings, id)); }

void RegisterChipInfoTexts() {
  // Page constructors and the page registration both come through here. call_once lets one caller
  // register while others wait, and if that call throws, the next one tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    ui::register_strings(kStrings);
    ui::register_translations(kTexts);
  });
}

}  // namespace chip_info
