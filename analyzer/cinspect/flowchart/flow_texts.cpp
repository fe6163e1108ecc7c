// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/flowchart/flow_texts.h"

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;

// Each entry holds an id, the English text and the Japanese text. The %s and %d places must agree
// in number, type and order between the two languages, because the same argument has to fit
// whichever text is chosen. Texts such as 3716 end in a blank so that a value can follow directly.
constexpr StringEntry kFlowStrings[] = {
    {3037, "Flow Chart", "フローチャート"},
    {3716, "Source: ", "ソース: "},
    {3082, "%s has no body in the analysed sources: it has no flow chart.",
     "%s は解析したソースに本体がないため、フローチャートはありません。"},
    {3083, "The flow data of %s cannot be read.", "%s のフローデータを読み込めません。"},
    {3084, "The source %s cannot be opened: its statements are left out.",
     "ソース %s を開けないため、その文を省きました。"},
    {3085, "Enter the text to find.", "検索する文字列を入力してください。"},
    {3086, "%d places were found.", "%d 箇所見つかりました。"},
    // The stack runs.
    // The call graph says it too (graph_texts.cpp), when the project has no
    // stack settings: one text for both.
    {3152, "The stack sizes could not be found. Check the project's stack settings.",
     "スタックサイズを求められませんでした。プロジェクトのスタック設定を確認してください。"},
    {3154, "The stack tool reported errors: no stack size is shown.",
     "スタックツールがエラーを報告したため、スタックサイズは表示しません。"},
    {3155, "Stack tool: ", "スタックツール: "},
    {3156, "The stack tool has ended", "スタックツールが終了しました"},
    {3157, "The stack tool could not be started.", "スタックツールを起動できませんでした。"},
};

// The English text, with its & and dots, is what identifies an entry, so a changed caption needs
// the same change here. The access key may differ by language: Second Class has S in English and E
// in Japanese.
constexpr ui::Translation kFlowTranslations[] = {
    {"Find in the Flow Chart", "フローチャートの検索"},
    {"&Symbol", "シンボル(&S)"},
    {"Match &case", "大文字と小文字を区別(&C)"},
    {"Show &Small Entries", "小さな項目を表示(&S)"},
    {"Show &Second Class", "第 2 クラスを表示(&E)"},
    {"Show &First Class", "第 1 クラスを表示(&F)"},
    {"&Find...", "検索(&F)..."},
    {"&Next Place", "次の箇所(&N)"},
    {"&Previous Place", "前の箇所(&P)"},
};

}  // namespace

void register_flow_texts() {
  ui::register_strings(kFlowStrings);
  ui::register_translations(kFlowTranslations);
}

}  // namespace cinspect
