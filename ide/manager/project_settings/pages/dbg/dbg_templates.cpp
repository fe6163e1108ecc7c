// The debug page's templates, its three sub-dialogs' and the new set-up
// dialog's, placed in dialog units, and the Japanese forms of their texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/project_settings/pages/dbg/dbg_page.h"
#include "ide/manager/project_settings/pages/dbg/new_setup.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_dbg_page_ids;
namespace ns = man_new_setup_ids;

// Each row gives kind, id, text, x, y, width and height. A null text marks a control whose content
// is filled in at run time. The page is 219 units high and the tallest sub-dialog 191, which
// leaves 28 for this row, so a taller sub-dialog needs a taller page.
inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kLabel, ids::kCategoryLabel, "Categor&y:", 7, 9, 50, 9},
    {ControlKind::kCombo, ids::kCategory, nullptr, 60, 7, 143, 80},
};

// The right edge is kept at 203, 7 units short of the 210 width: the browse button ends at 181 +
// 22 and the parameters field at 7 + 196. Widening one control means moving its neighbour.
inline constexpr ControlSpec kGeneralControls[] = {
    {ControlKind::kLabel, ids::kAliasLabel, "A&lias file:", 7, 7, 150, 9},
    {ControlKind::kEdit, ids::kAlias, nullptr, 7, 18, 170, 13},
    {ControlKind::kButton, ids::kAliasBrowse, "&...", 181, 18, 22, 13},
    {ControlKind::kLabel, ids::kParamsLabel, "O&ther parameters:", 7, 38, 150, 9},
    {ControlKind::kEdit, ids::kParams, nullptr, 7, 49, 196, 13},
};

// The access keys S, U, D, B, C, I, N and T differ from one another and from the page's Y, which
// is on show at the same time. A new caption needs a letter outside these. The list and the Delete
// button share their lower edge, 79 + 105 = 170 + 14 = 184, 7 units above the end of the template.
inline constexpr ControlSpec kSetupControls[] = {
    {ControlKind::kLabel, ids::kActiveLabel, "Active &set-up name:", 7, 7, 150, 9},
    {ControlKind::kCombo, ids::kActive, nullptr, 7, 18, 196, 80},
    {ControlKind::kLabel, ids::kNameLabel, "Set-&up name:", 7, 38, 110, 9},
    {ControlKind::kEdit, ids::kName, nullptr, 7, 49, 110, 13},
    {ControlKind::kButton, ids::kNew, "A&dd new...", 121, 48, 82, 14},
    {ControlKind::kButton, ids::kCopy, "Add a copy (&B)...", 121, 65, 82, 14},
    {ControlKind::kButton, ids::kRename, "Change the name (&C)", 121, 82, 82, 14},
    {ControlKind::kLabel, ids::kListLabel, "Set-up name l&ist:", 7, 68, 110, 9},
    {ControlKind::kCustom, ids::kList, nullptr, 7, 79, 110, 105},
    {ControlKind::kButton, ids::kWizard, "Change setti&ngs...", 121, 153, 82, 14},
    {ControlKind::kButton, ids::kRemove, "Dele&te", 121, 170, 82, 14},
};

// Four buttons of 46 units with gaps of 4 fill the row exactly: 7, 57, 107 and 157, ending at 203.
// The three run-mode controls lie inside the group box by position alone, so moving the box means
// moving them too.
inline constexpr ControlSpec kBootRomControls[] = {
    {ControlKind::kLabel, ids::kPathLabel, "Boot ROM search &path:", 7, 7, 150, 9},
    {ControlKind::kEdit, ids::kPath, nullptr, 7, 18, 174, 13},
    {ControlKind::kButton, ids::kPathBrowse, "...", 185, 18, 18, 13},
    {ControlKind::kButton, ids::kPathAdd, "&Add", 7, 35, 46, 14},
    {ControlKind::kButton, ids::kPathDelete, "&Delete", 57, 35, 46, 14},
    {ControlKind::kButton, ids::kPathUp, "&Up", 107, 35, 46, 14},
    {ControlKind::kButton, ids::kPathDown, "Do&wn", 157, 35, 46, 14},
    {ControlKind::kLabel, ids::kPathListLabel, "Boot ROM search path &list:", 7, 54, 150, 9},
    {ControlKind::kCustom, ids::kPathList, nullptr, 7, 65, 196, 62},
    {ControlKind::kGroupBox, ids::kRunGroup, "Boot ROM file auto run", 7, 131, 196, 56},
    {ControlKind::kLabel, ids::kRunText, "Whether the Boot ROM file runs\nautomatically at reset", 14, 142, 182, 18},
    {ControlKind::kLabel, ids::kRunLabel, "Run the &Boot ROM file:", 14, 168, 89, 9},
    {ControlKind::kCombo, ids::kRunMode, nullptr, 105, 166, 91, 60},
};

// Ids 1 and 2 are the customary OK and Cancel ids of a Windows dialog, and 1 is also the settings
// dialog's kOk. The size follows from the buttons plus a margin of 7: 164 + 50 + 7 = 221 and 25 +
// 14 + 7 = 46.
inline constexpr ControlSpec kNewSetupControls[] = {
    {ControlKind::kLabel, ns::kNameLabel, "&Set-up name:", 7, 7, 150, 9},
    {ControlKind::kEdit, ns::kName, nullptr, 7, 18, 150, 13},
    {ControlKind::kDefaultButton, 1, "OK", 164, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 164, 25, 50, 14},
};

// Every template in this block is paired with a registration object, constructed during static
// initialisation, that is also handed the function for the Japanese texts. A template added
// without such an object would be reachable through its accessor alone.
inline constexpr ui::DialogSpec kPageTemplate{ids::kPage, 0, "Debug", "MS Shell Dlg", 9, 210, 219, kPageControls};
const ui::TemplateRegistration kPageTemplateRegistered{kPageTemplate, ManRegisterDbgPageTexts};
inline constexpr ui::DialogSpec kGeneralTemplate{ids::kGeneral, 0, "", "MS Shell Dlg", 9, 210, 136,
                                                 kGeneralControls};
const ui::TemplateRegistration kGeneralTemplateRegistered{kGeneralTemplate, ManRegisterDbgPageTexts};
inline constexpr ui::DialogSpec kSetupTemplate{ids::kSetup, 0, "", "MS Shell Dlg", 9, 210, 191, kSetupControls};
const ui::TemplateRegistration kSetupTemplateRegistered{kSetupTemplate, ManRegisterDbgPageTexts};
inline constexpr ui::DialogSpec kBootRomTemplate{ids::kBootRom, 0, "", "MS Shell Dlg", 9, 210, 191,
                                                 kBootRomControls};
const ui::TemplateRegistration kBootRomTemplateRegistered{kBootRomTemplate, ManRegisterDbgPageTexts};
inline constexpr ui::DialogSpec kNewSetupTemplate{ns::kDialog, 0, "New set-up", "MS Shell Dlg", 9, 221, 46,
                                                  kNewSetupControls};
const ui::TemplateRegistration kNewSetupTemplateRegistered{kNewSetupTemplate, ManRegisterDbgPageTexts};

// The left text has to repeat the caption exactly, with its & and line break: "Set-&up name:" and
// "&Set-up name:" are two entries with different access keys, U and S. Category names and run
// modes stand here too, although no template above contains them. When a caption changes, change
// its pair as well.
inline constexpr ui::Translation kTexts[] = {
    {"Debug", "ﾃﾞﾊﾞｯｸﾞ"},
    {"Categor&y:", "ｶﾃｺﾞﾘ(&Y):"},
    {"General", "一般"},
    {"Set-up", "ｾｯﾄｱｯﾌﾟ"},
    {"A&lias file:", "ｴｲﾘｱｽﾌｧｲﾙ(&L):"},
    {"O&ther parameters:", "その他のﾊﾟﾗﾒｰﾀ(&T):"},
    {"Active &set-up name:", "有効なｾｯﾄｱｯﾌﾟ名(&S):"},
    {"Set-&up name:", "ｾｯﾄｱｯﾌﾟ名(&U):"},
    {"A&dd new...", "設定追加(&D)..."},
    {"Add a copy (&B)...", "参照追加(&B)..."},
    {"Change the name (&C)", "ｾｯﾄｱｯﾌﾟ名変更(&C)"},
    {"Set-up name l&ist:", "ｾｯﾄｱｯﾌﾟ名ﾘｽﾄ(&I):"},
    {"Change setti&ngs...", "設定変更(&N)..."},
    {"Dele&te", "削除(&T)"},
    {"Boot ROM search &path:", "Boot ROM検索パス(&P):"},
    {"&Add", "追加(&A)"},
    {"&Delete", "削除(&D)"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"Boot ROM search path &list:", "Boot ROM検索ﾊﾟｽﾘｽﾄ(&L):"},
    {"Boot ROM file auto run", "Boot ROMﾌｧｲﾙ自動実行"},
    {"Whether the Boot ROM file runs\nautomatically at reset",
     "ﾘｾｯﾄ時にBoot ROMﾌｧｲﾙを\n自動的に実行するかどうかの設定を行います"},
    {"Run the &Boot ROM file:", "Boot ROMﾌｧｲﾙの実行(&B):"},
    {"Always run", "必ず実行"},
    {"Ask", "問い合わせる"},
    {"Never run", "実行しない"},
    {"New set-up", "ｾｯﾄｱｯﾌﾟの新規作成"},
    {"&Set-up name:", "ｾｯﾄｱｯﾌﾟ名(&S):"},
};

}  // namespace

// The templates have internal linkage, so other sources reach them through these accessors. The
// references stay valid for the whole run because the objects are static.
const ui::DialogSpec& ManDbgPageTemplate() { return kPageTemplate; }
const ui::DialogSpec& ManDbgGeneralTemplate() { return kGeneralTemplate; }
const ui::DialogSpec& ManDbgSetupTemplate() { return kSetupTemplate; }
const ui::DialogSpec& ManDbgBootRomTemplate() { return kBootRomTemplate; }
const ui::DialogSpec& ManNewSetupTemplate() { return kNewSetupTemplate; }

void ManRegisterDbgPageTexts() {
  // The initialiser of a local static runs on the first call and, by the language's rules, once
  // even when threads race for it. That makes it harmless for all five registrations to name this
  // function.
  static const bool once = [] {
    ManRegisterDialogTexts();
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
