#include "ide/common/editor/qt/find_files_texts.h"

namespace cmn::qt {

namespace {
// This file is compiled to Shift JIS.
constexpr FindFilesText kTexts[] = {
    {0, "ﾌｧｲﾙ検索"},
    {4458, "検索する文字列(&N)："},
    {4451, "検索対象ﾌｧｲﾙ(&L)："},
    {4461, "検索対象ﾃﾞｨﾚｸﾄﾘ(&O)："},
    {4452, "単語単位で探す(&W)"},
    {4453, "大文字と小文字を区別する(&C)"},
    {1, "検索(&F)"},
    {4515, "中断(&A)"},
    {2, "ｷｬﾝｾﾙ"},
};
}  // namespace

const std::span<const FindFilesText> kFindFilesJapanese(kTexts);

}  // namespace cmn::qt
