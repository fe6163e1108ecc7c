// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/reports/list_report_texts.h"

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/reports/column_texts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;
// Offset between a command's own text and its menu words, so one number gives two text ids: 33613
// finds the sentence with the short name, and 33613 + M finds "&Make Candidate". A new id has to
// keep clear of both ranges, or two texts would share an id.
constexpr int M = ids::kMenuTextBase;

// An entry is an id, the English and the Japanese. The text under a plain command id is a sentence
// and a short name split by a line feed, and both languages need that line feed. Menu words mark
// their key with &, which the Japanese puts in brackets near the end, as in (&F). File filters are
// pairs of label and pattern split by | and closed by ||. Texts with a %s, such as 3647 and 3056,
// need the one placeholder in both languages, since a name is put in there.
constexpr StringEntry kListReportStrings[] = {
    {33449, "List every function of the analysed program\nFunction List", "解析したプログラムの関数を一覧表示します\n関数一覧"},
    {33449 + M, "&Function List", "関数一覧(&F)"},
    {33481, "List the functions that could be expanded inline\nInline Candidates", "インライン展開できる関数を一覧表示します\nインライン候補"},
    {33481 + M, "&Inline Candidates", "インライン候補(&I)"},
    {33482, "List the global variables that could be const\nConst Candidates", "const にできるグローバル変数を表示します\nconst 候補"},
    {33482 + M, "&Const Candidates", "const 候補(&C)"},
    {33612, "List the functions that could be static\nStatic Candidates", "static にできる関数を表示します\nstatic 候補"},
    {33612 + M, "&Static Candidates", "static 候補(&S)"},
    // The function list's commands.
    {33568, "Show the callers of the function in the call graph\nCallers", "関数の呼び出し元をコールグラフに表示します\n呼び出し元"},
    {33568 + M, "Show the C&allers", "呼び出し元の表示(&A)"},
    {33569, "Show the callees of the function in the call graph\nCallees", "関数の呼び出し先をコールグラフに表示します\n呼び出し先"},
    {33569 + M, "Show the &Callees", "呼び出し先の表示(&C)"},
    {33570, "List every function\nAll Functions", "すべての関数を表示します\nすべての関数"},
    {33570 + M, "&All Functions", "すべての関数(&A)"},
    {33571, "List only the functions no function calls\nUncalled Functions", "どこからも呼ばれない関数だけを表示します\n呼び出されない関数"},
    {33571 + M, "&Uncalled Functions Only", "呼び出されない関数のみ(&U)"},
    {33446, "Show the flow chart of the function\nFlow Chart", "関数のフローチャートを表示します\nフローチャート"},
    {33446 + M, "&Flow Chart", "フローチャート(&F)"},
    {33574, "Open the source at the function's definition\nOpen Source", "関数の定義の位置でソースを開きます\nソースを開く"},
    {33574 + M, "&Open Source", "ソースを開く(&O)"},
    {33611, "Write the list as a CSV file\nExport as CSV", "一覧を CSV ファイルに出力します\nCSV 出力"},
    {33611 + M, "&Export as CSV...", "CSV 出力(&E)..."},
    // The inline candidates' commands.
    {33613, "Make the chosen functions candidates\nMake Candidate", "選んだ関数を候補にします\n候補にする"},
    {33613 + M, "&Make Candidate", "候補にする(&M)"},
    {33614, "Take the chosen functions off the candidates\nNot a Candidate", "選んだ関数を候補から外します\n候補から外す"},
    {33614 + M, "&Not a Candidate", "候補から外す(&N)"},
    {33615, "Write the candidates as a compiler option file\nWrite Option File", "候補をコンパイラのオプションファイルに出力します\nオプションファイルの出力"},
    {33615 + M, "Write &Option File...", "オプションファイルの出力(&O)..."},
    {33616, "Write the candidates as a header of pragmas\nWrite Header", "候補を pragma のヘッダに出力します\nヘッダの出力"},
    {33616 + M, "Write &Header...", "ヘッダの出力(&H)..."},
    {33617, "Open the option file last written\nEdit Option File", "最後に出力したオプションファイルを開きます\nオプションファイルの編集"},
    {33617 + M, "&Edit Option File", "オプションファイルの編集(&E)"},
    {33618, "Open the header last written\nEdit Header", "最後に出力したヘッダを開きます\nヘッダの編集"},
    {33618 + M, "Edit Hea&der", "ヘッダの編集(&D)"},
    {33619, "Write the list as a CSV file\nExport as CSV", "一覧を CSV ファイルに出力します\nCSV 出力"},
    {33619 + M, "Export as &CSV...", "CSV 出力(&C)..."},
    {33620, "Choose the columns the list shows\nColumns", "一覧に表示する列を選びます\n列の表示"},
    {33620 + M, "Co&lumns...", "列の表示(&L)..."},
    // The function list.
    {3021, "Function", "関数名"},
    {3199, "Source", "ソース"},
    {3573, "Callees", "呼び出し先数"},
    {3574, "Depth", "呼び出しの深さ"},
    {3871, "Callers", "呼び出し元数"},
    {3872, "Reached", "到達関数数"},
    {3873, "Complexity", "複雑度"},
    {3036, "Function List", "関数一覧"},
    {3575, "The analysis database defines no function.", "解析データベースに定義された関数がありません。"},
    {3876, "CSV files (*.csv)|*.csv|All files (*)|*||", "CSV ファイル (*.csv)|*.csv|すべてのファイル (*)|*||"},
    {3877, "Export as CSV", "CSV 出力"},
    {3878, "Uncalled", "未呼び出し"},
    // The global table.
    {3858, "Some global variables are defined more than once.", "複数回定義されたグローバル変数があります。"},
    // The inline candidates.
    {3050, "Inline Candidates", "インライン候補"},
    {3880, "Candidate", "候補"},
    {3885, "Info", "情報"},
    {3884, "Static", "static"},
    {3076, "File", "ファイル名"},
    {3881, "Folder", "フォルダ"},
    {3882, "Called", "呼び出し回数"},
    {3919, "Size", "サイズ"},
    {3920, "Calls per size", "呼び出し/サイズ"},
    {3886, "Option files (*.opt)|*.opt|All files (*)|*||", "オプションファイル (*.opt)|*.opt|すべてのファイル (*)|*||"},
    {3887, "Headers (*.h)|*.h|All files (*)|*||", "ヘッダ (*.h)|*.h|すべてのファイル (*)|*||"},
    {3927, "Write the Inline Option File", "インラインオプションファイルの出力"},
    {3928, "Write the Inline Header", "インラインヘッダの出力"},
    {3914, "The file is open in the editor; close it first.", "ファイルはエディタで開かれています。先に閉じてください。"},
    {3647, "%s exists. Replace it?", "%s は既に存在します。置き換えますか?"},
    // The const and static candidates.
    {3051, "Const Candidates", "const 候補"},
    {3161, "No global variable could be made const.", "const にできるグローバル変数はありません。"},
    {3875, "Static Candidates", "static 候補"},
    {3200, "Type", "型"},
    {3168, "Definition", "定義"},
    {3879, "No function could be made static.", "static にできる関数はありません。"},
    // The option file choice.
    {3900, "Write the Direct Option File", "ダイレクトオプションファイルの出力"},
    {3899, "Choose a Direct Option File", "ダイレクトオプションファイルの選択"},
    {3897, "Reserve File", "予約ファイル"},
    {3922, "A file name cannot hold / * ? \" < > | \\ or :.", "ファイル名に / * ? \" < > | \\ : は使えません。"},
    {3056, "The folder %s could not be made.", "フォルダ %s を作成できませんでした。"},
};

// A row gives the command id, the id of its sentence and short name, and the id of its menu words.
// For 33574 these are 33574, 33574 and 33574 + M, and the string table above holds both texts, so
// a new row here needs two new strings there. The last field is true for 33570 and 33571 alone,
// the pair that switches the function list between all functions and the uncalled ones.
constexpr ui::CommandInfo kListReportCommands[] = {
    {33449, 33449, 33449 + M, nullptr, nullptr, 0, false},
    {33481, 33481, 33481 + M, nullptr, nullptr, 0, false},
    {33482, 33482, 33482 + M, nullptr, nullptr, 0, false},
    {33612, 33612, 33612 + M, nullptr, nullptr, 0, false},
    {33568, 33568, 33568 + M, nullptr, nullptr, 0, false},
    {33569, 33569, 33569 + M, nullptr, nullptr, 0, false},
    {33570, 33570, 33570 + M, nullptr, nullptr, 0, true},
    {33571, 33571, 33571 + M, nullptr, nullptr, 0, true},
    {33446, 33446, 33446 + M, nullptr, nullptr, 0, false},
    {33574, 33574, 33574 + M, nullptr, nullptr, 0, false},
    {33611, 33611, 33611 + M, nullptr, nullptr, 0, false},
    {33613, 33613, 33613 + M, nullptr, nullptr, 0, false},
    {33614, 33614, 33614 + M, nullptr, nullptr, 0, false},
    {33615, 33615, 33615 + M, nullptr, nullptr, 0, false},
    {33616, 33616, 33616 + M, nullptr, nullptr, 0, false},
    {33617, 33617, 33617 + M, nullptr, nullptr, 0, false},
    {33618, 33618, 33618 + M, nullptr, nullptr, 0, false},
    {33619, 33619, 33619 + M, nullptr, nullptr, 0, false},
    {33620, 33620, 33620 + M, nullptr, nullptr, 0, false},
};

// The words of the windows' menus and dialogs.
constexpr ui::Translation kListReportTranslations[] = {
    {"Open Source", "ソースを開く"},
    {"Export as CSV...", "CSV 出力..."},
    {"Edit Option File", "オプションファイルの編集"},
    {"Edit Header", "ヘッダの編集"},
    {"Columns...", "列の表示..."},
    {"Columns", "列の表示"},
    {"&Shown columns:", "表示する列(&S):"},
    {"Hi&dden columns:", "表示しない列(&D):"},
    {"<< S&how", "<< 表示(&H)"},
    {"H&ide >>", "非表示(&I) >>"},
    {"&Reset", "元に戻す(&R)"},
    {"Candidate Conditions", "候補の条件"},
    {"These variables are no candidates:", "次の変数は候補にしません:"},
    {"&Structures and unions", "構造体と共用体(&S)"},
    {"__&far and __near variables", "__far と __near の変数(&F)"},
    {"&Const variables", "const 変数(&C)"},
    {"&Pointers", "ポインタ(&P)"},
    {"&Arrays", "配列(&A)"},
    {"Variables with an &initial value", "初期値のある変数(&I)"},
    {"C&lear", "クリア(&L)"},
};

}  // namespace

// Hands over the column texts, then the strings, the translations and the commands, so the strings
// are in place by the time the commands that name them by id are registered. The tables are
// constants with static storage, so their entries stay valid for the whole run, whatever the
// registries keep of them.
void register_list_report_texts() {
  register_column_texts();
  // Found by number: the views ask for a CSV path with 3877 as the title and 3876 as the filter,
  // and the direct placement uses 3886 for its option file. A number changed here has to be
  // changed there too.
  ui::register_strings(kListReportStrings);
  // Found by the English words themselves, so a key has to match the calling text to the
  // character, with its & and dots: "Columns..." and "Columns" are two separate entries.
  ui::register_translations(kListReportTranslations);
  ui::register_commands(kListReportCommands);
}

}  // namespace cinspect
