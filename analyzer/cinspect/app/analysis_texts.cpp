// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/app/analysis_texts.h"

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;

// The distance from a command's id to the id of its menu text. Keeping it fixed lets one command
// own two strings without a second list of ids, and the command table below relies on the same
// sum, so both tables must use it.
constexpr int M = ids::kMenuTextBase;

// Each row holds an id, the English text and the Japanese text. A command has a sentence and a
// short name, split by a line feed, at its own id, and its menu text at id + M, where & marks the
// access key. Marks are filled by position, so both languages of 3309 must name the source first
// and the database second. The second byte of a Shift-JIS character is 0x40 or higher, so a search
// for %, & or a line feed cannot match half a character. Texts that head a list of files carry no
// mark, as the names follow on their own lines.
constexpr StringEntry kAnalysisStrings[] = {
    // The menu.
    {ids::kMenuAnalysis, "&Analysis", "解析(&A)"},
    {ids::kAnalyse, "Analyse every C source of the project\nAnalyse", "プロジェクトのすべての C ソースを解析します\n解析"},
    {ids::kAnalyse + M, "&Analyse", "解析(&A)"},
    {ids::kAnalyseAgain, "Analyse again the sources whose databases are out of date\nAnalyse Again", "データベースが古くなったソースを再解析します\n再解析"},
    {ids::kAnalyseAgain + M, "Analyse A&gain", "再解析(&G)"},
    {ids::kStopAnalysis, "Stop the analysis after the current source\nStop Analysis", "現在のソースの後で解析を中止します\n解析の中止"},
    {ids::kStopAnalysis + M, "&Stop Analysis", "解析の中止(&S)"},
    {ids::kDependencyScan, "Find the headers every C source includes\nDependency Scan", "各 C ソースがインクルードするヘッダを調べます\n依存関係の検索"},
    {ids::kDependencyScan + M, "&Dependency Scan", "依存関係の検索(&D)"},
    {ids::kCallTreeView, "Show the call tree of the analysed program\nCall Tree", "解析したプログラムのコールツリーを表示します\nコールツリー"},
    {ids::kCallTreeView + M, "Call &Tree", "コールツリー(&T)"},
    {ids::kArgumentCheck, "Check the arguments of every call of the analysed program\nArgument Check", "解析したプログラムのすべての呼び出しの引数をチェックします\n引数チェック"},
    {ids::kArgumentCheck + M, "Argument &Check", "引数チェック(&C)"},
    // The databases.
    {3067, "%s is not an analysis database that can be read; it is left out.",
     "%s は読み込める解析データベースではないため、除外しました。"},
    {3094, "No analysis database was found in %s.", "%s に解析データベースが見つかりません。"},
    {3715, "These databases were made from C++ sources and cannot be read. Delete them?",
     "次のデータベースは C++ ソースから作られたため読み込めません。削除しますか?"},
    {kTextDeleteDamaged, "These databases are damaged or cut short and cannot be read. Delete them?",
     "次のデータベースは壊れているか途中で切れているため読み込めません。削除しますか?"},
    {3035, "Call Graph", "コールグラフ"},
    {3751, "There is no analysis result. Analyse the project first.",
     "解析結果がありません。先にプロジェクトを解析してください。"},
    // The runs.
    {3057, "Analysing the sources of the project...", "プロジェクトのソースを解析しています..."},
    {3059, "The analyser could not be started.", "解析プログラムを起動できませんでした。"},
    {3060, "The analysis has ended.", "解析が終了しました。"},
    {3563, "The analysis was stopped.", "解析を中止しました。"},
    {3306, "Analysing %s for its flow chart...", "フローチャートのために %s を解析しています..."},
    {3704, "Making the flow chart's data...", "フローチャートのデータを作成しています..."},
    {3089, "The project lists no file to analyse.", "プロジェクトに解析するファイルがありません。"},
    {3756, "These sources have no analysis database. Analyse them now?", "次のソースには解析データベースがありません。今すぐ解析しますか?"},
    // Analysing again.
    {3309, "%s: its database %s is older than the source or a header it includes.",
     "%s: データベース %s がソースまたはインクルードするヘッダより古くなっています。"},
    {3310, "These analysis databases are out of date. Analyse their sources again?",
     "次の解析データベースは古くなっています。ソースを再解析しますか?"},
    {3311, "These sources have no analysis database. Analyse them again?",
     "次のソースには解析データベースがありません。再解析しますか?"},
    {3758, "The headers recorded in the analysis databases differ from those the sources include. Analyse the whole project again?",
     "解析データベースに記録されたヘッダがソースのインクルードするヘッダと異なります。プロジェクト全体を再解析しますか?"},
    {3581, "Scanning the dependencies of %s...", "%s の依存関係を調べています..."},
    {3582, "The dependency scan has ended.", "依存関係の検索が終了しました。"},
    {3583, "The dependency scan failed.", "依存関係の検索に失敗しました。"},
    {3584, "The files each source includes:", "各ソースがインクルードするファイル:"},
    {3585, "== %s ==:", "== %s ==:"},
    {3586, "The dependency files could not be read.", "依存ファイルを読み込めませんでした。"},
    {3233, "These project files no longer exist and were taken out of the project:",
     "次のプロジェクトファイルは存在しないため、プロジェクトから外しました:"},
    {3681, "These stack files were not found:", "次のスタックファイルが見つかりません:"},
    // The call tree.
    {3645, "Call Tree", "コールツリー"},
    {3646, "\"%s\" was not found before the end of the call tree.", "\"%s\" はコールツリーの終わりまでに見つかりませんでした。"},
    {3594, "Enter the text to find.", "検索する文字列を入力してください。"},
    {3676, "Save the Call Tree as Text", "コールツリーをテキストで保存"},
    {3677, "%s_calltree.txt", "%s_calltree.txt"},
    {3678, "%s could not be written.", "%s に書き込めませんでした。"},
    {3530, "Monospace", "Monospace"},
    {3843, "Lines too long to print were cut.", "印刷できない長い行を切り詰めました。"},
};

// The first number is the command, the second the id of its sentence and the third that of its
// menu text. For a command added here, kAnalysisStrings needs both rows, at id and at id + M.
// Analyse has the key F8; the other rows leave the key null.
constexpr ui::CommandInfo kAnalysisCommands[] = {
    {ids::kAnalyse, ids::kAnalyse, ids::kAnalyse + M, "F8", nullptr, 0, false},
    {ids::kAnalyseAgain, ids::kAnalyseAgain, ids::kAnalyseAgain + M, nullptr, nullptr, 0, false},
    {ids::kStopAnalysis, ids::kStopAnalysis, ids::kStopAnalysis + M, nullptr, nullptr, 0, false},
    {ids::kDependencyScan, ids::kDependencyScan, ids::kDependencyScan + M, nullptr, nullptr, 0, false},
    {ids::kCallTreeView, ids::kCallTreeView, ids::kCallTreeView + M, nullptr, nullptr, 0, false},
    {ids::kArgumentCheck, ids::kArgumentCheck, ids::kArgumentCheck + M, nullptr, nullptr, 0, false},
};

// The words of the analysis windows and dialogs.
constexpr ui::Translation kAnalysisTranslations[] = {
    {"Stopping the Analysis", "解析の中止"},
    {"The analysis stops when the source in progress is done.", "処理中のソースが終わると解析を中止します。"},
    {"Go to Caller", "呼び出し元へ移動"},
    {"Callers of:", "呼び出し元:"},
    {"Callees", "呼び出し先"},
    {"Callers", "呼び出し元"},
    {"Find in the Call Tree", "コールツリーの検索"},
    {"Fi&nd what:", "検索する文字列(&N):"},
    {"&Up", "上へ(&U)"},
    {"&Down", "下へ(&D)"},
    {"OK", "OK"},
    {"The flow chart of %s shows the data of %s.", "%s のフローチャートは %s のデータを表示します。"},
};

}  // namespace

// Code that asks for one of these ids, such as MakeAnalyzerPlan for 3057 or ShowResultView for
// 3756, depends on this having run first. The tables have static storage, so references to them
// stay valid for as long as the program runs. The translations carry no id and can be found only
// by their English wording, so changing a dialog's text means changing its row to the same
// letters, the & included.
void register_analysis_texts() {
  ui::register_strings(kAnalysisStrings);
  ui::register_translations(kAnalysisTranslations);
  ui::register_commands(kAnalysisCommands);
}

}  // namespace cinspect
