/*
 * Decides what may enter a folder or macro list and how a typed entry relates to those already
 * there. Folders are compared once without_slash has taken off a trailing slash, macros once
 * split_macro has cut them at the first '='. folder_addable shows its own messages, while the
 * macro functions only report their findings to the caller.
 */
#include "checker/cverify/model/check_options/list_rules.h"

#include <sys/stat.h>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {

std::string without_slash(std::string s) {
  // The root "/" keeps its slash; without the size test it would become empty.
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool is_folder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool folder_addable(const std::string& folder, const std::vector<std::string>& system_folders,
                    const std::vector<std::string>& list) {
  const std::string text = without_slash(folder);
  bool system = false;
  if (!text.empty())
    for (const std::string& s : system_folders)
      if (!s.empty() && text == without_slash(s)) system = true;
  if (system) ui::message_box(ui::format_text(ids::kSystemFolder, folder), ui::Icon::kWarning);
  bool present = false;
  for (const std::string& f : list)
    if (without_slash(f) == text) present = true;
  // The root alone is refused here, its text being one character long.
  bool usable = text.size() > 1 && text.front() == '/';
  // Tested on the text as typed. This message can follow the system-folder warning in the same
  // call.
  if (folder.find_first_of("*?\"<>|") != std::string::npos || folder.find("//") != std::string::npos) {
    ui::message_box(ui::text(ids::kBadFolderName));
    usable = false;
  }
  return !folder.empty() && !present && usable && !system;
}

MacroEntry split_macro(const std::string& entry) {
  const size_t eq = entry.find('=');
  if (eq == std::string::npos) return {entry, {}, false};
  return {entry.substr(0, eq), entry.substr(eq + 1), true};
}

MacroMatch find_macro(const std::vector<std::string>& list, const std::string& name, const std::string& value) {
  for (size_t i = 0; i < list.size(); ++i) {
    const MacroEntry e = split_macro(list[i]);
    if (e.name != name) continue;
    // An entry "A=" is not identical to name A with an empty value, because the macro page writes
    // that pair as plain "A".
    return {static_cast<int>(i), (!e.has_value && value.empty()) || (e.has_value && !value.empty() && e.value == value)};
  }
  return {};
}

}  // namespace cverify::chkopt
