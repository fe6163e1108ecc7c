// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/run/run_resources.h"

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/model/run/run_ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::run {

namespace {

using ui::CommandInfo;
using ui::StringEntry;
namespace m = messages::ids;
// Distance from a command's id to the id of its menu label. Each command below has two strings:
// one under the plain id, for the prompt and the short name, and one under id + M, for the menu.
// The base has to keep these sums clear of the plain text ids, since both kinds share one table.
// Not to be confused with the alias m, the message list's ids.
constexpr int M = cverify::ids::kMenuTextBase;

// Each row is an id, the English text and the Japanese text. Texts with %s go through
// ui::format_text, so both languages need the same placeholders. Others are joined to a path or a
// number as they stand, so the blank that ends "checked " and the open parenthesis of "Errors("
// belong to the output. Under a plain command id the part before \n is the long prompt and the
// part after it the short name; in a label & marks the access key and \t sets off the shortcut. In
// Shift-JIS a second byte can equal a backslash or "|" (ソ is 83 5C), which matters to code that
// scans these texts bytewise.
constexpr StringEntry kStrings[] = {
    {ids::kStopped, "The check was stopped.", "チェックを中止しました。"},
    {ids::kAllDone, "The check of all files is complete.", "全ファイルのチェックが終了しました。"},
    {ids::kChecked, "checked ", "チェック終了 "},
    {ids::kNoSuchSource, "*** The source was not found: ", "*** ソースが見つかりません: "},
    {ids::kErrors, "Errors(", "エラー("},
    {ids::kInformations, "Information(", "インフォメーション("},
    {ids::kWarnings, "Warnings(", "ワーニング("},
    {ids::kMarkedDone, "The check of the marked files is complete.", "マークしたファイルのチェックが終了しました。"},
    {ids::kRule, "--------------------------------------------------", "--------------------------------------------------"},
    {ids::kChecking, "checking ", "チェック中 "},
    {ids::kNeverSavedQuestion, "The source has never been saved. Save it before the check?\n(No checks a copy in the temporary folder.)",
     "ソースは一度も保存されていません。チェックの前に保存しますか?\n(いいえ: テンポラリフォルダのコピーをチェックします)"},
    {ids::kSavedInTemp, "The source was saved as\n%s\nfor the check.", "チェックのためソースを\n%s\nに保存しました。"},
    {ids::kModifiedQuestion, "%s\nhas been changed. Save it before the check?", "%s\nは変更されています。チェックの前に保存しますか?"},
    {ids::kNoActiveSource, "There is no source window to check.", "チェックするソースウィンドウがありません。"},
    {ids::kDriverNotStarted, "*** The checker cannot be started: %s", "*** チェッカを起動できません: %s"},
    {ids::kDriverFailed, "*** The check did not finish: %s", "*** チェックが完了しませんでした: %s"},
    {ids::kNotChecked, "%s file(s) were not checked.", "%s 個のファイルはチェックされませんでした。"},
    {ids::kNoCheckItem, "*** The check options name no check item: no finding can be reported.",
     "*** チェック項目が一つも選択されていません。指摘は報告されません。"},
    {ids::kCloseWhileRunning, "A check is running. Stop it after the file being checked and quit?",
     "チェック中です。チェック中のファイルの終了後に中止して終了しますか?"},
    {ids::kResultUnreadable, "*** The checker's result cannot be read: %s", "*** チェック結果を読めません: %s"},
    {ids::kSummaryUnwritable, "*** The summary file cannot be written: %s", "*** サマリファイルに書き込めません: %s"},
    {ids::kEndedBySignal, "signal %s", "シグナル %s"},
    {ids::kEndedWithStatus, "status %s", "終了コード %s"},

    {m::kColumnFile, "File", "ファイル"},
    {m::kColumnLine, "Line", "行"},
    {m::kColumnCode, "Code", "コード"},
    {m::kColumnText, "Message", "メッセージ"},
    {m::kColumnFolder, "Folder", "フォルダ"},
    {m::kMessageFileUnreadable, "The message file cannot be read.", "メッセージファイルを読めません。"},
    {m::kMessageFileUnwritable, "%s\ncannot be written.", "%s\nに書き込めません。"},
    {m::kSourceMissing, "%s\nThe source file was not found.", "%s\nソースファイルが見つかりません。"},
    {m::kHiddenListFull, "256 codes are hidden already; this one is shown.", "非表示のコードは既に 256 個あります。このコードは表示されます。"},
    {m::kNotMessageFile, "The file is no message file (it holds binary bytes).", "メッセージファイルではありません(バイナリを含みます)。"},
    {m::kPrintTitle, "C Verifier messages", "C Verifier メッセージ"},
    {m::kPrintPage, "Page %1 of %2", "%1 / %2 ページ"},
    {m::kPrintFooter, "MERIDAX 513", "MERIDAX 513"},
    {m::kSaveBeforeClose, "The message list has not been saved. Save it first?", "メッセージ一覧は保存されていません。保存しますか?"},
    {m::kMessageFilter, "Message files (*.cmg)|*.cmg|All files (*)|*||", "メッセージファイル (*.cmg)|*.cmg|すべてのファイル (*)|*||"},
    {m::kLogFilter, "Log files (*.log)|*.log|All files (*)|*||", "ログファイル (*.log)|*.log|すべてのファイル (*)|*||"},

    {ids::kCheckCurrent, "Check the source of the active window\nCheck Current", "アクティブなソースをチェックします\nカレントチェック"},
    {ids::kCheckCurrent + M, "Check &Current\tCtrl+F7", "カレントチェック(&C)\tCtrl+F7"},
    {ids::kCheckAll, "Check all C sources of the project\nCheck All", "プロジェクトの全 C ソースをチェックします\n全チェック"},
    {ids::kCheckAll + M, "Check &All", "全チェック(&A)"},
    {ids::kCheckAbort, "Stop the check after the file being checked\nStop", "チェック中のファイルの後で中止します\n中止"},
    {ids::kCheckAbort + M, "&Stop Check", "チェック中止(&S)"},
    {65469, "&Check", "チェック(&C)"},
    {32906, "Show every message\nShow All", "すべてのメッセージを表示します\nすべて表示"},
    {32906 + M, "Show &All Messages", "すべて表示(&A)"},
    {32907, "Show only the messages of the selected code\nShow Only", "選択したコードだけを表示します\nこのコードだけ表示"},
    {32907 + M, "Show &Only This Code", "このコードだけ表示(&O)"},
    {32908, "Hide the messages of the selected code\nHide", "選択したコードを隠します\nこのコードを隠す"},
    {32908 + M, "&Hide This Code", "このコードを隠す(&H)"},
    {32845, "Help on the selected message\nMessage Help", "選択したメッセージのヘルプ\nメッセージヘルプ"},
    {32845 + M, "Message &Help", "メッセージヘルプ(&H)"},
    {32847, "Open a message file\nOpen Messages", "メッセージファイルを開きます\nメッセージを開く"},
    {32847 + M, "Open &Message File...", "メッセージファイルを開く(&M)..."},
    {32850, "Save the message list\nSave Messages", "メッセージを保存します\nメッセージの保存"},
    {32850 + M, "&Save Message File", "メッセージファイルの保存(&S)"},
    {32851, "Save the message list under a name\nSave Messages As", "名前を付けてメッセージを保存します\n名前を付けて保存"},
    {32851 + M, "Save Message File &As...", "名前を付けてメッセージファイルを保存(&A)..."},
    {32844, "Empty the message list\nClose Messages", "メッセージ一覧を空にします\nメッセージを閉じる"},
    {32844 + M, "&Close Message File", "メッセージファイルを閉じる(&C)"},
    {32875, "Save the log\nSave Log", "ログを保存します\nログの保存"},
    {32875 + M, "Save &Log...", "ログの保存(&L)..."},
    {32805, "Empty the log\nClear Log", "ログを消去します\nログの消去"},
    {32805 + M, "Clea&r Log", "ログの消去(&R)"},
    {65387, "Find in files:", "ファイル内検索:"},
    {32910, "Find a text in the files of a folder\nFind in Files", "フォルダのファイルから文字列を検索します\nファイル内検索"},
    {32910 + M, "Find in &Files...", "ファイル内検索(&F)..."},
    {57607, "Print\nPrint", "印刷します\n印刷"},
    {57607 + M, "&Print...\tCtrl+P", "印刷(&P)...\tCtrl+P"},
    {57609, "Show the pages before they are printed\nPrint Preview", "印刷イメージを表示します\n印刷プレビュー"},
    {57609 + M, "Print Pre&view", "印刷プレビュー(&V)"},
};

using K = ui::MenuEntry::Kind;
// The message list's menu: 0 the blank area, 1 a row.
constexpr ui::MenuEntry kMessageMenuEntries[] = {
    {K::kPopup, 0, 65269}, {K::kCommand, 32906, 0}, {K::kCommand, 32847, 0}, {K::kCommand, 32850, 0},
    {K::kCommand, 57607, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, 65269}, {K::kCommand, 32907, 0}, {K::kCommand, 32908, 0}, {K::kCommand, 32906, 0},
    {K::kSeparator, 0, 0}, {K::kCommand, 32845, 0}, {K::kSeparator, 0, 0}, {K::kCommand, 32850, 0},
    {K::kCommand, 57607, 0}, {K::kEnd, 0, 0},
};

// A kPopup entry opens a menu and names its title by text id in the third field; kEnd closes it. A
// kCommand entry carries the command in the second field and leaves the third 0: the label of
// 32875 is the string registered under 32875 + M. A command added here therefore also needs its
// row in kCommands and its two rows in kStrings.
constexpr ui::MenuEntry kLogMenuEntries[] = {
    {K::kPopup, 0, 65114}, {K::kCommand, 32875, 0}, {K::kCommand, 32805, 0}, {K::kEnd, 0, 0},
};

// The first three fields are the command and its two string ids: 32875 goes with the string 32875
// ("Save the log\nSave Log") and with 32875 + M ("Save &Log..."). A shortcut is written in two
// places, here and after the tab in both languages' labels, so a change to Ctrl+F7 or Ctrl+P has
// to be made in all of them or the menu shows another key than this table.
constexpr CommandInfo kCommands[] = {
    {ids::kCheckCurrent, ids::kCheckCurrent, ids::kCheckCurrent + M, "Ctrl+F7", nullptr, 0, false},
    {ids::kCheckAll, ids::kCheckAll, ids::kCheckAll + M, nullptr, nullptr, 0, false},
    {ids::kCheckAbort, ids::kCheckAbort, ids::kCheckAbort + M, nullptr, nullptr, 0, false},
    {32906, 32906, 32906 + M, nullptr, nullptr, 0, false},
    {32907, 32907, 32907 + M, nullptr, nullptr, 0, false},
    {32908, 32908, 32908 + M, nullptr, nullptr, 0, false},
    {32845, 32845, 32845 + M, nullptr, nullptr, 0, false},
    {32847, 32847, 32847 + M, nullptr, nullptr, 0, false},
    {32850, 32850, 32850 + M, nullptr, nullptr, 0, false},
    {32851, 32851, 32851 + M, nullptr, nullptr, 0, false},
    {32844, 32844, 32844 + M, nullptr, nullptr, 0, false},
    {32875, 32875, 32875 + M, nullptr, nullptr, 0, false},
    {32805, 32805, 32805 + M, nullptr, nullptr, 0, false},
    {32910, 32910, 32910 + M, nullptr, nullptr, 0, false},
    {57607, 57607, 57607 + M, "Ctrl+P", nullptr, 0, false},
    {57609, 57609, 57609 + M, nullptr, nullptr, 0, false},
};

}  // namespace

// Has to run before a text, command or menu of the run is looked up, end_text included. The test
// fixtures call it anew for each test, so calling it again in one process must do no harm. The
// tables are constants of static storage and stay valid for as long as the program runs, whatever
// the registry keeps of them.
void register_run_resources() {
  // Both languages go in together, so the interface language can be set or switched afterwards
  // without registering again.
  ui::register_strings(kStrings);
  ui::register_commands(kCommands);
  // The blank-area menu and the row menu share this one id and are told apart by their position in
  // the array alone. A popup put in front of them would shift both, and a click on a row would
  // open the wrong one.
  ui::register_menu({m::kMessageMenu, kMessageMenuEntries});
  ui::register_menu({m::kLogMenu, kLogMenuEntries});
}

// Meant for an end that was not a good one: a plain exit with 0 would simply read "status 0". The
// wording follows the language in force at the time of the call, so a line already logged keeps
// its language. Callers put the result after the source's path: a driver that exits with 3 on
// fatal.c gives "fatal.c: status 3" inside kDriverFailed.
std::string end_text(const plat::ProgramEnd& end) {
  // end.value is a signal number or an exit status depending on end.how, so the wording must be
  // chosen from how and not from the number. Every other kind of end takes the status wording.
  const bool signalled = end.how == plat::ProgramEnd::How::kSignalled;
  // The number is passed as text because the templates hold %s: 11 becomes "signal 11" in English
  // and "シグナル 11" in Japanese.
  return ui::format_text(signalled ? ids::kEndedBySignal : ids::kEndedWithStatus, std::to_string(end.value));
}

}  // namespace cverify::run
