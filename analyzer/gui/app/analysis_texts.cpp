// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/gui/app/analysis_texts.h"

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;

// Each entry is an id, the English text and the Japanese text. Both texts must keep the same
// placeholders, since one set of arguments has to fit either language. Entries are grouped by
// subject, not sorted by id.
constexpr StringEntry kAnalysisStrings[] = {
    // The databases.
    {3067, "%s is not an analysis database that can be read; it is left out.",
     "%s は読み込める解析データベースではないため、除外しました。"},
    {3094, "No analysis database was found in %s.", "%s に解析データベースが見つかりません。"},
    {3715, "These databases were made from C++ sources and cannot be read. Delete them?",
     "次のデータベースは C++ ソースから作られたため読み込めません。削除しますか?"},
    {3751, "There is no analysis result. Analyse the project first.",
     "解析結果がありません。先にプロジェクトを解析してください。"},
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

}  // namespace

// The table has static storage, so its entries stay valid for the whole run. An entry added to the
// array is registered with no change here.
void register_analysis_texts() { ui::register_strings(kAnalysisStrings); }

}  // namespace cinspect
