// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/run/compile_resources.h"

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "common/ui/model/resources.h"

namespace cverify::run {

namespace {

using ui::CommandInfo;
using ui::StringEntry;
// A command's menu wording is stored under its number plus this base, so 32806 + M is the menu
// text of kCompileCurrent. The strings and the commands below have to form the same sum.
constexpr int M = cverify::ids::kMenuTextBase;

// Each entry holds the English text, then the Japanese one. A text with %s has a single
// placeholder, and both languages must keep it, since the callers format them alike. "compiled "
// ends with a blank and " was not compiled." begins with one because RunCompile joins them
// directly to the source path. A command's own number holds a sentence and a short name, split by
// a newline.
constexpr StringEntry kStrings[] = {
    {ids::kCompileStopped, "The compile was stopped.", "コンパイルを中止しました。"},
    {ids::kCompileAllDone, "The compile of all files is complete.", "全ファイルのコンパイルが終了しました。"},
    {ids::kCompiled, "compiled ", "コンパイル終了 "},
    {ids::kNotCompiled, " was not compiled.", " はコンパイルされませんでした。"},
    {ids::kCompileMarkedDone, "The compile of the marked files is complete.",
     "マークしたファイルのコンパイルが終了しました。"},
    {ids::kCompilerNotRun, "*** The compiler did not run: %s", "*** コンパイラを実行できませんでした: %s"},
    {ids::kNoCompiler, "The compiler program was not found:\n%s", "コンパイラが見つかりません:\n%s"},
    {ids::kNotCompiledCount, "%s file(s) were not compiled.", "%s 個のファイルはコンパイルされませんでした。"},
    {ids::kReservedName, "%s is a name the tools set themselves; it cannot be a user variable.",
     "%s はツールが設定する名前です。ユーザ変数にはできません。"},
    {ids::kCompileCurrent, "Compile the source of the active window\nCompile Current",
     "アクティブなソースをコンパイルします\nカレントコンパイル"},
    {ids::kCompileCurrent + M, "C&ompile Current\tCtrl+F8", "カレントコンパイル(&O)\tCtrl+F8"},
    {ids::kCompileMarked, "Compile the marked files of the project\nCompile Marked",
     "プロジェクトのマークしたファイルをコンパイルします\nマークコンパイル"},
    {ids::kCompileMarked + M, "Compile &Marked", "マークコンパイル(&M)"},
    {ids::kCompileAll, "Compile all C sources of the project\nCompile All",
     "プロジェクトの全 C ソースをコンパイルします\n全コンパイル"},
    {ids::kCompileAll + M, "Compile A&ll", "全コンパイル(&L)"},
    {ids::kCompileAbort, "Stop the compile after the file being compiled\nStop Compile",
     "コンパイル中のファイルの後で中止します\nコンパイル中止"},
    {ids::kCompileAbort + M, "S&top Compile", "コンパイル中止(&T)"},
    {ids::kCompilerEnvironment, "Tell where each family's compiler lives\nCompiler Environment",
     "コンパイラの場所と環境変数を設定します\nコンパイラ環境"},
    {ids::kCompilerEnvironment + M, "Compiler &Environment...", "コンパイラ環境(&E)..."},
};

// Ctrl+F8 stands here and again after the tab in both menu wordings of kStrings, so a new key has
// to be entered in all three places.
constexpr CommandInfo kCommands[] = {
    {ids::kCompileCurrent, ids::kCompileCurrent, ids::kCompileCurrent + M, "Ctrl+F8", nullptr, 0, false},
    {ids::kCompileMarked, ids::kCompileMarked, ids::kCompileMarked + M, nullptr, nullptr, 0, false},
    {ids::kCompileAll, ids::kCompileAll, ids::kCompileAll + M, nullptr, nullptr, 0, false},
    {ids::kCompileAbort, ids::kCompileAbort, ids::kCompileAbort + M, nullptr, nullptr, 0, false},
    {ids::kCompilerEnvironment, ids::kCompilerEnvironment, ids::kCompilerEnvironment + M, nullptr, nullptr, 0, false},
};

}  // namespace

// Both tables have static storage, so they outlive this call.
void register_compile_resources() {
  ui::register_strings(kStrings);
  ui::register_commands(kCommands);
}

}  // namespace cverify::run
