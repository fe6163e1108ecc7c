// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/reports/globals/global_report_texts.h"

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/reports/column_texts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;
// Added to a command number, M gives the number of its menu label, so each command here owns two
// strings: one under the plain number and one under the number plus M.
constexpr int M = ids::kMenuTextBase;

// Each row is a number, the English text and the Japanese one. The views share the numbers: 3856
// titles the reference list and also heads the use columns in two CSV forms, so a new wording
// changes exported files too. A placeholder such as %s has to appear alike in both languages. The
// compiler converts the literals after handling escapes, so a Japanese character whose second
// Shift-JIS byte equals a backslash is not read as an escape.
constexpr StringEntry kStrings[] = {
    {33467, "List the program's global variables\nGlobal Variables", "グローバル変数を一覧表示します\nグローバル変数"},
    {33467 + M, "&Global Variables", "グローバル変数(&G)"},
    {33597, "Choose the variables for the direct area\nDirect Placement", "ダイレクト領域に置く変数を選びます\nダイレクト配置"},
    {33597 + M, "&Direct Placement", "ダイレクト配置(&D)"},
    {33595, "List the functions defined more than once\nDuplicate Functions", "重複定義された関数を表示します\n重複関数"},
    {33595 + M, "D&uplicate Functions", "重複関数(&U)"},
    {33608, "List the variables defined more than once\nDuplicate Variables", "重複定義された変数を表示します\n重複変数"},
    {33608 + M, "Duplicate &Variables", "重複変数(&V)"},
    // The global-variable list.
    {3045, "Global Variables", "グローバル変数"},
    {3090, "The analysed program defines no global variable.", "解析したプログラムにはグローバル変数の定義がありません。"},
    {3163, "Uses", "参照数"},
    {3868, "Uses per byte", "参照数/バイト"},
    {3850, "Initialised", "初期値"},
    {3854, "yes", "あり"},
    {3855, "no", "なし"},
    {3893, "file", "ファイル"},
    {3894, "function", "関数"},
    {3856, "References", "参照箇所"},
    {3930, "Export with the Use Places", "参照箇所付き CSV 出力"},
    {3931, "Export with the Using Functions", "参照関数付き CSV 出力"},
    // The direct placement.
    {3639, "Direct Placement", "ダイレクト配置"},
    {3889, "Reserve", "予約"},
    {3901, "Setup", "設定"},
    {3888, "Variable", "変数名"},
    {3883, "Uses per byte", "参照数/バイト"},
    {3896, "direct", "direct 済"},
    {3912, "yes", "候補"},
    {3890, "fits", "収容"},
    {3891, "duplicate", "重複"},
    {33631, "Setup: %s bytes", "設定: %s バイト"},
    {33645, "Reserved: %s bytes", "予約: %s バイト"},
    {33632, "Selected: %s bytes", "選択: %s バイト"},
    {3903, "Take the marks from the reserve option file?", "予約オプションファイルの指定を使いますか?"},
    {3913, "The file %s cannot be opened or written.", "ファイル %s を開けないか書き込めません。"},
    {3916, "No source uses the chosen variables.", "選んだ変数を使うソースはありません。"},
    {3918, "Direct placement", "ダイレクト配置"},
    {3921, "A chosen variable has no declaration text; nothing was written.", "選んだ変数に宣言がないため出力しませんでした。"},
    {3929, "Write the Direct Header", "ダイレクトヘッダの出力"},
    // The include dependency view.
    {3892, "Include Dependency", "インクルード依存"},
    {3905, "Append the include line of the direct header to the chosen sources? Each is backed up first.",
     "選んだソースにダイレクトヘッダのインクルード行を追加しますか? 各ソースは先にバックアップされます。"},
    {3906, "The log file exists. Replace it?", "ログファイルは既に存在します。置き換えますか?"},
    {3915, "Write the direct header first.", "先にダイレクトヘッダを出力してください。"},
    // The duplicate reports.
    {3054, "Duplicate Functions", "重複関数"},
    {3869, "Duplicate Variables", "重複変数"},
    {3167, "No function is defined more than once.", "重複定義された関数はありません。"},
    {3870, "No variable is defined more than once.", "重複定義された変数はありません。"},
    // The function information.
    {3643, "%Y/%m/%d %H:%M:%S", "%Y/%m/%d %H:%M:%S"},
    {3644, "(unknown)", "(不明)"},
};

// Each row repeats the command number as a text number and adds M for the menu label, so a new row
// needs both strings in kStrings. The access letters G, D, U and V differ from each other, and the
// Japanese labels repeat them in brackets.
constexpr ui::CommandInfo kCommands[] = {
    {33467, 33467, 33467 + M, nullptr, nullptr, 0, false},
    {33597, 33597, 33597 + M, nullptr, nullptr, 0, false},
    {33595, 33595, 33595 + M, nullptr, nullptr, 0, false},
    {33608, 33608, 33608 + M, nullptr, nullptr, 0, false},
};

// These captions have no number: the English wording itself is paired with the Japanese, down to
// the colon or the three dots. A caption reworded where it is used needs the same change here to
// keep its pair.
constexpr ui::Translation kTranslations[] = {
    {"All Variables", "すべての変数"},
    {"No Qualifier", "修飾なし"},
    {"References...", "参照箇所..."},
    {"Total Sizes...", "合計サイズ..."},
    {"Export with Use Places...", "参照箇所付き CSV 出力..."},
    {"Export with Using Functions...", "参照関数付き CSV 出力..."},
    {"Open Definition", "定義を開く"},
    {"Set Mark", "設定する"},
    {"Clear Mark", "設定を外す"},
    {"Set Reserve", "予約する"},
    {"Clear Reserve", "予約を外す"},
    {"Write Direct Option File...", "ダイレクトオプションファイルの出力..."},
    {"Write Direct Header...", "ダイレクトヘッダの出力..."},
    {"Reserve Settings...", "予約の設定..."},
    {"Include Dependency...", "インクルード依存..."},
    {"Mark What Fits", "収容できる変数を表示"},
    {"Append Include Line", "インクルード行の追加"},
    {"Function Information", "関数の情報"},
    {"Source:", "ソース:"},
    {"Name:", "名前:"},
    {"Language:", "言語:"},
    {"Modified:", "更新日時:"},
    {"Size:", "サイズ:"},
};

}  // namespace

// The list views fetch texts by number while they build cells and exports, so this has to run
// before they do. The three tables are constants that live as long as the program, so references
// to them stay valid after the call.
void register_global_report_texts() {
  register_column_texts();
  ui::register_strings(kStrings);
  ui::register_translations(kTranslations);
  ui::register_commands(kCommands);
}

}  // namespace cinspect
