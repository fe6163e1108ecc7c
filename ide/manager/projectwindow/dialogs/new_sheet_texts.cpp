/*
 * Looks up the sheet's type names, target file filter and caption by id, in Japanese or English as
 * the host's language asks.
 */
#include "ide/manager/projectwindow/dialogs/new_sheet_texts.h"

#include <iterator>

#include "ide/manager/util/host.h"

namespace {

struct Row {
  uint32_t id;
  const char* japanese;
  const char* english;
};

// Every row needs both texts, since a null pointer cannot become a std::string. Filters alternate
// description and pattern, split by '|' and closed by "||".
inline constexpr Row kTexts[] = {
    {kManStrTypeAbsolute, "絶対形式(ABS)", "Absolute (ABS)"},
    {kManStrTypeLibrary, "ﾗｲﾌﾞﾗﾘ(LIB)", "Library (LIB)"},
    {kManStrTypeVantos, "VANTOS(ABS)", "VANTOS (ABS)"},
    {kManStrTypeRelocatable, "相対形式(REL)", "Relocatable (REL)"},
    {kManStrTargetFilter, "ﾀｰｹﾞｯﾄﾌｧｲﾙ(*.abs;*.rel;*.lib)|*.abs;*.rel;*.lib|すべて(*.*)|*.*||",
     "Target files (*.abs;*.rel;*.lib)|*.abs;*.rel;*.lib|All (*.*)|*.*||"},
    {kManStrBlankWorkspace, "ﾌﾞﾗﾝｸﾜｰｸｽﾍﾟｰｽ", "Blank workspace"},
    {kManStrNewCaption, "新規作成", "New"},
};

}  // namespace

// The language is read on each call; an unknown id gives an empty string.
std::string ManNewSheetText(uint32_t id) {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  for (const Row& r : kTexts)
    if (r.id == id) return japanese ? r.japanese : r.english;
  return {};
}
