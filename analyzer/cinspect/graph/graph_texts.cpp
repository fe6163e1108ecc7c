// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/graph/graph_texts.h"

#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Distance from a command's id to the id of its menu text, so one id constant leads to both the
// prompt and the menu entry.
constexpr int M = ids::kMenuTextBase;

// Each entry holds an id, the English text and the Japanese text. Both languages need the same
// placeholders, since with_insert and with_two fill the first %s or %1 they find. For 3062 the
// first %s takes the first name in either language, so the Japanese sentence has to keep that
// order.
constexpr ui::StringEntry kGraphStrings[] = {
    {ids::kCallGraphView, "Show the call graph of the analysed program\nCall Graph",
     "解析したプログラムのコールグラフを表示します\nコールグラフ"},
    {ids::kCallGraphView + M, "Call &Graph", "コールグラフ(&G)"},
    {3062, "%s and %s do not call each other.", "%s と %s は呼び出し関係にありません。"},
    {3063, "%s is not defined in the analysed sources.", "%s は解析したソースで定義されていません。"},
    {3065, "Enter the name of the function to find.", "検索する関数名を入力してください。"},
    {3066, "No function %s was found.", "関数 %s は見つかりませんでした。"},
    // The flow chart says it too (flow_texts.cpp), when the stack tool
    // fails: one text for both.
    {3152, "The stack sizes could not be found. Check the project's stack settings.",
     "スタックサイズを求められませんでした。プロジェクトのスタック設定を確認してください。"},
    {3178, "Bitmap Files (*.bmp)|*.bmp||", "ビットマップ ファイル (*.bmp)|*.bmp||"},
    {3179, "Export the Call Graph", "コールグラフのエクスポート"},
    {3180, "The bitmap file could not be written.", "ビットマップ ファイルを書き込めませんでした。"},
    {3679, "The %1 is larger than a window can show; it is drawn up to that size.",
     "%1 がウィンドウで表示できる大きさを超えたため、その大きさまで表示します。"},
    {3753, "The sources of these files changed since their analysis. Analyse them again first?",
     "次のファイルのソースは解析後に変更されています。先に再解析しますか?"},
    {3754, "The sources of %s and its callees changed since their analysis. Analyse them again first?",
     "%s とその呼び出し先のソースは解析後に変更されています。先に再解析しますか?"},
    {3755, "The source of %s changed since its analysis. Analyse it again first?",
     "%s のソースは解析後に変更されています。先に再解析しますか?"},
};

// The prompt's id is the command's own id; the menu text's id is that plus M, matching the first
// two entries of kGraphStrings.
constexpr ui::CommandInfo kGraphCommands[] = {
    {ids::kCallGraphView, ids::kCallGraphView, ids::kCallGraphView + M, nullptr, nullptr, 0, false},
};

// Keyed by the English caption, ampersand included, so the keys have to equal the literals in
// find_up_caption and find_down_caption character for character.
constexpr ui::Translation kGraphTranslations[] = {
    {"&Prev", "前へ(&U)"},
    {"N&ext", "次へ(&D)"},
};

}  // namespace

void register_graph_texts() {
  ui::register_strings(kGraphStrings);
  ui::register_commands(kGraphCommands);
  ui::register_translations(kGraphTranslations);
}

std::string find_up_caption() { return std::string(ui::translated("&Prev")); }
std::string find_down_caption() { return std::string(ui::translated("N&ext")); }

}  // namespace cinspect
