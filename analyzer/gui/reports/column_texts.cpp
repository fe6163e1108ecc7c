// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/gui/reports/column_texts.h"

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Each row holds an id, the English text and the Japanese text, in ascending id order. Some texts
// stand under two ids, as Name does under 3010 and 3012, so a change of wording has to be made in
// both rows.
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
};

}  // namespace

void register_column_texts() { ui::register_strings(kColumnStrings); }

}  // namespace cinspect
