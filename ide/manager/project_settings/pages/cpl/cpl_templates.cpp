// The compiler page's templates, placed in dialog units, and its texts in
// English and Japanese.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/cpl/cpl_texts.h"
#include "ide/manager/util/host.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_cpl_ids;

// Describes the C compiler page, its six category sub-dialogs and the detailed optimisation dialog
// as constant data, and supplies their words. Each control array feeds one DialogSpec, which goes
// two ways: a TemplateRegistration object hands it to the template registry at static
// initialisation, and the page's own code gets it from ManCplPageTemplate or ManCplSubTemplate.
// Words also take two ways. Fixed labels are paired by their English text and passed on by
// ManRegisterCplTexts, while texts needed at run time are found by number through ManCplText. A
// new label therefore needs a pair in kTemplateTexts, a new list entry a row in kStrings.
inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kLabel, ids::kCategoryLabel, "Categor&y:", 7, 9, 40, 9},
    {ControlKind::kCombo, ids::kCategory, nullptr, 48, 7, 82, 100},
    {ControlKind::kButton, ids::kReset, "Reset to &common", 134, 6, 69, 14},
    {ControlKind::kLabel, ids::kOptionsLabel, "&Options:", 7, 158, 60, 9},
    {ControlKind::kEdit, ids::kOptions, nullptr, 7, 168, 196, 45, ui::kReadOnly | ui::kMultiLine},
};

// kWarnBox lies over the place of kWarnLabel and kWarnList (y 33 against 34 and 32), so the check
// box and the level list are alternatives. The box starts hidden, and whoever shows it through the
// form's shown flags must hide the label and the list, or they overlap.
inline constexpr ControlSpec kGenControls[] = {
    {ControlKind::kCheck, ids::kStartMsg, "Output start-up &message", 7, 6, 196, 10},
    {ControlKind::kCheck, ids::kDebug, "Output &debug information", 7, 19, 196, 10},
    {ControlKind::kLabel, ids::kWarnLabel, "&Warning level:", 7, 34, 70, 9},
    {ControlKind::kCombo, ids::kWarnList, nullptr, 80, 32, 70, 100},
    {ControlKind::kCheck, ids::kWarnBox, "Output &warning messages", 7, 33, 196, 10, ui::kHidden},
    {ControlKind::kCheck, ids::kStack, "Output &stack usage information", 7, 48, 196, 10},
    {ControlKind::kCheck, ids::kAsmList, "Create an assembly &list file", 7, 61, 196, 10},
    {ControlKind::kCheck, ids::kNoDefault, "Suppress the de&fault option file", 7, 74, 196, 10},
    {ControlKind::kLabel, ids::kOtherLabel, "Specify by op&tion string:", 7, 89, 196, 9},
    {ControlKind::kEdit, ids::kOther, nullptr, 7, 99, 196, 32, ui::kMultiLine},
};

// The page stays in view around its sub-dialog, so a sub-dialog's mnemonics must avoid the page's
// own Y, C and O as well as differ among themselves. Here they are M, V, S, D and L, in English
// and in Japanese. Check both languages when a label changes.
inline constexpr ControlSpec kMacroControls[] = {
    {ControlKind::kLabel, ids::kMacroNameLabel, "&Macro name:", 7, 8, 50, 9},
    {ControlKind::kEdit, ids::kMacroName, nullptr, 60, 6, 105, 12},
    {ControlKind::kLabel, ids::kMacroValueLabel, "Set &value:", 7, 24, 50, 9},
    {ControlKind::kEdit, ids::kMacroValue, nullptr, 60, 22, 105, 12},
    {ControlKind::kButton, ids::kMacroSet, "&Set", 170, 6, 34, 13},
    {ControlKind::kButton, ids::kMacroDelete, "&Delete", 170, 22, 34, 13},
    {ControlKind::kLabel, ids::kMacroListLabel, "Macro name &list:", 7, 42, 100, 9},
    {ControlKind::kCustom, ids::kMacroList, nullptr, 7, 52, 197, 80},
};

// As in a Windows template, the order of the rows matters: the mnemonic of a label moves the focus
// to the next control that can take it. kIncLabel must therefore stay just before kIncPath, and
// kIncListLabel just before kIncList, although Delete, Up and Down stand beside the list on
// screen.
inline constexpr ControlSpec kIncControls[] = {
    {ControlKind::kLabel, ids::kIncLabel, "&Include path:", 7, 8, 60, 9},
    {ControlKind::kEdit, ids::kIncPath, nullptr, 7, 18, 140, 12},
    {ControlKind::kButton, ids::kIncBrowse, "&...", 150, 17, 16, 13},
    {ControlKind::kButton, ids::kIncAdd, "A&dd", 170, 17, 34, 13},
    {ControlKind::kLabel, ids::kIncListLabel, "Include path &list:", 7, 36, 100, 9},
    {ControlKind::kCustom, ids::kIncList, nullptr, 7, 46, 159, 86},
    {ControlKind::kButton, ids::kIncDelete, "D&elete", 170, 46, 34, 13},
    {ControlKind::kButton, ids::kIncUp, "&Up", 170, 62, 34, 13},
    {ControlKind::kButton, ids::kIncDown, "Do&wn", 170, 78, 34, 13},
};

// A combo's height takes in its dropped list, as in Windows templates. That is why kLevel, at y 7
// and 100 high, may run across the Details button at y 25, and kCode across kData, without the
// closed controls touching.
inline constexpr ControlSpec kOptControls[] = {
    {ControlKind::kLabel, ids::kLevelLabel, "Optimization le&vel:", 7, 9, 90, 9},
    {ControlKind::kCombo, ids::kLevel, nullptr, 100, 7, 70, 100},
    {ControlKind::kButton, ids::kDetails, "D&etails...", 100, 25, 70, 14},
    {ControlKind::kLabel, ids::kCodeLabel, "External &symbol size of code:", 7, 50, 120, 9},
    {ControlKind::kCombo, ids::kCode, nullptr, 130, 48, 60, 60},
    {ControlKind::kLabel, ids::kDataLabel, "External symbol size of &data:", 7, 68, 120, 9},
    {ControlKind::kCombo, ids::kData, nullptr, 130, 66, 60, 60},
};

// The check list has no lines here. The sub-dialog fills it at run time and keeps the string
// number of each line in line_ids, so a line's position in the list is not its identity.
inline constexpr ControlSpec kLangControls[] = {
    {ControlKind::kLabel, ids::kLangLabel, "L&anguage specification:", 7, 6, 190, 9},
    {ControlKind::kCustom, ids::kLangList, nullptr, 7, 16, 197, 92},
    {ControlKind::kLabel, ids::kJLabel, "Language &level:", 7, 116, 80, 9},
    {ControlKind::kCombo, ids::kJ, nullptr, 90, 114, 80, 60},
};

// Combos have a null text because they carry no caption; their entries are put in by the
// sub-dialog's code, not by the template.
inline constexpr ControlSpec kTargetControls[] = {
    {ControlKind::kLabel, ids::kModelLabel, "&Memory model:", 7, 9, 70, 9},
    {ControlKind::kCombo, ids::kModel, nullptr, 80, 7, 70, 80},
    {ControlKind::kCheck, ids::kRamConst, "Place const variables in &RAM", 7, 28, 196, 10},
};

// kSchedule and kInsnSchedule have the same rectangle and the same mnemonic H, so only one of them
// may be shown at a time. kSwpl and kGs are indented to x 17, beneath kUnroll and the scheduling
// boxes. The function list's controls must stay inside kXGroup, which ends at 145 + 64 = 209; the
// list itself ends at 182 + 24 = 206.
inline constexpr ControlSpec kDetailControls[] = {
    {ControlKind::kCheck, ids::kUnroll, "Loop un&rolling", 7, 7, 257, 10},
    {ControlKind::kCheck, ids::kSwpl, "Soft&ware pipelining", 17, 19, 257, 10},
    {ControlKind::kCheck, ids::kLib, "&Inline standard functions / replace them by others", 7, 31, 278, 10},
    {ControlKind::kCheck, ids::kEopt, "Optimizations that change the &evaluation of operations", 7, 43, 298, 10},
    {ControlKind::kCheck, ids::kSchedule, "Sc&heduling", 7, 55, 257, 10},
    {ControlKind::kCheck, ids::kInsnSchedule, "Instruction sc&heduling", 7, 55, 257, 10},
    {ControlKind::kCheck, ids::kGs, "&Global scheduling", 17, 67, 257, 10},
    {ControlKind::kLabel, ids::kNeLabel, "&Non-excepting instructions:", 7, 81, 166, 9},
    {ControlKind::kCombo, ids::kNe, nullptr, 175, 79, 92, 60},
    {ControlKind::kCheck, ids::kAddSp, "Release argument areas &together", 7, 95, 278, 10},
    {ControlKind::kCheck, ids::kAlias, "Suppress optimization of data reached through &pointers", 7, 107, 288, 10},
    {ControlKind::kCheck, ids::kXauto, "Expand functions of at most this many &lines:", 7, 119, 248, 10},
    {ControlKind::kEdit, ids::kXautoLines, nullptr, 257, 118, 20, 12},
    {ControlKind::kCheck, ids::kCond, "Output &conditional instructions", 7, 131, 278, 10},
    {ControlKind::kGroupBox, ids::kXGroup, "Inline expansion of the listed functions", 7, 145, 278, 64},
    {ControlKind::kLabel, ids::kXNameLabel, "&Function name:", 14, 158, 56, 9},
    {ControlKind::kEdit, ids::kXName, nullptr, 72, 156, 141, 12},
    {ControlKind::kButton, ids::kXSet, "&Set", 217, 155, 30, 13},
    {ControlKind::kButton, ids::kXDelete, "&Delete", 250, 155, 30, 13},
    {ControlKind::kLabel, ids::kXListLabel, "F&unction list:", 14, 172, 60, 9},
    {ControlKind::kCustom, ids::kXList, nullptr, 14, 182, 266, 24},
    {ControlKind::kGroupBox, ids::kAlignFrame, nullptr, 7, 212, 278, 22},
    {ControlKind::kLabel, ids::kAlignLabel, "Minimum alignment of static data:", 12, 220, 133, 9},
    {ControlKind::kCombo, ids::kAlign, nullptr, 145, 218, 42, 60},
    {ControlKind::kLabel, ids::kArgLabel, "&Argument area:", 191, 220, 57, 9},
    {ControlKind::kCombo, ids::kArg, nullptr, 250, 218, 31, 60},
    {ControlKind::kDefaultButton, ids::kOk, "OK", 178, 239, 50, 14},
    {ControlKind::kButton, ids::kCancel, "Cancel", 235, 239, 50, 14},
};

inline constexpr ui::DialogSpec kPageTemplate{ids::kPage, 0, "C compiler", "MS Shell Dlg", 9, 210, 219, kPageControls};
// The registration runs during static initialisation. The spec and both text tables are constexpr
// and so already complete by then, whatever the order of the objects, even for the tables defined
// further down. All the registrations pass the same text function, which must therefore bear being
// called repeatedly.
const ui::TemplateRegistration kPageTemplateRegistered{kPageTemplate, ManRegisterCplTexts};
// The category templates share one size, 210 by 136. It matches the page's width and fits the gap
// the page leaves free: the Reset button ends at 6 + 14 = 20 and the Options label starts at 158,
// which gives 138 units. A taller sub-dialog needs the page's lower controls moved down too.
inline constexpr ui::DialogSpec kGenTemplate{ids::kGen, 0, "", "MS Shell Dlg", 9, 210, 136, kGenControls};
const ui::TemplateRegistration kGenTemplateRegistered{kGenTemplate, ManRegisterCplTexts};
inline constexpr ui::DialogSpec kMacroTemplate{ids::kMacro, 0, "", "MS Shell Dlg", 9, 210, 136, kMacroControls};
const ui::TemplateRegistration kMacroTemplateRegistered{kMacroTemplate, ManRegisterCplTexts};
inline constexpr ui::DialogSpec kIncTemplate{ids::kInc, 0, "", "MS Shell Dlg", 9, 210, 136, kIncControls};
const ui::TemplateRegistration kIncTemplateRegistered{kIncTemplate, ManRegisterCplTexts};
inline constexpr ui::DialogSpec kOptTemplate{ids::kOpt, 0, "", "MS Shell Dlg", 9, 210, 136, kOptControls};
const ui::TemplateRegistration kOptTemplateRegistered{kOptTemplate, ManRegisterCplTexts};
inline constexpr ui::DialogSpec kLangTemplate{ids::kLang, 0, "", "MS Shell Dlg", 9, 210, 136, kLangControls};
const ui::TemplateRegistration kLangTemplateRegistered{kLangTemplate, ManRegisterCplTexts};
inline constexpr ui::DialogSpec kTargetTemplate{ids::kTarget, 0, "", "MS Shell Dlg", 9, 210, 136, kTargetControls};
const ui::TemplateRegistration kTargetTemplateRegistered{kTargetTemplate, ManRegisterCplTexts};
// Unlike the category templates this one has a title, since it runs as a modal window of its own.
// Its size follows from its contents: the widest box ends at 7 + 298 = 305 of 312, and the buttons
// end at 239 + 14 = 253 of 257.
inline constexpr ui::DialogSpec kDetailTemplate{ids::kDetail, 0, "Detailed optimization settings", "MS Shell Dlg", 9,
                                                312, 257, kDetailControls};
const ui::TemplateRegistration kDetailTemplateRegistered{kDetailTemplate, ManRegisterCplTexts};

// A pair carries no control id, so the English text, ampersand included, is the only link to a
// label. Change a label or title above and its pair here must change in step. One pair also serves
// every dialog using that text: "&Set" and "&Delete" cover both the macro names and the function
// list. Mnemonics may differ between the languages, as with the optimisation level, V in English
// and G in Japanese.
inline constexpr ui::Translation kTemplateTexts[] = {
    {"C compiler", "Cｺﾝﾊﾟｲﾗ"},
    {"Categor&y:", "ｶﾃｺﾞﾘ(&Y):"},
    {"Reset to &common", "共通に戻す(&C)"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Output start-up &message", "起動ﾒｯｾｰｼﾞを出力(&M)"},
    {"Output &debug information", "ﾃﾞﾊﾞｯｸﾞ情報を出力(&D)"},
    {"&Warning level:", "ｳｫｰﾆﾝｸﾞﾚﾍﾞﾙ(&W):"},
    {"Output &warning messages", "ｳｫｰﾆﾝｸﾞﾒｯｾｰｼﾞを出力(&W)"},
    {"Output &stack usage information", "ｽﾀｯｸ使用量情報の出力(&S)"},
    {"Create an assembly &list file", "ｱｾﾝﾌﾞﾙﾘｽﾄﾌｧｲﾙの作成(&L)"},
    {"Suppress the de&fault option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙの抑止(&F)"},
    {"Specify by op&tion string:", "ｵﾌﾟｼｮﾝ文字列で指定する(&T):"},
    {"&Macro name:", "ﾏｸﾛ名(&M):"},
    {"Set &value:", "設定値(&V):"},
    {"&Set", "設定(&S)"},
    {"&Delete", "削除(&D)"},
    {"Macro name &list:", "ﾏｸﾛ名ﾘｽﾄ(&L):"},
    {"&Include path:", "ｲﾝｸﾙｰﾄﾞﾊﾟｽ(&I):"},
    {"A&dd", "追加(&D)"},
    {"D&elete", "削除(&E)"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"Include path &list:", "ｲﾝｸﾙｰﾄﾞﾊﾟｽﾘｽﾄ(&L):"},
    {"Optimization le&vel:", "最適化ﾚﾍﾞﾙ(&G):"},
    {"D&etails...", "詳細設定(&E)..."},
    {"External &symbol size of code:", "ｺｰﾄﾞ領域の外部ｼﾝﾎﾞﾙｻｲｽﾞ(&S):"},
    {"External symbol size of &data:", "ﾃﾞｰﾀ領域の外部ｼﾝﾎﾞﾙｻｲｽﾞ(&D):"},
    {"L&anguage specification:", "言語仕様(&A):"},
    {"Language &level:", "言語仕様ﾚﾍﾞﾙ(&L):"},
    {"&Memory model:", "ﾒﾓﾘﾓﾃﾞﾙ(&M):"},
    {"Place const variables in &RAM", "CONST変数のRAM配置指定(&R)"},
    {"Detailed optimization settings", "最適化の詳細設定"},
    {"Loop un&rolling", "ﾙｰﾌﾟのｱﾝﾛｰﾘﾝｸﾞ(&R)"},
    {"Soft&ware pipelining", "ｿﾌﾄｳｪｱﾊﾟｲﾌﾟﾗｲﾆﾝｸﾞの最適化(&W)"},
    {"&Inline standard functions / replace them by others", "標準関数のinline展開/他の関数への置換(&I)"},
    {"Optimizations that change the &evaluation of operations", "演算の評価方法を変更する最適化(&E)"},
    {"Sc&heduling", "ｽｹｼﾞｭｰﾘﾝｸﾞ(&H)"},
    {"Instruction sc&heduling", "命令ｽｹｼﾞｭｰﾘﾝｸﾞ(&H)"},
    {"&Global scheduling", "大域ｽｹｼﾞｭｰﾘﾝｸﾞ(&G)"},
    {"&Non-excepting instructions:", "Non-excepting命令の出力(&N):"},
    {"Release argument areas &together", "引数領域の開放をまとめておこなう(&T)"},
    {"Suppress optimization of data reached through &pointers", "ﾎﾟｲﾝﾀより指されるﾃﾞｰﾀの最適化抑止(&P)"},
    {"Expand functions of at most this many &lines:", "指定した行数以下の関数を展開する(&L)"},
    {"Output &conditional instructions", "条件つき命令を出力する(&C)"},
    {"Inline expansion of the listed functions", "指定した関数のinline展開"},
    {"&Function name:", "関数名(&F):"},
    {"F&unction list:", "関数ﾘｽﾄ(&U):"},
    {"Minimum alignment of static data:", "静的ﾃﾞｰﾀの最低境界整合(&B):"},
    {"&Argument area:", "引数領域(&A):"},
    {"Cancel", "ｷｬﾝｾﾙ"},
};

// Two kinds of number share this table: string numbers from 8389 up, and the small kCplTxt keys
// from 1 to 21. They must not collide, because the lookup stops at the first match. Row order is
// otherwise free. Entries that read alike in English can still need separate keys: kCplTxtNone and
// kCplTxtNeNone are both "None" but differ in Japanese. The space at the end of "Level " is part
// of the text returned.
inline constexpr ui::StringEntry kStrings[] = {
    {8396, "General", "一般"},
    {8390, "Macro names", "ﾏｸﾛ名の指定"},
    {8391, "Include paths", "ｲﾝｸﾙｰﾄﾞﾊﾟｽ"},
    {8395, "Optimization", "最適化"},
    {8590, "Language specification", "言語仕様"},
    {8389, "Target dependent", "ﾀｰｹﾞｯﾄ依存"},
    {8641, "Treat floating-point constants without suffix as float", "接尾語が指定されていない浮動小数点数をfloat型として扱う"},
    {8642, "Inline expansion of interrupt-related functions", "割り込み関連関数のｲﾝﾗｲﾝ展開"},
    {8643, "Treat the __io qualifier as volatile", "__io型修飾子をvolatile型として扱う"},
    {8644, "Treat the top bit of char as the sign bit", "char型の最上位ﾋﾞｯﾄを符号ﾋﾞｯﾄとして扱う"},
    {8645, "Inline expansion of ITRON system calls", "ITRONｼｽﾃﾑｺｰﾙのｲﾝﾗｲﾝ展開"},
    {8646, "Treat the top bit of an int bit-field as the sign bit",
     "int型をﾋﾞｯﾄﾌｨｰﾙﾄﾞに指定した場合最上位ﾋﾞｯﾄを符号ﾋﾞｯﾄとして扱う"},
    {8648, "Store static variables in source order", "静的変数のメモリ格納順をソース記述順にする"},
    {8647, "In C sources, // starts a comment", "Ｃ言語ソースで // 以降をコメントとする"},
    {kCplTxtLevel, "Level ", "ﾚﾍﾞﾙ"},
    {kCplTxtNone, "None", "なし"},
    {kCplTxtSpeed, "Speed priority", "速度優先"},
    {kCplTxtSize, "Size priority", "ｻｲｽﾞ優先"},
    {kCplTxt20Bit, "20 bits", "20ﾋﾞｯﾄ"},
    {kCplTxt32Bit, "32 bits", "32ﾋﾞｯﾄ"},
    {kCplTxtAnsiExt, "ANSI+extensions", "ANSI+拡張"},
    {kCplTxtAnsi, "ANSI", "ANSI"},
    {kCplTxtEcpp, "EC++", "EC++"},
    {kCplTxtSmall, "Small", "ｽﾓｰﾙ"},
    {kCplTxtMedium, "Medium", "ﾐﾃﾞｨｱﾑ"},
    {kCplTxtCompact, "Compact", "ｺﾝﾊﾟｸﾄ"},
    {kCplTxtLarge, "Large", "ﾗｰｼﾞ"},
    {kCplTxt1Byte, "1 Byte", "1 Byte"},
    {kCplTxt4Byte, "4 Byte", "4 Byte"},
    {kCplTxt8Byte, "8 Byte", "8 Byte"},
    {kCplTxtStatic, "Static allocation", "静的確保"},
    {kCplTxtDynamic, "Dynamic allocation", "動的確保"},
    {kCplTxtNeNone, "None", "行わない"},
    {kCplTxtNeBranch, "Per branch", "分岐単位"},
    {kCplTxtNeLoop, "Per branch and loop", "分岐単位&ループ単位"},
};

}  // namespace

// The reference is to an object that lives as long as the program, so callers may keep it.
const ui::DialogSpec& ManCplPageTemplate() { return kPageTemplate; }

// Maps a dialog's id to its template, again a lasting object. The spec() overrides of the
// sub-dialogs and of the detailed dialog come here.
const ui::DialogSpec& ManCplSubTemplate(int id) {
  switch (id) {
    case ids::kMacro: return kMacroTemplate;
    case ids::kInc: return kIncTemplate;
    case ids::kOpt: return kOptTemplate;
    case ids::kLang: return kLangTemplate;
    case ids::kTarget: return kTargetTemplate;
    case ids::kDetail: return kDetailTemplate;
    // Takes kGen itself and also any id without a case. A new sub-dialog whose case is forgotten
    // gets the General layout, with no error to show it.
    default: return kGenTemplate;
  }
}

// A view of the static table, with nothing copied; it holds both languages, so the choice between
// them is left to the caller.
std::span<const ui::StringEntry> ManCplStrings() { return kStrings; }

// Searches the table from the top and returns a copy of the matching text. For example,
// kCplTxt20Bit is 5, so the row with id 5 gives "20 bits", or its Japanese form when the host's
// language is Japanese.
std::string ManCplText(int id) {
  // Asked on each call and not remembered, so a text fetched after a change of language is in the
  // new one. Any language other than Japanese gets English.
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  for (const ui::StringEntry& s : kStrings)
    if (s.id == id) return japanese ? s.ja : s.en;
  // An unknown id gives an empty string, not an error, so a missing row shows up only as a blank
  // entry.
  return {};
}

void ManRegisterCplTexts() {
  // The static's initialiser runs on the first call only, so the pairs are registered once however
  // many templates pass this function. The language also makes a second thread wait until a first
  // call has finished. The bool exists just to give the static a value.
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}
