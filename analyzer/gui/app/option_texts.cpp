// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
// The texts of the compile options, their dialogs and the compile run.
#include "analyzer/gui/app/editor_texts.h"
#include "analyzer/gui/app/ids.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;
namespace id = ids;
// A command's menu text is stored at the command's own number plus this offset, so one id leads to
// both its description and its menu label.
constexpr int M = ids::kMenuTextBase;

// Each entry is a number, the English text and the Japanese text. A command's description holds
// the long text, a line break and then the short name, so the break must stay in both languages.
// An ampersand marks the access key; the Japanese labels carry it as a Latin letter in
// parentheses. Where a text has %s, both languages need it, since the same argument is filled into
// either one. The entries are grouped by use and are not in numeric order.
constexpr StringEntry kOptionStrings[] = {
    {id::kMenuCompile, "&Compile", "コンパイル(&C)"},
    {id::kCompile, "Compile every C source of the project\nCompile", "プロジェクトのすべての C ソースをコンパイルします\nコンパイル"},
    {id::kCompile + M, "&Compile", "コンパイル(&C)"},
    {id::kStopCompile, "Stop the compile run after the current source\nStop Compile", "現在のソースの後でコンパイルを中止します\nコンパイルの中止"},
    {id::kStopCompile + M, "&Stop Compile", "コンパイルの中止(&S)"},
    {id::kCompileOptions, "Set the compile options of the compiler family\nCompile Options", "コンパイラのコンパイルオプションを設定します\nコンパイルオプション"},
    {id::kCompileOptions + M, "Compile &Options...", "コンパイルオプション(&O)..."},
    {id::kAnalysisOptions, "Set the analysis options\nAnalysis Options", "解析オプションを設定します\n解析オプション"},
    {id::kAnalysisOptions + M, "&Analysis Options...", "解析オプション(&A)..."},
    {id::kToolEnvironment, "Set the compiler folder and the environment of the tools\nTool Environment", "コンパイラのフォルダとツールの環境を設定します\nツール環境"},
    {id::kToolEnvironment + M, "Tool &Environment...", "ツール環境(&E)..."},
    // The compile run.
    {3341, "The compile run was stopped.\n", "コンパイルを中止しました。\n"},
    {3344, ": the compiler cannot be started.", ": コンパイラを起動できません。"},
    {3346, "The compile run has ended.\n", "コンパイルが終了しました。\n"},
    {3569, "The compiler %s was not found. Register passing cannot be chosen.", "コンパイラ %s が見つかりません。レジスタ渡しは選べません。"},
    {3714, "There is not enough memory.", "メモリが足りません。"},
    {3829, "The compiler option file could not be written. Compile anyway?", "コンパイラオプションファイルを書き込めませんでした。コンパイルしますか?"},
    {3932, "The compiler %s cannot pass arguments in registers (-rp). V30L14 or later is needed.", "コンパイラ %s はレジスタ渡し (-rp) ができません。V30L14 以降が必要です。"},
    // The compile-option dialog and its summary window.
    {3535, "Preprocessor", "プリプロセッサ"},
    {3543, "Hide &Summary", "概要を隠す(&S)"},
    {3562, "Enter a CPU type.", "CPU タイプを入力してください。"},
    {3691, "compile options", "コンパイルオプション"},
    {33610, "Type a CPU type name or choose one", "CPU タイプ名を入力するか選んでください"},
    {3572, "Preprocessor - %s", "プリプロセッサ - %s"},
    // The preprocessor sheet.
    {3570, "The folder %s is already listed.", "フォルダ %s は既に登録されています。"},
    {3319, "Enter the include folder as a full path (beginning with /).", "インクルードフォルダをフルパス (/ で始まる) で入力してください。"},
    {3364, "A folder cannot hold any of the characters * ? \" < > |", "フォルダに次の文字は使えません: * ? \" < > |"},
    {3320, "%s is a name the compiler defines itself.", "%s はコンパイラが定義する名前です。"},
    {3321, "Enter a macro name.", "マクロ名を入力してください。"},
    {3322, "The macro %s is already listed.", "マクロ %s は既に登録されています。"},
};

// The first three fields are the command, its description and its menu label, the last being the
// same number moved by M. For kCompile these are kCompile, kCompile and kCompile + M. Each number
// named here needs its entry in kOptionStrings. Compile is the one command of this table with a
// shortcut key.
constexpr ui::CommandInfo kOptionCommands[] = {
    {id::kCompile, id::kCompile, id::kCompile + M, "F7", nullptr, 0, false},
    {id::kStopCompile, id::kStopCompile, id::kStopCompile + M, nullptr, nullptr, 0, false},
    {id::kCompileOptions, id::kCompileOptions, id::kCompileOptions + M, nullptr, nullptr, 0, false},
    {id::kAnalysisOptions, id::kAnalysisOptions, id::kAnalysisOptions + M, nullptr, nullptr, 0, false},
    {id::kToolEnvironment, id::kToolEnvironment, id::kToolEnvironment + M, nullptr, nullptr, 0, false},
};

}  // namespace

// Hands both tables to the UI layer. They are static constants, so their storage lasts for the
// whole run and does not end with this call.
void register_option_texts() {
  ui::register_strings(kOptionStrings);
  ui::register_commands(kOptionCommands);
}

}  // namespace cinspect
