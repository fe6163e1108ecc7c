/*
 * Answers text lookups for the control from one table of English and Japanese entries, and passes
 * any id the table lacks to the engine's LoadString. Callers thus need a single function for both
 * sets of texts, and where both know an id the control's entry wins. The table is constant and
 * lives as long as the module, so nobody frees or copies its entries.
 */
#include "ide/editor/control/control_strings.h"

#include <algorithm>
#include <iterator>

#include "ide/editor/text/strings.h"

namespace uxo {
namespace {

// Sorted by id. This file is compiled to Shift JIS.
inline constexpr ui::StringEntry kTexts[] = {
    {kStrUserTypeName, "UxoEd3 Control", "UxoEd3 Control"},
    {kStrPageTypeName, "UxoEd3 Property Page", "UxoEd3 Property Page"},
    {kStrPageCaption, "General", "General"},
    {1419, "The C keyword file cannot be opened.", "Cｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1420, "The ASM keyword file cannot be opened.", "ASMｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1421, "The extended keyword file cannot be opened.", "拡張ｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1422, "The C++ keyword file cannot be opened.", "C++ｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {kStrCreateFailed, "Creating the %s dialog failed.", "「%s」ﾀﾞｲｱﾛｸﾞの作成に失敗しました。"},
    {kStrTagListName, "Tag List", "ﾀｸﾞ一覧"},
    {kStrFindName, "Find", "検索"},
    {kStrReplaceName, "Replace", "置換"},
    {kStrReplaceAll, "Replace A&ll", "全て置換(&L)"},
    {kStrReplaceLabel, "R&eplace with:", "置換する文字列(&E)："},
    {kStrReplaceButton, "Re&place", "置換(&P)"},
    {kStrReplaceEnded, "The replacing has finished.", "文字列の置換が終了しました。"},
    {kStrFindEnded, "The search has finished.", "文字列の検索が終了しました。"},
    {kStrJumpName, "\"Jump to Line\"", "「指定行へｼﾞｬﾝﾌﾟ」"},
    {kStrNoPrinter, "Printing is not possible because the printer driver is not installed correctly.",
     "印刷ﾄﾞﾗｲﾊﾞが正しくｲﾝｽﾄｰﾙされていないため、印刷できません。"},
    {kStrPreviewTitle, "Preview", "ﾌﾟﾚﾋﾞｭｰ"},
    {kStrSeparator, "----------------", "----------------"},
    {kStrUntitled, "(Untitled)", "(無題)"},
    {kStrHelpFile, "UxoEdJ.hlp", "UxoEdJ.hlp"},
    {kStrHelpKeyword, "UxoEd Editor/Printing", "UxoEd エディタ/印刷"},
    {kStrHelpFind, "Find Dialog", "検索ダイアログ"},
    {kStrHelpReplace, "Replace Dialog", "置換ダイアログ"},
    {kStrHelpJump, "Jump Dialog", "ジャンプダイアログ"},
    {kStrHelpTagList, "Tag List Dialog", "タグ一覧ダイアログ"},
    {kStrHelpPrintSet, "Print Settings Dialog", "印刷設定ダイアログ"},
    {kStrWindowTooSmall, "The window is too small for the font.", "ﾌｫﾝﾄに対してｳｨﾝﾄﾞｳが小さすぎます。"},
    {kStrNoRoomForText, "The margins and columns leave no room for text.", "余白と段組の設定では文字を印刷する場所がありません。"},
    {kStrPrinting, "Printing...", "印刷中..."},
    {kStrCancelPrinting, "Cancel", "ｷｬﾝｾﾙ"},
};

}  // namespace

// The search is binary, so a new entry has to go in at its place by id; one out of order can be
// missed without any error, and the engine is asked instead. For 1447, which the table skips,
// lower_bound stops at 1448, the ids differ and LoadString gets the call.
std::string_view ControlText(int id, ui::Language language) {
  const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                   [](const ui::StringEntry& e, int v) { return e.id < v; });
  // The end test comes first because an id above 1478 yields the end, which must not be read.
  // Every language but Japanese gets the English text.
  if (it != std::end(kTexts) && it->id == id) return language == ui::Language::kJapanese ? it->ja : it->en;
  return LoadString(id, language);
}

}  // namespace uxo
