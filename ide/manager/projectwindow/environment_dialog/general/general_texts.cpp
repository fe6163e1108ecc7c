/*
 * Supplies the dialogs' texts in two ways. Texts fetched by number go through ManGeneralText,
 * which picks the language on each call and falls back to the general string table. Texts written
 * into the dialog templates are translated by the UI layer instead, once ManRegisterGeneralTexts
 * has handed it the pairs.
 */
#include "ide/manager/projectwindow/environment_dialog/general/general_texts.h"

#include "common/ui/model/resources.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"

namespace {

// Each row holds the id, the English and the Japanese text. An id listed here is answered before
// ManLoadString is asked, so a new id must not clash with one that callers expect from there.
inline constexpr ui::StringEntry kStrings[] = {
    {kManStrEditorCaption, "Editor settings", "ｴﾃﾞｨﾀの設定"},
    {kManStrEnvNameColumn, "Variable", "環境変数名"},
    {kManStrEnvValueColumn, "New value", "新規設定値"},
    {kManStrStandardEditor, "Standard editor", "標準ｴﾃﾞｨﾀ"},
    {kManStrEnvCaption, "Development environment settings", "開発環境の設定"},
    {kManStrWspDebugGroup, "Debugging when the workspace opens", "ﾜｰｸｽﾍﾟｰｽｵｰﾌﾟﾝ時のﾃﾞﾊﾞｯｸﾞ"},
    {kManStrWspSaveGroup, "Saving the debugger set-up file (debug environment) when debugging ends",
     "ﾃﾞﾊﾞｯｸﾞ終了時にﾃﾞﾊﾞｯｶﾞｾｯﾄｱｯﾌﾟﾌｧｲﾙ(ﾃﾞﾊﾞｯｸﾞ環境)の保存"},
    {kManStrWspLoadGroup, "Loading the target file after make/build (debug session)",
     "ﾒｲｸ/ﾋﾞﾙﾄﾞ後のﾀｰｹﾞｯﾄﾌｧｲﾙの自動ﾛｰﾄﾞ(ﾃﾞﾊﾞｯｸﾞｾｯｼｮﾝ)"},
    {kManStrDebugNo, "Do not start debugging", "ﾃﾞﾊﾞｯｸﾞを開始しない"},
    {kManStrDebugYes, "Start debugging", "ﾃﾞﾊﾞｯｸﾞを開始する"},
    {kManStrDebugWizard, "Start through the wizard", "ｳｨｻﾞｰﾄﾞを起動して開始する"},
    {kManStrSaveNo, "Do not save", "保存しない"},
    {kManStrSaveYes, "Save", "保存する"},
    {kManStrSaveAsk, "Ask before saving", "保存を問い合わせる"},
    {kManStrLoadNo, "Do not load", "ﾛｰﾄﾞしない"},
    {kManStrLoadYes, "Load", "ﾛｰﾄﾞする"},
    {kManStrLoadAsk, "Ask before loading", "ﾛｰﾄﾞを問い合わせる"},
    {kManStrEnvVariablesTab, "Environment variables", "環境変数"},
    {kManStrEnvWorkspaceTab, "Workspace", "ﾜｰｸｽﾍﾟｰｽ"},
};

// The English text is the key, so it has to match the template's wording exactly, with its & and
// colon; a text changed in a template must be changed here too. The Japanese forms carry the
// shortcut letter in brackets at the end, as "&Title:" becomes a text with (&T).
inline constexpr ui::Translation kTemplateTexts[] = {
    // The workspace settings.
    {"Workspace settings", "ﾜｰｸｽﾍﾟｰｽの設定"},
    {"&Settings:", "設定(&S):"},
    // The editor settings.
    {"Editor settings", "ｴﾃﾞｨﾀの設定"},
    {"Editor in &use:", "使用するｴﾃﾞｨﾀ:(&A):"},
    {"&Title:", "ﾀｲﾄﾙ(&T):"},
    {"Program &name:", "実行ﾌｧｲﾙ名(&N):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Director&y at run time:", "実行時のﾃﾞｨﾚｸﾄﾘ(&Y):"},
    {"S&et", "設定(&E)"},
    {"Editor &list:", "ｴﾃﾞｨﾀﾘｽﾄ(&L):"},
    {"Macro notation", "ﾏｸﾛ記述"},
    // The additional parameters.
    {"Additional parameters", "追加ﾊﾟﾗﾒｰﾀの設定"},
    {"Command &string:", "実行文字列(&S):"},
    {"&Additional parameters:", "追加ﾊﾟﾗﾒｰﾀ(&A):"},
    // The end-message colours.
    {"End message colours", "終了ﾒｯｾｰｼﾞの表示色"},
    {"Display colour", "表示色"},
    {"&Aborted:", "中断(&A):"},
    {"&Normal end:", "正常(&N):"},
    {"&Warning:", "警告(&W):"},
    {"&Error:", "ｴﾗｰ(&E):"},
    {"&Fatal error:", "致命的ｴﾗｰ(&F):"},
    {"&Start failed:", "起動失敗(&S):"},
    // The environment sheet's pages.
    {"Environment variables", "環境変数"},
    {"&Change", "変更(&C)"},
    {"Open the last workspace at start-u&p", "起動時に前回のﾜｰｸｽﾍﾟｰｽを開く(&P)"},
    {"Show the &options when compiling/assembling", "ｺﾝﾊﾟｲﾙ/ｱｾﾝﾌﾞﾙ時にｵﾌﾟｼｮﾝを表示する(&O)"},
    {"A&sk before saving when the workspace closes", "ﾜｰｸｽﾍﾟｰｽを閉じる時にｾｰﾌﾞの問い合わせを行う(&S)"},
    {"Ask before saving when &compiling/assembling", "ｺﾝﾊﾟｲﾙ/ｱｾﾝﾌﾞﾙ時にｾｰﾌﾞの問い合わせを行う(&C)"},
    {"E&mphasise the end message of make/build", "ﾒｲｸ/ﾋﾞﾙﾄﾞ時に終了ﾒｯｾｰｼﾞの強調を行う(&M)"},
    {"Close the e&dit windows when debugging starts", "ﾃﾞﾊﾞｯｸﾞ開始時にｴﾃﾞｨｯﾄｳｨﾝﾄﾞｳを閉じる(&D)"},
    {"D&etails...", "詳細設定(&E)..."},
};

}  // namespace

std::string ManGeneralText(uint32_t id) {
  // The language is asked for on every call, so nothing is cached if the host's answer changes. Id
  // 8353 gives "Standard editor" unless the host reports Japanese.
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  for (const ui::StringEntry& r : kStrings)
    if (static_cast<uint32_t>(r.id) == id) return japanese ? r.ja : r.en;
  return ManLoadString(id);
}

void ManRegisterGeneralTexts() {
  // The initialiser of a local static runs once, at the first call, which keeps the table from
  // being registered twice.
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}
