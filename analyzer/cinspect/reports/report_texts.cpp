// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/reports/report_texts.h"

#include "analyzer/cinspect/reports/column_texts.h"

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;

// Each entry is an id with its English and Japanese text. Ids 3142 to 3146 are repeated as
// constants in report_texts.h, and the summary asks for others by bare number, so a changed id
// must be changed there too. Entries with %s need the same number and order of conversions in both
// languages. The summary pads labels by bytes, which lines up because a kanji takes two bytes and
// two columns in CP932: the three kanji of 3103 are six bytes and get 24 dots.
constexpr StringEntry kReportStrings[] = {
    // Window titles.
    {3038, "Arguments", "引数"},
    {3040, "Summary", "概要"},
    {3041, "Cross Reference", "クロスリファレンス"},
    {3042, "Argument Check", "引数チェック"},
    // The checker's runs.
    {3068, "The argument check reported nothing.", "引数チェックの報告はありません。"},
    {3073, "Called function: %s [%s]", "呼び出される関数: %s [%s]"},
    {3075, "Calling function: %s [%s]", "呼び出す関数: %s [%s]"},
    // The cross-reference report.
    {3141, "The function is not defined in the analysed sources.", "関数は解析したソースで定義されていません。"},
    {3142, "Source Files\n", "ソースファイル\n"},
    {3143, "(predefined)", "(定義済み)"},
    {3144, "Macros\n", "マクロ\n"},
    {3145, "Tags and Typedefs\n ", "タグと typedef\n "},
    {3146, "Identifiers\n", "識別子\n"},
    {3147, "Some texts were too long for the report and were cut.", "長すぎるテキストを切り詰めました。"},
    {3148, "The analysis database %s is damaged: what does not fit is left out of the report.",
     "解析データベース %s は壊れています。収まらない部分はレポートから除きました。"},
    {3169, "Decl", "宣言"},
    {3170, "Set", "設定"},
    {3171, "Used", "参照"},
    {3172, "\n", "\n"},
    // The summary.
    {3098, "Name", "名前"},
    {3099, "Source file", "ソースファイル"},
    {3103, "Complexity", "複雑度"},
    {3104, "Statements", "文の数"},
    {3107, "Calls", "呼び出し先"},
    {3108, "Called by", "呼び出し元"},
    {3126, "Storage class", "記憶クラス"},
    {3127, "Storage class", "記憶クラス"},
    {3128, "if statements", "if 文"},
    {3129, "switch statements", "switch 文"},
    {3130, "while statements", "while 文"},
    {3131, "do statements", "do 文"},
    {3132, "for statements", "for 文"},
    {3133, "continue statements", "continue 文"},
    {3134, "break statements", "break 文"},
    {3135, "return statements", "return 文"},
    {3136, "goto statements", "goto 文"},
    {3137, "asm statements", "asm 文"},
    {3138, "Labels", "ラベル"},
    {3139, "case labels", "case ラベル"},
    {3140, "default labels", "default ラベル"},
    {3830, "(none)", "(なし)"},
    {3831, " (external)", " (外部)"},
    {3851, "Area", "領域"},
    {3852, "other", "その他"},
    {3853, "unknown", "不明"},
    {3857, "Total Size", "合計サイズ"},
};

}  // namespace

// Has to run before a report is built, since BuildSummaryText and TotalSizeText fetch their labels
// by id at the moment they are called.
void register_report_texts() {
  register_column_texts();
  // The table has static storage, so it stays valid for the whole run whether or not the registry
  // copies it. Id 3013, which TotalSizeText prints beside 3851, is not in it and must be
  // registered from another table.
  ui::register_strings(kReportStrings);
}

}  // namespace cinspect
