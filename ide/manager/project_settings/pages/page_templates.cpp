// The general and MCU pages' templates, placed in dialog units, and the
// Japanese forms of their texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/page_texts.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace gen = man_gen_page_ids;
namespace mcu = man_mcu_page_ids;

// Each row gives kind, id, text, x, y, width, height and optional flags. The letters after & are
// all different, so each accelerator reaches one control; keep that when adding rows. The folder
// rows are 30 units apart, and a fourth would end at 207 + 13 = 220, below the group box's edge at
// 94 + 118 = 212.
inline constexpr ControlSpec kGeneralControls[] = {
    {ControlKind::kCheck, gen::kExclude, "Exclude this &file from the build", 7, 7, 196, 10},
    {ControlKind::kLabel, gen::kProjectLabel, "&Project:", 7, 25, 82, 9},
    {ControlKind::kEdit, gen::kProject, nullptr, 92, 23, 111, 13, ui::kReadOnly},
    {ControlKind::kLabel, gen::kTypeLabel, "Pro&ject type:", 7, 42, 82, 9},
    {ControlKind::kCombo, gen::kType, nullptr, 106, 40, 97, 60},
    {ControlKind::kLabel, gen::kIfaceLabel, "Function call &interface:", 7, 59, 97, 9, ui::kHidden | ui::kDisabled},
    {ControlKind::kCombo, gen::kIface, nullptr, 106, 57, 97, 60, ui::kHidden | ui::kDisabled},
    {ControlKind::kLabel, gen::kTargetLabel, "&Target name:", 7, 76, 82, 9},
    {ControlKind::kEdit, gen::kTarget, nullptr, 92, 74, 111, 13},
    {ControlKind::kGroupBox, gen::kFolders, "Output directories", 7, 94, 196, 118},
    {ControlKind::kLabel, gen::kTargetDirLabel, "Tar&get directory:", 14, 106, 180, 9},
    {ControlKind::kEdit, gen::kTargetDir, nullptr, 14, 117, 131, 13},
    {ControlKind::kButton, gen::kTargetBrowse, "&Browse...", 149, 117, 47, 13},
    {ControlKind::kLabel, gen::kObjDirLabel, "&Object file directory:", 14, 136, 180, 9},
    {ControlKind::kEdit, gen::kObjDir, nullptr, 14, 147, 131, 13},
    {ControlKind::kButton, gen::kObjBrowse, "B&rowse...", 149, 147, 47, 13},
    {ControlKind::kLabel, gen::kListDirLabel, "&List file directory:", 14, 166, 180, 9},
    {ControlKind::kEdit, gen::kListDir, nullptr, 14, 177, 131, 13},
    {ControlKind::kButton, gen::kListBrowse, "Bro&wse...", 149, 177, 47, 13},
};

// The ids are the keys of the page's control states, so both sides must use the same ones. The
// controls hidden here are those the page's constructor hides too, while the bus rows are shown or
// hidden later by FillBusModes and FillBusWidths. In a Windows template a combo's height includes
// its dropped list, which is why the MCU combo, from 25 to 105, may overlap the rows beneath it.
inline constexpr ControlSpec kMcuControls[] = {
    {ControlKind::kLabel, mcu::kChipLabel, "&Chip kind:", 7, 9, 60, 9},
    {ControlKind::kCombo, mcu::kChip, nullptr, 70, 7, 70, 80},
    {ControlKind::kButton, mcu::kMcuChange, "C&hange MCU...", 143, 6, 60, 14},
    {ControlKind::kLabel, mcu::kMcuLabel, "Target &MCU:", 7, 27, 60, 9},
    {ControlKind::kCombo, mcu::kMcu, nullptr, 70, 25, 70, 80},
    {ControlKind::kButton, mcu::kExecBehaviour, "CPU &execution settings...", 70, 45, 133, 14, ui::kHidden},
    {ControlKind::kButton, mcu::kCpuInfo, "CPU information sett&ings...", 70, 62, 133, 14},
    {ControlKind::kLabel, mcu::kModePinLabel, "Mode &pins:", 7, 84, 60, 9, ui::kHidden},
    {ControlKind::kCombo, mcu::kModePin, nullptr, 70, 82, 80, 60, ui::kHidden},
    {ControlKind::kLabel, mcu::kBusModeLabel, "Bu&s mode:", 7, 102, 60, 9},
    {ControlKind::kCombo, mcu::kBusMode, nullptr, 70, 100, 133, 60},
    {ControlKind::kLabel, mcu::kBusWidthLabel, "Bus &width:", 7, 120, 60, 9},
    {ControlKind::kCombo, mcu::kBusWidth, nullptr, 70, 118, 80, 60},
};

inline constexpr ui::DialogSpec kGeneralTemplate{gen::kPage, 0, "General", "MS Shell Dlg", 9, 210, 219,
                                                 kGeneralControls};
// Constructed during static initialization, so the template is registered without an explicit
// call. The template is constexpr and therefore complete by then. The text function is passed, not
// called, at this point.
const ui::TemplateRegistration kGeneralTemplateRegistered{kGeneralTemplate, ManRegisterSettingsPageTexts};
inline constexpr ui::DialogSpec kMcuTemplate{mcu::kPage, 0, "MCU settings", "MS Shell Dlg", 9, 210, 219,
                                             kMcuControls};
// Both templates name the same text function, which works because its body runs only once.
const ui::TemplateRegistration kMcuTemplateRegistered{kMcuTemplate, ManRegisterSettingsPageTexts};

// Texts another dialog of the module shares keep the one Japanese form
// registered there.
inline constexpr ui::Translation kTexts[] = {
    {"General", "一般"},
    {"Exclude this &file from the build", "このﾌｧｲﾙをﾋﾞﾙﾄﾞの対象から外す(&F)"},
    {"&Project:", "ﾌﾟﾛｼﾞｪｸﾄ(&P):"},
    {"Pro&ject type:", "ﾌﾟﾛｼﾞｪｸﾄﾀｲﾌﾟ(&J):"},
    {"&Target name:", "ﾀｰｹﾞｯﾄ名(&T):"},
    {"Output directories", "出力ﾃﾞｨﾚｸﾄﾘ"},
    {"Tar&get directory:", "ﾀｰｹﾞｯﾄﾃﾞｨﾚｸﾄﾘ(&G):"},
    {"&Object file directory:", "ｵﾌﾞｼﾞｪｸﾄﾌｧｲﾙﾃﾞｨﾚｸﾄﾘ(&O):"},
    {"&List file directory:", "ﾘｽﾄﾌｧｲﾙﾃﾞｨﾚｸﾄﾘ(&L):"},
    {"Bro&wse...", "参照(&W)..."},
    {"MCU settings", "MCU設定"},
    {"C&hange MCU...", "MCU変更(&H)..."},
    {"CPU &execution settings...", "CPU実行動作の設定(&E)..."},
    {"CPU information sett&ings...", "CPU情報の設定(&U)..."},
    {"Mode &pins:", "ﾓｰﾄﾞ端子(&P):"},
    {"Bu&s mode:", "ﾊﾞｽﾓｰﾄﾞ(&S):"},
    {"Bus &width:", "ﾊﾞｽ幅(&W):"},
};

}  // namespace

// The template lives as long as the program, so callers may keep the reference. It has internal
// linkage, which makes this function the way to it from other sources.
const ui::DialogSpec& ManGeneralPageTemplate() { return kGeneralTemplate; }
const ui::DialogSpec& ManMcuPageTemplate() { return kMcuTemplate; }

// The shared dialog texts are registered first, then this module's own. The entries repeat the
// template texts exactly, & included, so a changed English text must be changed in kTexts as well:
// "Bro&wse..." and "B&rowse..." are different texts, and only the first is listed here.
void ManRegisterSettingsPageTexts() {
  static const bool once = [] {
    ManRegisterDialogTexts();
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
