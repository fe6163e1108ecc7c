/*
 * Checks a new value for a manager variable by the entry's kind, and turns its description key
 * into help text. Folder kinds go on to the settings' directory check, which may ask the user,
 * while a keyword kind is matched here against the words held in the kind text itself. Neither
 * function changes the entry; the caller stores the value once it is taken.
 */
#include "ide/manager/profile/env_values.h"

#include <iterator>
#include <vector>

#include "ide/manager/profile/env_entry.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

struct HelpRow {
  const char* key;
  uint32_t string_id;
};

// Compared in this order, without case.
constexpr HelpRow kHelpTexts[] = {
    {"%(LUMTRA)", kManStrHelpLumtra}, {"%(INCLUDE)", kManStrHelpInclude}, {"%(LIBRARY)", kManStrHelpLibrary},
    {"%(TMP)", kManStrHelpTmp},       {"%(PATH)", kManStrHelpPath},       {"%(OPT)", kManStrHelpOpt},
    {"%(LUMLANG)", kManStrHelpLumlang},
};
static_assert(std::size(kHelpTexts) == 7);

constexpr std::string_view kKeyword = "%(KEYWORD)";

// The list this system itself reads takes ":" between its folders.
std::string_view separators_of(const ManEnvEntry& e) { return e.name == "PATH" ? ":" : ";"; }

}  // namespace

int ManCheckEnvEntryValue(const ManEnvEntry& entry, std::string_view value) {
  if (entry.kind == "%(MULTIDIR)") return ManCheckDirectoryList(value, separators_of(entry));
  if (entry.kind == "%(SINGLEDIR)") {
    // One ";" anywhere refuses the value, even a trailing one as in "/tmp;", so the check below
    // sees at most one folder. An empty value passes.
    if (ManFind(value, ";") != std::string_view::npos) {
      ManMessageBox(kManMsgSeveralFolders);
      return 0;
    }
    return ManCheckDirectoryList(value, ";");
  }
  const size_t at = ManFind(entry.kind, kKeyword);
  if (at == std::string::npos) return 1;
  // For "%(KEYWORD),ON,OFF" the text after the marker is ",ON,OFF"; dropping its first comma
  // leaves "ON,OFF" to split.
  std::string_view words = std::string_view(entry.kind).substr(at + kKeyword.size());
  if (!words.empty() && words[0] == ',') words.remove_prefix(1);
  std::vector<std::string> list;
  ManSplitAtAny(words, ",", list);
  for (const std::string& w : list) {
    // The marker stands only for emptiness: typing "%(NULL)" as the value does not match it.
    if (w == "%(NULL)" ? value.empty() : ManEqualNoCase(w, value)) return 1;
  }
  ManMessageBox(kManMsgBadEnvValue);
  return 0;
}

std::string ManGetEnvEntryDescription(const ManEnvEntry& entry) {
  for (const HelpRow& r : kHelpTexts)
    if (ManEqualNoCase(r.key, entry.description)) return ManLoadString(r.string_id);
  return entry.description;
}
