/*
 * Looks texts up by id in two constant tables, one of plain texts and one of command texts, where
 * a row holds a Japanese and an English reading. The functions without a language argument ask the
 * host for its language at each call and pass on to those that take one. A command's row joins
 * prompt and tool tip with a line break, and the prompt and tip functions each cut out their own
 * half. An id without a row gives an empty string.
 */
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

// The commands of the bars, the recent-project menu and the project
// tree: "prompt\ntool tip", as the resources of the menus hold them.
inline constexpr ShellText kCommandTexts[] = {
    {36608, "日付に関係なく全ｿｰｽﾌｧｲﾙをｺﾝﾊﾟｲﾙ・ﾘﾝｸ\nﾋﾞﾙﾄﾞ",
     "Compile and link every source file whatever its date\nBuild"},
    {36609, "指定ﾌｧｲﾙをｺﾝﾊﾟｲﾙまたはｱｾﾝﾌﾞﾙ\nｺﾝﾊﾟｲﾙ", "Compile or assemble the file\nCompile"},
    {36610, "日付をﾁｪｯｸして古いﾌｧｲﾙのｺﾝﾊﾟｲﾙ・ﾘﾝｸ\nﾒｲｸ",
     "Check the dates and compile and link the files out of date\nMake"},
    {36611, "ﾒｲｸ・ﾋﾞﾙﾄﾞを中断\n中止", "Abort the make or build\nAbort"},
    {36613, "ﾌｫﾙﾀﾞ内でﾌｧｲﾙ単位のﾂｰﾙｵﾌﾟｼｮﾝの設定を解除し，共通に設定",
     "Clear the tool options of the single files in the folder and use the common settings"},
    {36651, "ｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄの設定\nｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄ", "Set the active project\nActive project"},
    {36652, "ｱｸﾃｨﾌﾞ構成の設定\nｱｸﾃｨﾌﾞ構成", "Set the active configuration\nActive configuration"},
    {37007, "ﾋﾞﾙﾄﾞのｶｽﾀﾏｲｽﾞ機能の設定", "Set up the customised build"},
    {8549, "指定のﾌﾟﾛｼﾞｪｸﾄを開く", "Open the project"},
};

// Ids 8550 to 8556 have no rows of their own, so a new text for the recent projects belongs in the
// row of 8549.
std::string command_text(uint32_t id, bool japanese) {
  // The recent projects share the first one's text.
  if (id > 8549 && id <= 8556) id = 8549;
  for (const ShellText& t : kCommandTexts)
    if (t.id == id) return japanese ? t.japanese : t.english;
  return {};
}

// A host language other than Japanese reads the English column.
bool japanese_host() { return ManGetHost().language_id() == kManLanguageJapanese; }

}  // namespace

std::string ManCommandPrompt(uint32_t id, bool japanese) {
  const std::string text = command_text(id, japanese);
  // Without a line break find gives npos and substr takes the whole text, so a row with a prompt
  // alone, such as 37007, comes back entire.
  return text.substr(0, text.find('\n'));
}

std::string ManCommandTip(uint32_t id, bool japanese) {
  const std::string text = command_text(id, japanese);
  const size_t end = text.find('\n');
  // npos has to be caught first, as npos + 1 wraps to 0 and would return the prompt as the tip.
  return end == std::string::npos ? std::string() : text.substr(end + 1);
}

std::string ManCommandPrompt(uint32_t id) { return ManCommandPrompt(id, japanese_host()); }
std::string ManCommandTip(uint32_t id) { return ManCommandTip(id, japanese_host()); }

// A row such as "Proj%d" comes back with its placeholder in place; filling it in is left to the
// caller.
std::string ManBarText(uint32_t id, bool japanese) {
  for (const ShellText& t : kTexts)
    if (t.id == id) return japanese ? t.japanese : t.english;
  return {};
}

std::string ManBarText(uint32_t id) { return ManBarText(id, japanese_host()); }
