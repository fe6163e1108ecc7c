#include "ide/manager/shell/bars/bar_texts.h"

#include "ide/manager/util/host.h"

namespace {

struct ShellText {
  uint32_t id;
  const char* japanese;
  const char* english;
};

// Names the system keeps (file and profile names, font faces) read the
// same in both languages.
inline constexpr ShellText kTexts[] = {
    {kManStrCpuInfoFile, "%s.csv", "%s.csv"},
    {kManStrSeriesDataFile, "uxman%s.dat", "uxman%s.dat"},
    {kManStrRecentEntry, "Proj%d", "Proj%d"},
    {kManStrRecentSection, "Manager\\Recent Proj List", "Manager\\Recent Proj List"},
    {kManStrBuildBarTitle, "ﾋﾞﾙﾄﾞ", "Build"},
    {kManStrOldIniLong, "Man%s.ini", "Man%s.ini"},
    {kManStrOldIniShort, "man%ss.ini", "man%ss.ini"},
    {kManStrProjectBarTitle, "ﾌﾟﾛｼﾞｪｸﾄ", "Project"},
    {kManStrFont4Face, "FixedSys", "FixedSys"},
    {kManStrFont4Size, "140", "140"},
    {kManStrFont3Face, "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック"},
    {kManStrFont3Size, "120", "120"},
    {kManStrFont2Face, "ＭＳ ゴシック", "ＭＳ ゴシック"},
    {kManStrFont2Size, "90", "90"},
    {kManStrFont1Face, "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック"},
    {kManStrFont1Size, "90", "90"},
};

}  // namespace

std::string ManBarText(uint32_t id, bool japanese) {
  for (const ShellText& t : kTexts)
    if (t.id == id) return japanese ? t.japanese : t.english;
  return {};
}

std::string ManBarText(uint32_t id) { return ManBarText(id, ManGetHost().language_id() == kManLanguageJapanese); }
