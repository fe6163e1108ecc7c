#include "ide/editor/control/control_strings.h"

#include <algorithm>
#include <iterator>

#include "ide/editor/text/strings.h"

namespace uxo {
namespace {

// Sorted by id. This file is compiled to Shift JIS.
inline constexpr ui::StringEntry kTexts[] = {
    {kStrUserTypeName, "UxoEd3 Control", "UxoEd3 Control"},
    {kStrPageTypeName, "UxoEd3 Property Page", "UxoEd3 Property Page"},
    {kStrPageCaption, "General", "General"},
    {1419, "The C keyword file cannot be opened.", "Cｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1420, "The ASM keyword file cannot be opened.", "ASMｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1421, "The extended keyword file cannot be opened.", "拡張ｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {1422, "The C++ keyword file cannot be opened.", "C++ｷｰﾜｰﾄﾞﾌｧｲﾙがｵｰﾌﾟﾝできません。"},
    {kStrHelpFile, "UxoEdJ.hlp", "UxoEdJ.hlp"},
    {kStrHelpKeyword, "UxoEd Editor/Printing", "UxoEd エディタ/印刷"},
    {kStrWindowTooSmall, "The window is too small for the font.", "ﾌｫﾝﾄに対してｳｨﾝﾄﾞｳが小さすぎます。"},
};

}  // namespace

std::string_view ControlText(int id, ui::Language language) {
  const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                   [](const ui::StringEntry& e, int v) { return e.id < v; });
  if (it != std::end(kTexts) && it->id == id) return language == ui::Language::kJapanese ? it->ja : it->en;
  return LoadString(id, language);
}

}  // namespace uxo
