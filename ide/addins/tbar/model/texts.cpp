// This file is compiled with the Shift-JIS execution character set.
#include "ide/addins/tbar/model/texts.h"

#include "common/ui/model/resources.h"

#include "ide/addins/tbar/model/ids.h"
#include "ide/addins/tbar/model/settings_dialog.h"

namespace tbar {

// Each row is an id, the Japanese text and the English text. Code asks for a text by id, as
// message() does in the settings, so a new id needs a row here with both languages. The batch
// filter is a list of label and pattern pairs split by bars and ended by a double bar; browse()
// hands it to the host's file chooser as it is, so its bars must survive a translation.
const addins::ModuleText kTexts[] = {
    {kStrMenuTitle, "ｶｽﾀﾏｲｽﾞ ﾊﾞｰ(&B)", "Custom bar(&B)"},
    {kStrSettingsItem, "設定(&S)...", "&Settings..."},
    {kStrShowItem, "表示(&V)", "&View"},
    {kStrBarTitle, "ｶｽﾀﾏｲｽﾞ ﾊﾞｰ", "Custom bar"},
    {kStrParameterCaption, "ﾊﾟﾗﾒｰﾀの設定", "Set the parameter"},
    {kStrBadFunction, "機能名が正しくありません！", "The function name is not valid!"},
    {kStrNoBatchFile, "指定のﾊﾞｯﾁﾌｧｲﾙは存在しません！", "The specified batch file does not exist!"},
    {kStrBatchFilter, "ﾊﾞｯﾁﾌｧｲﾙ (*.prc)|*.prc|全てのﾌｧｲﾙ (*.*)|*.*||", "Batch files (*.prc)|*.prc|All Files (*)|*||"},
    {kStrAddMissing, "指定のﾊﾞｯﾁﾌｧｲﾙは存在しませんが、ﾘｽﾄに登録しますか？",
     "The specified batch file does not exist. Add it to the list anyway?"},
    {kStrKindBatch, "ﾊﾞｯﾁﾌｧｲﾙ", "Batch file"},
    {kStrKindMenu, "ﾒﾆｭｰ", "Menu"},
    {kStrKindTool, "ﾂｰﾙ", "Tool"},
    {kStrEnterFunction, "機能名を入力して下さい！", "Enter a function name!"},
    {kStrEnterBatch, "ﾊﾞｯﾁﾌｧｲﾙ名を入力して下さい！", "Enter a batch file name!"},
    {kStrApplyChanges, "変更された個所があります。設定しますか？", "There are changes. Do you want to set them?"},
    {kStrEnterTool, "ﾂｰﾙ名を入力して下さい！", "Enter a tool name!"},
    {kStrColumnNumber, "番号", "No."},
    {kStrColumnEntry, "ｴﾝﾄﾘ", "Entry"},
    {static_cast<int>(kShowBarId), "ｶｽﾀﾏｲｽﾞﾊﾞｰの表示/非表示", "Show or hide the custom bar"},
    {static_cast<int>(kSettingsId), "ﾊﾞｯﾁﾌｧｲﾙの設定", "Set up the batch files"},
};
// The header declares the table without a size, so other files cannot count it and need this
// value. Both are const and are visible outside this file only through the extern declarations in
// texts.h, which therefore must stay included.
const size_t kTextCount = std::size(kTexts);

namespace {

// The three dialogs' templates are written in English; these are their
// Japanese forms. The map from English is the process's one, so a text
// another module's dialog shares has the same Japanese there.
inline constexpr ui::Translation kTemplateTexts[] = {
    // The settings.
    {"Sett&ings:", "設定内容(&L):"},
    {"&Number:", "番号(&N):"},
    {"&Kind of entry:", "種類(&K):"},
    {"En&try:", "ｴﾝﾄﾘ(&R):"},
    {"&Browse...", "参照(&B)..."},
    {"Batch File", "ﾊﾞｯﾁﾌｧｲﾙ"},
    {"&Parameter:", "ﾊﾟﾗﾒｰﾀ(&P):"},
    {"Show the parameter dialog(&C)", "ﾊﾟﾗﾒｰﾀ設定ﾀﾞｲｱﾛｸﾞを表示する(&C):"},
    {"Run minimised(&I)", "ｱｲｺﾝ状態で実行(&I):"},
    {"Menu description", "ﾒﾆｭｰ説明"},
    {"Tool", "ﾂｰﾙ"},
    {"Pro&gram:", "実行ﾌｧｲﾙ名(&F):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Run in &directory:", "実行時のﾃﾞｨﾚｸﾄﾘ(&P):"},
    {"Ask for more options(&T)", "実行時に追加ｵﾌﾟｼｮﾝを指定(&T)"},
    {"Use the output window(&W)", "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳを使用(&W)"},
    {"&Up", "上へ(&U)"},
    {"&Down", "下へ(&D)"},
    {"&Add", "追加(&A)"},
    {"D&elete", "削除(&E)"},
    {"Close", "閉じる"},
    // The tool list.
    {"Tools", "ﾂｰﾙの選択"},
    {"Tool &list:", "ﾂｰﾙﾘｽﾄ(&L):"},
    {"Tool &settings", "ﾂｰﾙ設定(&S)"},
    {"OK", "OK"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    // The parameter.
    {"&Batch file:", "ﾊﾞｯﾁ ﾌｧｲﾙ(&B):"},
};

}  // namespace

// The span views a static table, so it stays valid as long as the module is loaded and callers
// need no copy.
std::span<const ui::Translation> template_texts() { return kTemplateTexts; }

// Several places may call this in any order, as the parameter dialog's code does. The local static
// runs its initialiser on the first call only, even when threads call it together.
void register_template_texts() {
  static const bool once = [] {
    // The return value after this call exists only to give the static something to hold.
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}

}  // namespace tbar
