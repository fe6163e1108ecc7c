#include "analyzer/cinspect/reports/column_texts.h"

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

constexpr ui::StringEntry kColumnStrings[] = {
    {3008, "-------------------------------------------------------------------------------\n",
     "-------------------------------------------------------------------------------\n"},
    {3009, "No.", "番号"},
    {3010, "Name", "名前"},
    {3012, "Name", "名前"},
    {3013, "Size", "サイズ"},
    {3014, "Kind", "種類"},
    {3016, "Kind", "種類"},
    {3018, "Type", "型"},
    {3026, "Value", "値"},
    {3027, "Line[File]", "行[ファイル]"},
    {3028, "", ""},
    {3029, "Line[File]", "行[ファイル]"},
    {3031, "Line", "行"},
    // The message frame's lines around a run of the checker, which the
    // argument reports and the inline candidates' judgement both make.
    {3069, "Running the checker: ", "チェッカを実行しています: "},
    {3070, "The checker has ended.\n", "チェッカが終了しました。\n"},
    {3071, "The checker could not be started.\n", "チェッカを起動できませんでした。\n"},
};

}  // namespace

void register_column_texts() { ui::register_strings(kColumnStrings); }

}  // namespace cinspect
