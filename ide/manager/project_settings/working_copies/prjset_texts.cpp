// The working copies' own texts.
#include "ide/manager/project_settings/working_copies/prjset_internal.h"

#include "ide/manager/util/host.h"

// Supplies the fixed wordings of the combo and of the MCU-change report, and the string helpers
// the working copies share. Each text function hands an English and a Japanese wording to
// ManInLanguage, so callers never choose a language themselves.
const char* ManPrjSetAllConfigsText() { return ManInLanguage("All configurations", "すべての構成"); }
const char* ManPrjSetSeveralConfigsText() { return ManInLanguage("Several configurations...", "複数の構成..."); }
const char* ManPrjSetReportLinkerHead() {
  return ManInLanguage("\n    [Linker options initialised]\n", "\n    [初期化されるﾘﾝｶｵﾌﾟｼｮﾝ]\n");
}
const char* ManPrjSetReportLinkerAreas() {
  return ManInLanguage(
      "        ROM/RAM areas : set to the internal ROM/RAM areas\n"
      "        Sections : all cleared\n"
      "        Automatic placement : mode 2\n"
      "        Placement check : warn\n",
      "        ROM/RAM領域 : 内蔵ROM/RAM領域に設定\n"
      "        ｾｸｼｮﾝ : すべてｸﾘｱ\n"
      "        自動配置 : ﾓｰﾄﾞ2\n"
      "        配置ﾁｪｯｸ : 警告する\n");
}
const char* ManPrjSetReportNone() { return ManInLanguage("        None\n", "        なし\n"); }
const char* ManPrjSetReportDebugHead() { return ManInLanguage("\n    [Debug]\n", "\n    [ﾃﾞﾊﾞｯｸﾞ]\n"); }
const char* ManPrjSetReportMemoryMap() {
  return ManInLanguage("        Memory map : set to the internal ROM/RAM areas\n",
                       "        ﾒﾓﾘﾏｯﾌﾟ : 内蔵ROM/RAM領域に設定\n");
}

namespace {
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool ManPrjSetLessNoCase(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so a byte from 0x80 up sorts after every ASCII letter even where char
    // is signed.
    const unsigned char x = static_cast<unsigned char>(fold(a[i])), y = static_cast<unsigned char>(fold(b[i]));
    if (x != y) return x < y;
  }
  // With one name a prefix of the other the shorter comes first: "debug" before "Debug2". Equal
  // names give false both ways, as a sort's ordering must.
  return a.size() < b.size();
}

std::string ManPrjSetStoredFolder(std::string_view folder) {
  // Only one prefix goes: ".\.\out" becomes ".\out", while "..\out" and a lone "." stay.
  if (folder.size() >= 2 && folder[0] == '.' && (folder[1] == '\\' || folder[1] == '/')) folder.remove_prefix(2);
  return std::string(folder);
}
