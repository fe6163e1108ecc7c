// The linker page's template and its sub-dialogs' (210 x 136 dialog units,
// shown at 0, 40 of the page), placed in dialog units, with the Japanese
// forms of their texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_lnk_ids;

// A row gives kind, id, caption, x, y, width, height and, where needed, style flags; a field
// filled at run time has nullptr for its caption. The fields share a right edge, 60 + 143 = 203
// and 7 + 196 = 203, which leaves 7 units of margin in a page 210 wide. The Options box ends at
// 199 + 18 = 217 of the page's 219, so it cannot grow downwards unless kPage gets taller. It is
// multi-line because the option text ends its options with line breaks.
inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kLabel, ids::kCategoryLabel, "C&ategory:", 7, 8, 50, 9},
    {ControlKind::kCombo, ids::kCategory, nullptr, 60, 6, 143, 120},
    // Below the lowest control of the tallest category (the placement's,
    // shown 40 pixels down the page: to about 189 in a small font), down to the page's end.
    {ControlKind::kLabel, ids::kOptionsLabel, "&Options:", 7, 190, 80, 8},
    {ControlKind::kEdit, ids::kOptions, nullptr, 7, 199, 196, 18, ui::kReadOnly | ui::kMultiLine},
};

// A label comes directly ahead of the field it names: in a Windows dialog a label's shortcut
// letter moves the focus to the next control, so a row put between the two would take it instead.
// A combo's height counts its opened list: the warning level's 60 from y 52 reach to 112, over the
// rows below, which matters only while it is open.
inline constexpr ControlSpec kGenControls[] = {
    {ControlKind::kCheck, ids::kStartMessage, "Output the start-up &message", 7, 7, 196, 10},
    {ControlKind::kCheck, ids::kDebug, "Output &debug information", 7, 20, 196, 10},
    {ControlKind::kLabel, ids::kEntryLabel, "&Entry point:", 7, 37, 70, 9},
    {ControlKind::kEdit, ids::kEntry, nullptr, 80, 35, 123, 13},
    {ControlKind::kLabel, ids::kWarningLabel, "&Warning level:", 7, 54, 70, 9},
    {ControlKind::kCombo, ids::kWarning, nullptr, 80, 52, 70, 60},
    {ControlKind::kCheck, ids::kNoDefaultOptions, "Suppress the de&fault option file", 7, 71, 196, 10},
    {ControlKind::kLabel, ids::kOtherLabel, "Options given as &text:", 7, 88, 150, 9},
    {ControlKind::kEdit, ids::kOther, nullptr, 7, 99, 196, 33, ui::kMultiLine},
};

// The bank list is a custom control because its lines carry check boxes; its state is the
// sub-dialog's CManGuiCheckListBox.
inline constexpr ControlSpec kBankControls[] = {
    {ControlKind::kLabel, ids::kBankLabel, "Register bank &list:", 7, 7, 150, 9},
    {ControlKind::kCustom, ids::kBanks, nullptr, 7, 18, 196, 112},
};

// The memory use box and the two number fields start at 19 instead of 7 to show them as
// subordinate. The box is 184 wide instead of 196, so it still ends at 203 like its neighbours.
inline constexpr ControlSpec kListControls[] = {
    {ControlKind::kCheck, ids::kMapList, "Create the map list file (&K)", 7, 7, 196, 10},
    {ControlKind::kCheck, ids::kMemoryUsage, "Output the memory use &information", 19, 19, 184, 10},
    {ControlKind::kCheck, ids::kCrossRef, "Create the &external symbol cross-reference", 7, 31, 196, 10},
    {ControlKind::kCheck, ids::kLocalSymbols, "Create the &local symbol list", 7, 43, 196, 10},
    {ControlKind::kCheck, ids::kSectionMap, "Create the &section detail map", 7, 55, 196, 10},
    {ControlKind::kCheck, ids::kFullNames, "Do not abbreviate names (&G)", 7, 67, 196, 10},
    {ControlKind::kCheck, ids::kNoPageBreak, "Suppress &page breaks", 7, 79, 196, 10},
    {ControlKind::kLabel, ids::kLinesLabel, "Li&nes:", 19, 95, 40, 9},
    {ControlKind::kEdit, ids::kLines, nullptr, 62, 93, 40, 13},
    {ControlKind::kLabel, ids::kColumnsLabel, "Colu&mns:", 19, 112, 40, 9},
    {ControlKind::kEdit, ids::kColumns, nullptr, 62, 110, 40, 13},
};

// Two equal columns inside the group box, 14 to 102 and 108 to 196, the two buttons of a column
// filling the width of its list (14 + 54 = 68, then 70 + 32 = 102). The buttons end at 97 + 13 =
// 110, inside the frame's end at 17 + 96 = 113. The two pairs of buttons do the same for different
// lists, so their captions differ in the shortcut letter.
inline constexpr ControlSpec kAbsControls[] = {
    {ControlKind::kCheck, ids::kAbsList, "Create the absolute assembly &list", 7, 5, 196, 10},
    {ControlKind::kGroupBox, ids::kAbsGroup, "Output module control", 7, 17, 196, 96},
    {ControlKind::kLabel, ids::kAbsFilesLabel, "Output file &names:", 14, 27, 88, 9},
    {ControlKind::kCustom, ids::kAbsFiles, nullptr, 14, 37, 88, 58},
    {ControlKind::kButton, ids::kAbsCheckAll, "Check &all", 14, 97, 54, 13},
    {ControlKind::kButton, ids::kAbsClear, "&Clear", 70, 97, 32, 13},
    {ControlKind::kLabel, ids::kArrayLabel, "ROM/RAM ARRAY lis&t:", 108, 27, 88, 9},
    {ControlKind::kCustom, ids::kArrayFiles, nullptr, 108, 37, 88, 58},
    {ControlKind::kButton, ids::kArrayCheckAll, "Chec&k all", 108, 97, 54, 13},
    {ControlKind::kButton, ids::kArrayClear, "Clea&r", 164, 97, 32, 13},
    {ControlKind::kLabel, ids::kOrderLabel, "&Symbol and address order:", 7, 118, 105, 9},
    {ControlKind::kCombo, ids::kOrder, nullptr, 114, 116, 89, 40},
};

// Set stands level with the name and Delete with the value, both ending at 155 + 48 = 203. The
// list below them ends at 132, inside the 136 of the sub-dialog.
inline constexpr ControlSpec kSymControls[] = {
    {ControlKind::kLabel, ids::kSymNameLabel, "Sym&bol name:", 7, 7, 60, 9},
    {ControlKind::kEdit, ids::kSymName, nullptr, 70, 5, 80, 13},
    {ControlKind::kButton, ids::kSymSet, "&Set", 155, 5, 48, 13},
    {ControlKind::kLabel, ids::kSymValueLabel, "Set &value:", 7, 24, 60, 9},
    {ControlKind::kEdit, ids::kSymValue, nullptr, 70, 22, 80, 13},
    {ControlKind::kButton, ids::kSymDelete, "&Delete", 155, 22, 48, 13},
    {ControlKind::kLabel, ids::kSymListLabel, "Symbol &list:", 7, 41, 100, 9},
    {ControlKind::kCustom, ids::kSymList, nullptr, 7, 52, 196, 80},
};

// The path controls are the ones ManPathListEditor works on. Add has taken the letter D here, so
// Delete uses E, unlike the symbol page's "&Delete"; the two spellings are therefore separate
// texts for translation.
inline constexpr ControlSpec kLibControls[] = {
    {ControlKind::kCheck, ids::kNoDefaultLibrary, "Do not search the de&fault libraries", 7, 5, 196, 10},
    {ControlKind::kCheck, ids::kNoLibDebugCheck, "Do not &check libraries for debug information", 7, 17, 196, 10},
    {ControlKind::kLabel, ids::kPathLabel, "Library search &path:", 7, 31, 150, 9},
    {ControlKind::kEdit, ids::kPath, nullptr, 7, 42, 170, 13},
    {ControlKind::kButton, ids::kPathBrowse, "&...", 181, 42, 22, 13},
    {ControlKind::kButton, ids::kPathAdd, "A&dd", 7, 58, 46, 13},
    {ControlKind::kButton, ids::kPathDelete, "D&elete", 57, 58, 46, 13},
    {ControlKind::kButton, ids::kPathUp, "&Up", 107, 58, 46, 13},
    {ControlKind::kButton, ids::kPathDown, "Do&wn", 157, 58, 46, 13},
    {ControlKind::kLabel, ids::kPathListLabel, "Library search path &list:", 7, 75, 150, 9},
    {ControlKind::kCustom, ids::kPathList, nullptr, 7, 86, 196, 46},
};

// The page is as wide as its sub-dialogs (210) but 219 high against their 136: the difference
// holds the category row above them and the Options box below.
inline constexpr ui::DialogSpec kPage{ids::kPage, 0, "Linker", "MS Shell Dlg", 9, 210, 219, kPageControls};
// The registration objects are not referred to again; they exist for what their constructors do at
// program start. The specs and the text table are constexpr, so they are complete before any such
// constructor runs, whatever the order of the files.
const ui::TemplateRegistration kPageRegistered{kPage, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kGen{ids::kGenDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kGenControls};
const ui::TemplateRegistration kGenRegistered{kGen, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kBank{ids::kBankDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kBankControls};
const ui::TemplateRegistration kBankRegistered{kBank, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kList{ids::kListDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kListControls};
const ui::TemplateRegistration kListRegistered{kList, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kAbs{ids::kAbsDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kAbsControls};
const ui::TemplateRegistration kAbsRegistered{kAbs, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kSym{ids::kSymDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kSymControls};
const ui::TemplateRegistration kSymRegistered{kSym, ManRegisterLnkTexts};
inline constexpr ui::DialogSpec kLib{ids::kLibDialog, 0, "", "MS Shell Dlg", 9, 210, 136, kLibControls};
const ui::TemplateRegistration kLibRegistered{kLib, ManRegisterLnkTexts};

// Pairs of the English caption and its Japanese form. The English side repeats the caption of the
// control tables character by character, the & included, so "Check &all" and "Chec&k all" need an
// entry each. A caption changed above has to be changed here as well. The Japanese side puts its
// shortcut letter in brackets and may choose another one: "C&ategory:" answers to A, its
// translation to Y.
inline constexpr ui::Translation kTexts[] = {
    {"Linker", "ﾘﾝｶ"},
    {"C&ategory:", "ｶﾃｺﾞﾘ(&Y):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Output the start-up &message", "起動ﾒｯｾｰｼﾞを出力(&M)"},
    {"Output &debug information", "ﾃﾞﾊﾞｯｸﾞ情報を出力(&D)"},
    {"&Entry point:", "ｴﾝﾄﾘﾎﾟｲﾝﾄ(&E):"},
    {"&Warning level:", "ｳｫｰﾆﾝｸﾞﾚﾍﾞﾙ(&W):"},
    {"Suppress the de&fault option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙの抑止(&F)"},
    {"Options given as &text:", "ｵﾌﾟｼｮﾝ文字列で指定する(&T):"},
    {"Register bank &list:", "ﾚｼﾞｽﾀﾊﾞﾝｸﾘｽﾄ(&L):"},
    {"Create the map list file (&K)", "ﾏｯﾌﾟﾘｽﾄﾌｧｲﾙの作成(&K)"},
    {"Output the memory use &information", "ﾒﾓﾘ使用情報ﾘｽﾄの出力(&I)"},
    {"Create the &external symbol cross-reference", "外部ｼﾝﾎﾞﾙ相互参照情報ﾘｽﾄを作成(&E)"},
    {"Create the &local symbol list", "ﾛｰｶﾙｼﾝﾎﾞﾙﾘｽﾄを作成(&L)"},
    {"Create the &section detail map", "ｾｸｼｮﾝ詳細ﾏｯﾌﾟﾘｽﾄを作成(&S)"},
    {"Do not abbreviate names (&G)", "名前の省略解除(&G)"},
    {"Suppress &page breaks", "改頁を抑止(&P)"},
    {"Li&nes:", "行数(&N):"},
    {"Colu&mns:", "桁数(&M):"},
    {"Create the absolute assembly &list", "絶対形式ｱｾﾝﾌﾞﾙﾘｽﾄの作成(&L)"},
    {"Output module control", "出力ﾓｼﾞｭｰﾙ制御"},
    {"Output file &names:", "出力ﾌｧｲﾙ名ﾘｽﾄ(&N):"},
    {"Check &all", "すべてﾁｪｯｸ(&E)"},
    {"&Clear", "ｸﾘｱ(&C)"},
    {"ROM/RAM ARRAY lis&t:", "ROM/RAM ARRAYﾘｽﾄ(&T):"},
    {"Chec&k all", "すべてﾁｪｯｸ(&K)"},
    {"Clea&r", "ｸﾘｱ(&R)"},
    {"&Symbol and address order:", "ｼﾝﾎﾞﾙとｱﾄﾞﾚｽの表示位置(&S):"},
    {"Sym&bol name:", "ｼﾝﾎﾞﾙ名(&B):"},
    {"Set &value:", "設定値(&V):"},
    {"&Set", "設定(&S)"},
    {"Symbol &list:", "ｼﾝﾎﾞﾙ名ﾘｽﾄ(&L):"},
    {"Do not search the de&fault libraries", "ﾃﾞﾌｫﾙﾄﾗｲﾌﾞﾗﾘの検索を行わない(&F)"},
    {"Do not &check libraries for debug information", "ﾗｲﾌﾞﾗﾘﾌｧｲﾙのﾃﾞﾊﾞｯｸﾞ情報の有無をﾁｪｯｸしない(&C)"},
    {"Library search &path:", "ﾗｲﾌﾞﾗﾘ検索ﾊﾟｽ(&P):"},
    {"A&dd", "追加(&D)"},
    {"D&elete", "削除(&E)"},
    {"Library search path &list:", "ﾗｲﾌﾞﾗﾘ検索ﾊﾟｽﾘｽﾄ(&L):"},
};

}  // namespace

// Returns a reference to a constant of static storage, so a caller may keep it for the life of the
// program.
const ui::DialogSpec& ManLnkTemplate(int dialog_id) {
  switch (dialog_id) {
    case ids::kGenDialog: return kGen;
    case ids::kBankDialog: return kBank;
    case ids::kListDialog: return kList;
    case ids::kAbsDialog: return kAbs;
    case ids::kSymDialog: return kSym;
    case ids::kLibDialog: return kLib;
    // kPlaceDialog has no case and ends here too: asked for the placement's id, this function
    // answers with the page's template, not with the placement's.
    default: return kPage;
  }
}

// This function is handed to seven registrations, so it has to stand being called repeatedly.
void ManRegisterLnkTexts() {
  // The work is the initialiser of a local static: the first call runs it, later calls skip it,
  // and the language makes concurrent first calls wait. Nothing called inside may come back into
  // this function, because re-entering the initialisation of a local static is undefined
  // behaviour.
  static const bool once = [] {
    // "&Delete", "&Up" and "Do&wn" keep the form the module's dialogs share.
    ManRegisterDialogTexts();
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
