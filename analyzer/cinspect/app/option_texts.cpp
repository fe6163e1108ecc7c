// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
// The texts of the compile options, their dialogs and the compile run.
#include "analyzer/cinspect/app/editor_texts.h"
#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;
namespace id = ids;
// Distance from a command's id to the id of its menu text. Each command so has two strings: the
// plain id holds a sentence, a line break and a short name, and the id plus M holds the menu
// entry. A new command needs both, and its id plus M must not meet another id of the table.
constexpr int M = ids::kMenuTextBase;

// Each entry is an id, the English text and the Japanese text. The entries are grouped by the
// window that shows them and not sorted by number, so look through the whole table before giving
// out a new id. A %s must stand in both languages, because the caller fills in whichever text is
// current. The & marks the access key, which the Japanese texts carry as a Latin letter in
// brackets. Some texts are pieces: 3344 starts with a colon to follow a name, and 3341 and 3346
// end with their own line break.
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
    {3569, "The compiler %s was not found.", "コンパイラ %s が見つかりません。"},
    // The compiler environment dialog.
    {3566, "The messages are English: LUMLANG=%s cannot be chosen.", "英語モードでは LUMLANG=%s は選べません。"},
    {3567, "%s is already listed. Replace it?", "%s は既にあります。置き換えますか?"},
    {3568, "Enter the compiler folder.", "コンパイラのフォルダを入力してください。"},
    {3689, "compiler environment", "コンパイラ環境"},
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
    {3570, "The folder \"%s\" does not exist.", "フォルダ \"%s\" がありません。"},
    {3319, "%s is the compiler's standard include folder; it is searched in any case.", "%s はコンパイラの標準インクルードフォルダです。常に検索されます。"},
    {3364, "A folder cannot hold any of the characters * ? \" < > | or two separators in a row.", "フォルダに次の文字や連続した区切りは使えません: * ? \" < > |"},
    {3320, "%s is a name the compiler defines itself.", "%s はコンパイラが定義する名前です。"},
    {3321, "&Add", "追加(&A)"},
    {3325, "&Replace", "置換(&R)"},
    {3033, "Choose an include folder", "インクルードフォルダの選択"},
    {3730, "include folders", "インクルードフォルダ"},
    {3731, "macros", "マクロ"},
    {3694, "analysis include folders", "解析インクルードフォルダ"},
    {3695, "analysis macros", "解析マクロ"},
    // The compiler bar.
    {3669, "View:", "ビュー:"},
    {3671, "Call graph", "コールグラフ"},
    {3672, "Call tree", "コールツリー"},
    {3827, "Messages:", "メッセージ:"},
    {3762, "Japanese", "日本語"},
    {3763, "English", "英語"},
    {3925, "Register passing:", "レジスタ渡し:"},
    // The analysis-option dialog.
    {3700, "analysis options", "解析オプション"},
    {3701, "Enter a whole number from 0 to %s.", "0 から %s までの整数を入力してください。"},
    // The summary window: its caption, the option names and the values.
    {3697, "Compile Options Summary", "コンパイルオプション一覧"},
    {3696, "compile options summary", "コンパイルオプション一覧"},
    {3479, "ON", "ON"},
    {3466, "OFF", "OFF"},
    {3467, "(none)", "(なし)"},
    {3540, "Message language", "メッセージ言語"},
    {3401, "Output", "出力"},
    {3399, "Optimization level", "最適化レベル"},
    {3403, "Warning level", "警告レベル"},
    {3398, "Memory model", "メモリモデル"},
    {3394, "Constants in RAM", "定数を RAM に配置"},
    {3862, "Chip series", "チップシリーズ"},
    {3395, "CPU type", "CPU タイプ"},
    {3926, "Register passing", "レジスタ渡し"},
    {3396, "Debug information", "デバッグ情報"},
    {3397, "Default option file", "デフォルトオプションファイル"},
    {3402, "Stack information", "スタック情報"},
    {3400, "Other options", "その他のオプション"},
    {3542, "English", "英語"},
    {3541, "Japanese", "日本語"},
    {3442, "Assembly source (-S)", "アセンブリソース (-S)"},
    {3470, "Preprocessed source (-P)", "プリプロセス済みソース (-P)"},
    {3538, "0", "0"},
    {3457, "1", "1"},
    {3458, "2", "2"},
    {3459, "3", "3"},
    {3460, "4", "4"},
    {3461, "5", "5"},
    {3462, "6", "6"},
    {3463, "7", "7"},
    {3464, "8", "8"},
    {3472, "Size", "サイズ"},
    {3474, "Speed", "速度"},
    {3473, "Small", "スモール"},
    {3465, "Medium", "ミディアム"},
    {3441, "Compact", "コンパクト"},
    {3456, "Large", "ラージ"},
    {3923, "Off", "しない"},
    {3924, "On (-rp)", "する (-rp)"},
    {3431, "Comments kept", "コメントを残す"},
    {3432, "Include folders", "インクルードフォルダ"},
    {3433, "Macros", "マクロ"},
    {3713, "C++ comments (-B)", "C++ コメント (-B)"},
    {3388, "Plain char", "char の符号"},
    {3389, "Plain bit field", "ビットフィールドの符号"},
    {3391, "Language level", "言語レベル"},
    {3390, "Intrinsic library functions", "組み込みライブラリ関数"},
    {3393, "Volatile I/O", "volatile I/O"},
    {3392, "VANTOS", "VANTOS"},
    {3471, "Signed", "符号付き"},
    {3478, "Unsigned", "符号なし"},
    {3454, "ANSI", "ANSI"},
    {3455, "Extended", "拡張"},
    {3407, "Code addresses", "コードアドレス"},
    {3409, "Data addresses", "データアドレス"},
    {3416, "Static data alignment", "静的データの境界"},
    {3413, "Argument passing", "引数の渡し方"},
    {3408, "Floating point", "浮動小数点"},
    {3410, "Extra optimization", "拡張最適化"},
    {3405, "Alias analysis", "エイリアス解析"},
    {3412, "Scheduling", "スケジューリング"},
    {3417, "Loop unrolling", "ループ展開"},
    {3411, "Inline standard functions", "標準関数のインライン展開"},
    {3414, "Inline functions", "インライン展開する関数"},
    {3406, "Inline all functions", "すべての関数のインライン展開"},
    {3415, "Inline by line count", "行数によるインライン展開"},
    {3404, "Parameter area", "パラメータ領域"},
    {3435, "Short", "ショート"},
    {3437, "Long", "ロング"},
    {3434, "1 byte", "1 バイト"},
    {3438, "4 bytes", "4 バイト"},
    {3828, "8 bytes", "8 バイト"},
    {3477, "Stack (SARG)", "スタック (SARG)"},
    {3449, "Registers (DARG)", "レジスタ (DARG)"},
    {3447, "Software", "ソフトウェア"},
    {3450, "Hardware", "ハードウェア"},
    {3428, "C source in the listing", "リストに C ソース"},
    {3429, "Assembly listing", "アセンブルリスト"},
    {3436, "Section %s", "セクション %s"},
    {3418, "Section CODE", "セクション CODE"},
    {3425, "Section INIT", "セクション INIT"},
    {3426, "Section DCONST", "セクション DCONST"},
    {3419, "Section CONST", "セクション CONST"},
    {3420, "Section CINIT", "セクション CINIT"},
    {3430, "Section DATA", "セクション DATA"},
    {3422, "Section DIRINIT", "セクション DIRINIT"},
    {3421, "Section DIRCONST", "セクション DIRCONST"},
    {3424, "Section DIRDATA", "セクション DIRDATA"},
    {3427, "Section IO", "セクション IO"},
};

// Each row ties a command to its texts: the command id, the id of its sentence and the id of its
// menu text, which is the same id plus M. For the compile command these are kCompile, kCompile and
// kCompile + M, and F7 is its key; the other four rows have no key. The texts stand in
// kOptionStrings above, so a new row needs its two strings there. kMenuCompile has a string but no
// row here, and it has no second string under its id plus M either.
constexpr ui::CommandInfo kOptionCommands[] = {
    {id::kCompile, id::kCompile, id::kCompile + M, "F7", nullptr, 0, false},
    {id::kStopCompile, id::kStopCompile, id::kStopCompile + M, nullptr, nullptr, 0, false},
    {id::kCompileOptions, id::kCompileOptions, id::kCompileOptions + M, nullptr, nullptr, 0, false},
    {id::kAnalysisOptions, id::kAnalysisOptions, id::kAnalysisOptions + M, nullptr, nullptr, 0, false},
    {id::kToolEnvironment, id::kToolEnvironment, id::kToolEnvironment + M, nullptr, nullptr, 0, false},
};

}  // namespace

// Hands both tables to the ui registry. A text can be looked up by its id only once it is
// registered, so this has to run before the first box, menu or dialog that uses one of them. Both
// tables are constants with static storage, so they stay valid for the whole run even if the
// registry keeps no more than references to them.
void register_option_texts() {
  // The Japanese texts go in as CP932 bytes. Some characters there have a second byte equal to an
  // ASCII sign: the first katakana of the word for source is 83 5C, and 5C alone is a backslash.
  // Code that cuts or searches these texts must therefore step by characters and not by bytes.
  ui::register_strings(kOptionStrings);
  // The rows carry only ids for their texts, so they depend on the strings registered above; keep
  // both tables in step when a command is added or taken out.
  ui::register_commands(kOptionCommands);
}

}  // namespace cinspect
