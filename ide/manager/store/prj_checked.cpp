#include <cstdio>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/util/messages.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kManMsgBadProjectFormat = 8064;
// The module's file version.
// The manager's version as its module's version block carries it (both
// from ide/manager/CMakeLists.txt): the project files say which manager
// wrote them, whichever program that manager's code is in.
constexpr int kManModuleVersion[4] = {M513_MANAGER_VERSION};

bool split_number(std::string_view& line, int& number) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  number = ManProfileTextToInt(line.substr(0, blank));
  line.remove_prefix(blank + 1);
  return true;
}

bool split_word(std::string_view& line, std::string& word) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  word.assign(line.substr(0, blank));
  line.remove_prefix(blank + 1);
  return true;
}

int malformed() {
  ManMessageBox(kManMsgBadProjectFormat, {}, "MEMBER");
  return 0;
}

}  // namespace

void ManPrjReportFormat(const std::string& path, std::string_view section, std::string_view key) {
  std::string detail = path;
  detail.append(" [").append(section).append("]-[").append(key).append("]");
  ManMessageBox(kManMsgBadProjectFormat, {}, detail);
}

int ManPrjReadChecked(std::string_view section, const char* key, std::string& out, const std::string& path,
                      int report) {
  ManProfileGetString(section, key, kManNoSet, out, kManCheckedReadSize);
  if (!plat::equal_nocase(out, kManNoSet)) return 1;
  out.clear();
  if (report) ManPrjReportFormat(path, section, key);
  return 0;
}

std::string ManPrjSectionName(std::string_view word, const CManConfig* config, int suffix) {
  std::string name(word);
  if (suffix && config != nullptr) name.append("-").append(config->GetName());
  return name;
}

std::string ManMemberKindLetter(int kind) {
  if (!ManIsKindNumber(kind) || kManKinds[kind].letter == nullptr) return " ";
  return kManKinds[kind].letter;
}

int ManMemberKindFromLetter(std::string_view letter) {
  for (const ManKindRow& row : kManKinds) {
    if (row.letter == nullptr) continue;
    // Rows of another first letter are passed without a whole compare.
    if (!letter.empty() && row.letter[0] != letter[0]) continue;
    if (letter == row.letter) return row.kind;
  }
  return kManKindNone;
}

int ManParseMemberLine(std::string_view line, int& number, int& kind, std::string& name) {
  std::string letter;
  if (!split_number(line, number) || !split_word(line, letter)) return malformed();
  kind = ManMemberKindFromLetter(letter);
  name.assign(line);
  return 1;
}

int ManParseConfigMemberLine(std::string_view line, int& count, int& kind, int& flag, std::string& name) {
  std::string letter;
  if (!split_number(line, count) || !split_word(line, letter) || !split_number(line, flag)) return malformed();
  kind = ManMemberKindFromLetter(letter);
  name.assign(line);
  return 1;
}

int ManParseDependencyLine(std::string_view line, int& kind, std::string& path) {
  std::string letter;
  if (!split_word(line, letter)) return malformed();
  kind = ManMemberKindFromLetter(letter);
  path.assign(line);
  return 1;
}

std::string ManModuleVersionText() {
  char text[64];
  std::snprintf(text, sizeof text, "%02d.%02d.%02d.%d", kManModuleVersion[0], kManModuleVersion[1],
                kManModuleVersion[2], kManModuleVersion[3]);
  return text;
}
