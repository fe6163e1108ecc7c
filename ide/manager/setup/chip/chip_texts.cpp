/*
 * Holds the words and layouts of the CPU-execution pages and makes them known to the UI layer.
 * Captions and titles are found by id in one table, while the words inside the templates are
 * paired with their Japanese by the English text itself. The templates register themselves during
 * static initialization and pass ManRegisterChipTexts along with them. The page constructors fetch
 * their layout and title through the functions at the end.
 */
#include "ide/manager/setup/chip/chip_texts.h"

#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/setup/chip/exec_pages.h"

namespace {

using K = ui::ControlKind;
namespace ids = chip_ids;

constexpr const char* kFace = "MS Shell Dlg";
// One size for every page. A group box 276 wide at x 7 leaves the same margin on the right: 7 +
// 276 + 7 = 290.
constexpr int kPt = 9, kW = 290, kH = 150;

constexpr ui::StringEntry kStrings[] = {
    {kChipExecSheetCaption, "CPU execution settings", "CPU実行動作の設定"},
    {kChipInfoSheetCaption, "CPU information settings", "CPU情報の設定"},
    {kChipStrSpeedHigh, "High speed", "高速"},
    {kChipStrSpeedNormal, "Normal", "ﾉｰﾏﾙ"},
    {kChipStrBusWidth, "External data bus width", "外部ﾃﾞｰﾀﾊﾞｽ幅"},
    {kChipStrMask, "Instruction RAM upper mask", "命令RAM上位ﾏｽｸ"},
    {kChipStrOutBus, "External bus access area", "外部ﾊﾞｽｱｸｾｽ領域"},
    {kChipStrRamTrap, "Exception raised", "例外発生"},
    {kChipStrSpeed, "Emulator operating speed", "ｴﾐｭﾚｰﾀ動作速度"},
};

// These pairs have no id, so the English side must match the template text character for
// character, including the & mark. A label changed in a template has to be changed here too.
constexpr ui::Translation kTexts[] = {
    {"External data bus width", "外部ﾃﾞｰﾀﾊﾞｽ幅"},
    {"&Data bus:", "ﾃﾞｰﾀﾊﾞｽ(&D):"},
    {"&I/O bus:", "I/Oﾊﾞｽ(&I):"},
    {"&HIGH bus:", "HIGHﾊﾞｽ(&H):"},
    {"&LOW bus:", "LOWﾊﾞｽ(&L):"},
    {"Bus &type...", "ﾊﾞｽﾀｲﾌﾟ(&T)..."},
    {"External bus access area", "外部ﾊﾞｽｱｸｾｽ領域"},
    {"&Start address:", "開始ｱﾄﾞﾚｽ(&S):"},
    {"&End address:", "終了ｱﾄﾞﾚｽ(&E):"},
    {"&Add", "追加(&A)"},
    {"Access a&reas:", "ｱｸｾｽ領域(&R):"},
    {"De&lete", "削除(&L)"},
    {"Exception on execution in the internal RAM area", "内部RAM領域での実行時の例外"},
    {"&Enable", "有効(&E)"},
    {"&Disable", "無効(&D)"},
    {"Instruction RAM write address", "命令RAM書き込みｱﾄﾞﾚｽ"},
    {"&Upper mask (H'00 to H'FF):", "上位ﾏｽｸ(H'00～H'FF)(&U):"},
    {"Emulator operating speed", "ｴﾐｭﾚｰﾀ動作速度"},
    {"&Speed:", "動作速度(&S):"},
};

// The rows are 20 units apart (combos at 22, 42, 62 and 82), with each label 2 units lower than
// its combo. The combos have no text here because CSetupChipBusWidth::OnInitDialog fills them.
constexpr ui::ControlSpec kBusWidth[] = {
    {K::kGroupBox, ids::kBusGroup, "External data bus width", 7, 7, 276, 100},
    {K::kLabel, ids::kDataLabel, "&Data bus:", 17, 24, 70, 9},
    {K::kCombo, ids::kData, nullptr, 92, 22, 50, 60},
    {K::kLabel, ids::kIoLabel, "&I/O bus:", 17, 44, 70, 9},
    {K::kCombo, ids::kIo, nullptr, 92, 42, 50, 60},
    {K::kLabel, ids::kHighLabel, "&HIGH bus:", 17, 64, 70, 9},
    {K::kCombo, ids::kHigh, nullptr, 92, 62, 50, 60},
    {K::kLabel, ids::kLowLabel, "&LOW bus:", 17, 84, 70, 9},
    {K::kCombo, ids::kLow, nullptr, 92, 82, 50, 60},
    {K::kButton, ids::kBusType, "Bus &type...", 152, 22, 64, 14},
};
constexpr ui::ControlSpec kOutBus[] = {
    {K::kGroupBox, ids::kOutGroup, "External bus access area", 7, 7, 276, 136},
    {K::kLabel, ids::kStartLabel, "&Start address:", 17, 22, 70, 9},
    {K::kEdit, ids::kStart, nullptr, 92, 20, 70, 13},
    {K::kLabel, ids::kEndLabel, "&End address:", 17, 40, 70, 9},
    {K::kEdit, ids::kEnd, nullptr, 92, 38, 70, 13},
    {K::kButton, ids::kAdd, "&Add", 218, 20, 56, 14},
    {K::kLabel, ids::kAreaLabel, "Access a&reas:", 17, 58, 90, 9},
    {K::kCustom, ids::kAreas, nullptr, 17, 70, 195, 66},
    {K::kButton, ids::kDelete, "De&lete", 218, 70, 56, 14},
};
// Only the first radio button carries kGroupStart, which makes the two one group. The page keeps
// the checked button in its radios map under that first id, kTrapEnable.
constexpr ui::ControlSpec kRamTrap[] = {
    {K::kGroupBox, ids::kTrapGroup, "Exception on execution in the internal RAM area", 7, 7, 276, 56},
    {K::kRadio, ids::kTrapEnable, "&Enable", 17, 24, 100, 10, ui::kGroupStart},
    {K::kRadio, ids::kTrapDisable, "&Disable", 17, 42, 100, 10},
};
// The range in the label repeats the limit that the mask page checks (kMaskLimit), so the two must
// change together.
constexpr ui::ControlSpec kMask[] = {
    {K::kGroupBox, ids::kMaskGroup, "Instruction RAM write address", 7, 7, 276, 46},
    {K::kLabel, ids::kMaskLabel, "&Upper mask (H'00 to H'FF):", 17, 26, 120, 9},
    {K::kEdit, ids::kMask, nullptr, 140, 24, 60, 13},
};
constexpr ui::ControlSpec kSpeed[] = {
    {K::kGroupBox, ids::kSpeedGroup, "Emulator operating speed", 7, 7, 276, 46},
    {K::kLabel, ids::kSpeedLabel, "&Speed:", 17, 26, 60, 9},
    {K::kCombo, ids::kSpeed, nullptr, 80, 24, 90, 60},
};

constexpr ui::DialogSpec kBusWidthTemplate{ids::kBusWidthPage, 0, "External data bus width", kFace, kPt, kW, kH,
                                           kBusWidth};
// The object exists for its constructor, which registers the template at start-up.
// ManRegisterChipTexts is handed over as a function and is not called on this line.
const ui::TemplateRegistration kBusWidthTemplateRegistered{kBusWidthTemplate, ManRegisterChipTexts};
constexpr ui::DialogSpec kOutBusTemplate{ids::kOutBusPage, 0, "External bus access area", kFace, kPt, kW, kH, kOutBus};
const ui::TemplateRegistration kOutBusTemplateRegistered{kOutBusTemplate, ManRegisterChipTexts};
constexpr ui::DialogSpec kRamTrapTemplate{ids::kRamTrapPage, 0, "Exception raised", kFace, kPt, kW, kH, kRamTrap};
const ui::TemplateRegistration kRamTrapTemplateRegistered{kRamTrapTemplate, ManRegisterChipTexts};
constexpr ui::DialogSpec kMaskTemplate{ids::kMaskPage, 0, "Instruction RAM upper mask", kFace, kPt, kW, kH, kMask};
const ui::TemplateRegistration kMaskTemplateRegistered{kMaskTemplate, ManRegisterChipTexts};
constexpr ui::DialogSpec kSpeedTemplate{ids::kSpeedPage, 0, "Emulator operating speed", kFace, kPt, kW, kH, kSpeed};
const ui::TemplateRegistration kSpeedTemplateRegistered{kSpeedTemplate, ManRegisterChipTexts};

}  // namespace

const ui::DialogSpec& ManChipBusWidthTemplate() { return kBusWidthTemplate; }
const ui::DialogSpec& ManChipOutBusTemplate() { return kOutBusTemplate; }
const ui::DialogSpec& ManChipRamTrapTemplate() { return kRamTrapTemplate; }
const ui::DialogSpec& ManChipMaskTemplate() { return kMaskTemplate; }
const ui::DialogSpec& ManChipSpeedTemplate() { return kSpeedTemplate; }

// Reads the table directly, so it works before ManRegisterChipTexts has run. CSetupChipSheet needs
// this: it asks for its caption while constructing its base class, ahead of the registering call
// in its constructor body.
std::string ManChipText(int id) { return std::string(ui::text_in(kStrings, id)); }

void ManRegisterChipTexts() {
  // A local static is initialized on the first call only, so the tables are registered once
  // however many sheets and pages are made.
  static const bool once = [] {
    ui::register_strings(kStrings);
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
