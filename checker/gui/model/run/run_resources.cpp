// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/gui/model/run/run_resources.h"

#include "checker/gui/model/ids.h"
#include "checker/gui/model/messages/message_ids.h"
#include "checker/gui/model/run/run_ids.h"
#include "common/ui/model/resources.h"

namespace cverify::run {

namespace {

using ui::CommandInfo;
using ui::StringEntry;
namespace m = messages::ids;
// The id of a command's menu text is the command's own id plus this offset, so one constant per
// command is enough to find both texts.
constexpr int M = cverify::ids::kMenuTextBase;

// Each row holds an id, the English text and the Japanese text. Both texts must carry the same
// placeholders, since the same values are filled in whichever language is shown: kPrintPage has %1
// and %2 in both, and a text that names a file or a count has one %s in both. Some rows are only
// the start of a line, such as "Errors(" or "checking ", so the open bracket or the closing blank
// belongs to the text. The filter row is a list of label and pattern pairs split by | and closed
// by ||; its patterns must be equal in both languages.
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

    {m::kColumnFile, "File", "ファイル"},
    {m::kColumnLine, "Line", "行"},
    {m::kColumnCode, "Code", "コード"},
    {m::kColumnText, "Message", "メッセージ"},
    {m::kColumnFolder, "Folder", "フォルダ"},
    {m::kMessageFileUnreadable, "The message file cannot be read.", "メッセージファイルを読めません。"},
    {m::kMessageFileUnwritable, "%s\ncannot be written.", "%s\nに書き込めません。"},
    {m::kSourceMissing, "The source file of the message was not found.", "メッセージのソースファイルが見つかりません。"},
    {m::kHiddenListFull, "256 codes are hidden already; this one is shown.", "非表示のコードは既に 256 個あります。このコードは表示されます。"},
    {m::kNotMessageFile, "The file is no message file (it holds binary bytes).", "メッセージファイルではありません(バイナリを含みます)。"},
    {m::kPrintTitle, "C Verifier messages", "C Verifier メッセージ"},
    {m::kPrintPage, "Page %1 of %2", "%1 / %2 ページ"},
    {m::kPrintFooter, "MERIDAX 513", "MERIDAX 513"},
    {m::kMessageFilter, "Message files (*.cmg)|*.cmg|All files (*)|*||", "メッセージファイル (*.cmg)|*.cmg|すべてのファイル (*)|*||"},

    {ids::kCheckCurrent, "Check the source of the active window\nCheck Current", "アクティブなソースをチェックします\nカレントチェック"},
    {ids::kCheckCurrent + M, "Check &Current\tCtrl+F7", "カレントチェック(&C)\tCtrl+F7"},
    {ids::kCheckAll, "Check all C sources of the project\nCheck All", "プロジェクトの全 C ソースをチェックします\n全チェック"},
    {ids::kCheckAll + M, "Check &All", "全チェック(&A)"},
    {ids::kCheckAbort, "Stop the check after the file being checked\nStop", "チェック中のファイルの後で中止します\n中止"},
    {ids::kCheckAbort + M, "&Stop Check", "チェック中止(&S)"},
};

// The command's id stands twice in a row, as the command and as the id of its description, and the
// id of the menu text follows. For kCheckAll the description is "Check all C sources of the
// project", a line break and "Check All", while kCheckAll + M gives "Check &All". A shortcut is
// written here and also after the tab in both menu texts, so a change of Ctrl+F7 has to be made in
// all three places.
constexpr CommandInfo kCommands[] = {
    {ids::kCheckCurrent, ids::kCheckCurrent, ids::kCheckCurrent + M, "Ctrl+F7", nullptr, 0, false},
    {ids::kCheckAll, ids::kCheckAll, ids::kCheckAll + M, nullptr, nullptr, 0, false},
    {ids::kCheckAbort, ids::kCheckAbort, ids::kCheckAbort + M, nullptr, nullptr, 0, false},
};

}  // namespace

void register_run_resources() {
  // In Shift-JIS the second byte of a character can equal an ASCII one: ソ ends in 0x5C, the
  // backslash. Code that scans these texts must step by characters, not by bytes.
  ui::register_strings(kStrings);
  // Each string id named by a command row has its row in kStrings; a new command needs its two
  // texts there as well.
  ui::register_commands(kCommands);
}

}  // namespace cverify::run
