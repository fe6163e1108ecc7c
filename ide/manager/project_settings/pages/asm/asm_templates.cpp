// The assembler page's and its sub-dialogs' templates, placed in dialog
// units (a sub-dialog is shown 40 pixels down the page, between the
// category list and the Options box), and the Japanese forms of their
// texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/project_settings/pages/asm/asm_page.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_asm_page_ids;

// The numbers after each text are x, y, width and height in dialog units. The Options box spans x
// 7 to 204, which is also the right edge of Reset to common (136 + 68), and ends at 214 of the
// page's 219. Reset to common starts disabled, since it has a use only for an item with options of
// its own. The letters marked here, Y, C and O, are not marked again in the sub-dialogs, whose
// texts are on screen together with these.
inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kLabel, ids::kCategoryLabel, "Categor&y:", 7, 8, 38, 9},
    {ControlKind::kCombo, ids::kCategory, nullptr, 46, 6, 86, 80},
    {ControlKind::kButton, ids::kReset, "Reset to &common", 136, 5, 68, 14, ui::kDisabled},
    {ControlKind::kLabel, ids::kOptionsLabel, "&Options:", 7, 160, 80, 9},
    {ControlKind::kEdit, ids::kOptions, nullptr, 7, 170, 197, 44, ui::kReadOnly | ui::kMultiLine},
};

// The lowest field ends at 131 (93 + 38), inside the sub-dialog's height of 136. The list file box
// has the same text as the first box of the list output sub-dialog, so one translation serves
// both, but the ids differ.
inline constexpr ControlSpec kGeneralControls[] = {
    {ControlKind::kCheck, ids::kStartMessage, "Output start-up &message", 14, 6, 180, 10},
    {ControlKind::kCheck, ids::kDebugInfo, "Output &debug information", 14, 20, 180, 10},
    {ControlKind::kLabel, ids::kWarningLabel, "&Warning level:", 14, 36, 70, 9},
    {ControlKind::kCombo, ids::kWarning, nullptr, 86, 34, 70, 60},
    {ControlKind::kCheck, ids::kNoDefaultOptions, "Suppress the de&fault option file", 14, 52, 180, 10},
    {ControlKind::kCheck, ids::kListFileGeneral, "Create a &list file", 14, 66, 180, 10},
    {ControlKind::kLabel, ids::kOtherLabel, "Specify by op&tion string:", 14, 82, 180, 9},
    {ControlKind::kEdit, ids::kOther, nullptr, 14, 93, 182, 38, ui::kMultiLine},
};

// The rows below the first box start 10 units further right and depend on it: they are enabled
// only while it is checked, and the lines field only while page breaks are not suppressed either.
// The tabs field ends at 134, so another row would need a taller sub-dialog.
inline constexpr ControlSpec kListControls[] = {
    {ControlKind::kCheck, ids::kListFile, "Create a &list file", 7, 4, 180, 10},
    {ControlKind::kCheck, ids::kInfoList, "Output &information list", 17, 16, 180, 10},
    {ControlKind::kCheck, ids::kSourceList, "Output &source list", 17, 28, 180, 10},
    {ControlKind::kCheck, ids::kSectionList, "Output s&ection list", 17, 40, 180, 10},
    {ControlKind::kCheck, ids::kCrossRefList, "Output c&ross-reference list", 17, 52, 180, 10},
    {ControlKind::kCheck, ids::kIncludeFileList, "Output incl&ude file list", 17, 64, 180, 10},
    {ControlKind::kCheck, ids::kNoPageBreak, "Suppress pa&ge breaks", 17, 76, 180, 10},
    {ControlKind::kLabel, ids::kMacroListLabel, "Macro e&xpansion list:", 17, 92, 85, 9},
    {ControlKind::kCombo, ids::kMacroList, nullptr, 104, 90, 76, 60},
    {ControlKind::kLabel, ids::kLinesLabel, "Li&nes:", 17, 108, 36, 9},
    {ControlKind::kEdit, ids::kLines, nullptr, 54, 106, 32, 12},
    {ControlKind::kLabel, ids::kColumnsLabel, "Colu&mns:", 96, 108, 36, 9},
    {ControlKind::kEdit, ids::kColumns, nullptr, 134, 106, 32, 12},
    {ControlKind::kLabel, ids::kTabsLabel, "Ta&bs:", 17, 124, 36, 9},
    {ControlKind::kEdit, ids::kTabs, nullptr, 54, 122, 32, 12},
};

// The value label reads "Set &value:" because translations go by the English text, and a plain
// "&Value:" belongs to other modules with another Japanese form. Set stays disabled until there is
// a name.
inline constexpr ControlSpec kMacroControls[] = {
    {ControlKind::kLabel, ids::kNameLabel, "&Macro name:", 7, 6, 60, 9},
    {ControlKind::kEdit, ids::kName, nullptr, 70, 4, 133, 12},
    {ControlKind::kLabel, ids::kValueLabel, "Set &value:", 7, 22, 60, 9},
    {ControlKind::kEdit, ids::kValue, nullptr, 70, 20, 133, 12},
    {ControlKind::kButton, ids::kSet, "&Set", 153, 36, 50, 14, ui::kDisabled},
    {ControlKind::kLabel, ids::kMacroListBoxLabel, "Macro name &list:", 7, 44, 120, 9},
    {ControlKind::kCustom, ids::kMacroListBox, nullptr, 7, 54, 140, 78},
    {ControlKind::kButton, ids::kDelete, "&Delete", 153, 54, 50, 14, ui::kDisabled},
};

// Add takes the letter D here, so the delete button marks its E. That makes "D&elete" a different
// text from the macros' "&Delete", and the translation table needs an entry for both.
inline constexpr ControlSpec kIncludeControls[] = {
    {ControlKind::kLabel, ids::kPathLabel, "&Include path:", 7, 6, 120, 9},
    {ControlKind::kEdit, ids::kPath, nullptr, 7, 16, 170, 12},
    {ControlKind::kButton, ids::kBrowse, "&...", 181, 15, 22, 14},
    {ControlKind::kButton, ids::kAdd, "A&dd", 153, 32, 50, 14, ui::kDisabled},
    {ControlKind::kLabel, ids::kPathListLabel, "Include path &list:", 7, 40, 120, 9},
    {ControlKind::kCustom, ids::kPathList, nullptr, 7, 50, 140, 82},
    {ControlKind::kButton, ids::kRemove, "D&elete", 153, 50, 50, 14, ui::kDisabled},
    {ControlKind::kButton, ids::kUp, "&Up", 153, 68, 50, 14, ui::kDisabled},
    {ControlKind::kButton, ids::kDown, "Do&wn", 153, 86, 50, 14, ui::kDisabled},
};

inline constexpr ui::DialogSpec kPageTemplate{ids::kPage, 0, "Assembler", "MS Shell Dlg", 9, 210, 219, kPageControls};
// Runs during static initialization and hands over the template together with the function that
// registers its texts. The five registrations name the same function, which does its work on the
// first call only.
const ui::TemplateRegistration kPageTemplateRegistered{kPageTemplate, ManRegisterAsmPageTexts};
// A sub-dialog has no title of its own. The four share the size 210 by 136 because they take turns
// in the same place on the page; a larger one would run into the Options label.
inline constexpr ui::DialogSpec kGeneralTemplate{ids::kGeneral, 0, nullptr, "MS Shell Dlg", 9, 210, 136,
                                                 kGeneralControls};
const ui::TemplateRegistration kGeneralTemplateRegistered{kGeneralTemplate, ManRegisterAsmPageTexts};
inline constexpr ui::DialogSpec kListTemplate{ids::kList, 0, nullptr, "MS Shell Dlg", 9, 210, 136, kListControls};
const ui::TemplateRegistration kListTemplateRegistered{kListTemplate, ManRegisterAsmPageTexts};
inline constexpr ui::DialogSpec kMacroTemplate{ids::kMacros, 0, nullptr, "MS Shell Dlg", 9, 210, 136,
                                               kMacroControls};
const ui::TemplateRegistration kMacroTemplateRegistered{kMacroTemplate, ManRegisterAsmPageTexts};
inline constexpr ui::DialogSpec kIncludeTemplate{ids::kIncludes, 0, nullptr, "MS Shell Dlg", 9, 210, 136,
                                                 kIncludeControls};
const ui::TemplateRegistration kIncludeTemplateRegistered{kIncludeTemplate, ManRegisterAsmPageTexts};

// The English text is the key and must equal the template's text to the letter, the & included:
// moving a mnemonic in a control without changing it here loses the Japanese form. Some entries,
// such as "General", "Level 0" and "Not output", belong to no control above. The Japanese forms
// put the mnemonic in parentheses, before the colon if there is one.
inline constexpr ui::Translation kTexts[] = {
    {"Assembler", "ｱｾﾝﾌﾞﾗ"},
    {"Categor&y:", "ｶﾃｺﾞﾘ(&Y):"},
    {"Reset to &common", "共通に戻す(&C)"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"General", "一般"},
    {"Macro names", "ﾏｸﾛ名の指定"},
    {"Include paths", "ｲﾝｸﾙｰﾄﾞﾊﾟｽ"},
    {"List output", "ﾘｽﾄ出力"},
    {"Output start-up &message", "起動ﾒｯｾｰｼﾞを出力(&M)"},
    {"Output &debug information", "ﾃﾞﾊﾞｯｸﾞ情報を出力(&D)"},
    {"&Warning level:", "ｳｫｰﾆﾝｸﾞﾚﾍﾞﾙ(&W):"},
    {"Level 0", "ﾚﾍﾞﾙ0"},
    {"Level 1", "ﾚﾍﾞﾙ1"},
    {"Level 2", "ﾚﾍﾞﾙ2"},
    {"Level 3", "ﾚﾍﾞﾙ3"},
    {"Suppress the de&fault option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙの抑止(&F)"},
    {"Create a &list file", "ﾘｽﾄﾌｧｲﾙの作成(&L)"},
    {"Specify by op&tion string:", "ｵﾌﾟｼｮﾝ文字列で指定する(&T):"},
    {"Output &information list", "ｲﾝﾌｫﾒｰｼｮﾝﾘｽﾄを出力(&I)"},
    {"Output &source list", "ｿｰｽﾘｽﾄを出力(&S)"},
    {"Output s&ection list", "ｾｸｼｮﾝﾘｽﾄを出力(&E)"},
    {"Output c&ross-reference list", "ｸﾛｽﾘﾌｧﾚﾝｽﾘｽﾄを出力(&R)"},
    {"Output incl&ude file list", "ｲﾝｸﾙｰﾄﾞﾌｧｲﾙﾘｽﾄを出力(&U)"},
    {"Suppress pa&ge breaks", "改頁を抑止(&G)"},
    {"Macro e&xpansion list:", "ﾏｸﾛ展開部ﾘｽﾄ(&V):"},
    {"Not output", "出力しない"},
    {"Li&nes:", "行数(&N):"},
    {"Colu&mns:", "桁数(&M):"},
    {"Ta&bs:", "ﾀﾌﾞ数(&B):"},
    {"&Macro name:", "ﾏｸﾛ名(&M):"},
    {"Set &value:", "設定値(&V):"},
    {"&Set", "設定(&S)"},
    {"Macro name &list:", "ﾏｸﾛ名ﾘｽﾄ(&L):"},
    {"&Delete", "削除(&D)"},
    {"&Include path:", "ｲﾝｸﾙｰﾄﾞﾊﾟｽ(&I):"},
    {"A&dd", "追加(&D)"},
    {"D&elete", "削除(&E)"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"Include path &list:", "ｲﾝｸﾙｰﾄﾞﾊﾟｽﾘｽﾄ(&L):"},
};

}  // namespace

// The templates are local to this file, so these functions are the way to them from outside. The
// references stay valid for the whole run.
const ui::DialogSpec& ManAsmPageTemplate() { return kPageTemplate; }
const ui::DialogSpec& ManAsmGeneralTemplate() { return kGeneralTemplate; }
const ui::DialogSpec& ManAsmMacroTemplate() { return kMacroTemplate; }
const ui::DialogSpec& ManAsmIncludeTemplate() { return kIncludeTemplate; }
const ui::DialogSpec& ManAsmListTemplate() { return kListTemplate; }

// The function-local static is initialized by the first call, so the table is registered once
// however many templates or callers ask for it.
void ManRegisterAsmPageTexts() {
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
