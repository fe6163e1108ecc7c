/*
 * Holds the state of the environment dialog and changes it as its buttons would. The constructor
 * copies the environment into editable fields, the list methods work on the variables and one
 * selection index, and OnOK writes back only after its checks pass. The selection is -1 for an
 * empty list, and the list methods bring it up to date after a change.
 */
#include "analyzer/cinspect/options/tool_env_dialog.h"

#include <algorithm>

#include "analyzer/cinspect/options/switches.h"
#include "common/msg/language.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Changes ASCII letters only, so the result does not depend on the locale.
std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

constexpr const char* kNames[] = {"qcc742s", "qcc513s", "qcc318s", "ANSI"};
constexpr const char* kDisplayNames[] = {"QCC742s", "QCC513s", "QCC318s", "QCC742s(ANSI)"};

}  // namespace

// "\r\n" counts as one line end, a lone "\r" or "\n" as one each: "A=1\r\nB=2" gives two entries.
// An empty text gives one empty entry, never an empty list.
std::vector<std::string> split_environment_lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.push_back(cur);
      cur.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  out.push_back(cur);
  return out;
}

CCompilerEnvDlg::CCompilerEnvDlg(const CompilerToolEnv& env, int family, bool english_mode)
    : folder(env.compiler_folder), variables(env.user_entries), family_(family), english_mode_(english_mode) {
  // Joined with "\r\n" between the entries and none after the last, so that splitting the
  // unchanged text gives the same entries again.
  for (size_t i = 0; i < env.entries.size(); ++i) {
    if (i != 0) lines_text += "\r\n";
    lines_text += env.entries[i];
  }
  selection = variables.empty() ? -1 : 0;
}

std::string CCompilerEnvDlg::caption_suffix() const {
  return std::string(" (") + kNames[std::clamp(family_, 0, kFamilyCount - 1)] + ")";
}

CCompilerEnvDlg::Buttons CCompilerEnvDlg::buttons() const {
  Buttons b;
  b.add = !name.empty() && !value.empty();
  const int n = static_cast<int>(variables.size());
  // A selection outside the list leaves remove, up and down off.
  if (selection >= 0 && selection < n) {
    b.remove = true;
    b.up = selection > 0;
    b.down = selection + 1 < n;
  }
  return b;
}

void CCompilerEnvDlg::add(const std::function<bool(const std::string&)>& ask) {
  if (name.empty() || value.empty()) return;
  const std::string v = upper(value);
  // A dialog in English mode refuses the Japanese encodings for the message language. Name and
  // value stay in their fields, so the user can correct them.
  if (english_mode_ && upper(name) == msg::kLanguageVariable && (v == "SJIS" || v == "EUC")) {
    ui::message_box(ui::format_text(3566, value), ui::Icon::kInformation, ui::Buttons::kOk);
    return;
  }
  const std::string entry = name + "=" + value;
  // The environment of a Linux process tells Path from PATH: only the
  // very name is the same variable.
  const auto it = std::find_if(variables.begin(), variables.end(),
                               [this](const std::string& e) { return entry_name(e) == name; });
  if (it == variables.end()) {
    variables.push_back(entry);
    selection = static_cast<int>(variables.size()) - 1;
  } else {
    // A No leaves the list, the selection and both input fields as they were.
    if (!ask(ui::format_text(3567, name))) return;
    *it = entry;
    selection = static_cast<int>(it - variables.begin());
  }
  name.clear();
  value.clear();
}

void CCompilerEnvDlg::remove() {
  const int n = static_cast<int>(variables.size());
  if (selection < 0 || selection >= n) return;
  variables.erase(variables.begin() + selection);
  // The selection stays at its index and so moves on to the following entry; after removing the
  // last one it steps back by one.
  if (variables.empty()) selection = -1;
  else selection = std::min(selection, static_cast<int>(variables.size()) - 1);
}

void CCompilerEnvDlg::move(int by) {
  const int to = selection + by;
  // Moving past either end does nothing, so the selection follows its entry and never leaves the
  // list.
  if (selection < 0 || to < 0 || to >= static_cast<int>(variables.size())) return;
  std::swap(variables[static_cast<size_t>(selection)], variables[static_cast<size_t>(to)]);
  selection = to;
}

void CCompilerEnvDlg::browsed(const std::string& chosen) {
  const std::string old = folder;
  if (!chosen.empty()) folder = chosen;
  // An empty old folder would be found at each position and the replacing would not come to an
  // end.
  if (old.empty() || old == folder) return;
  // The search goes on behind the inserted text. Otherwise changing "/c" to "/c/new" would find
  // "/c" again inside the new name and repeat without end.
  for (size_t at = 0; (at = lines_text.find(old, at)) != std::string::npos; at += folder.size())
    lines_text.replace(at, old.size(), folder);
}

// Gives the first refusal that applies: no folder, folder not found, program not found. env is
// written only after the last of them, so a refused OK leaves it unchanged.
std::optional<std::string> CCompilerEnvDlg::OnOK(CompilerToolEnv& env,
                                                 const std::function<void(const std::string&)>& check_version) {
  if (folder.empty()) return std::string(ui::text(3568));
  bool is_folder = false;
  if (!PathExists(folder, &is_folder) || !is_folder) return ui::format_text(3570, folder);
  CompilerToolEnv probe;
  probe.compiler_folder = without_final_separator(folder);
  const std::string program = compiler_program(probe, family_);
  // Runs before the program is looked for, so the check takes place even when OK is then refused.
  if (family_ == FAMILY_513 && check_version) check_version(probe.compiler_folder);
  bool program_is_folder = false;
  if (!PathExists(program, &program_is_folder) || program_is_folder)
    return ui::format_text(3569, kDisplayNames[std::clamp(family_, 0, kFamilyCount - 1)]);
  env.compiler_folder = probe.compiler_folder;
  // Derived from the folder, not read from the lines: an include entry edited by hand changes the
  // entries but not this folder.
  env.include_folder = standard_include_folder(env.compiler_folder, family_);
  env.user_entries = variables;
  env.entries = split_environment_lines(lines_text);
  return std::nullopt;
}

}  // namespace cinspect
