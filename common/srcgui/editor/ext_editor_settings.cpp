/*
 * Loads and saves a list of external editors through a registry store, checks the fields of a new
 * or changed entry, and prunes entries whose program is gone. Load and Save build their key names
 * the same way, so what one writes the other finds. The list and the chosen index belong together:
 * Load and drop_missing_editors both finish by bringing the index back into the list, or to 0 when
 * it is empty. The two file tests at the top ask the file system at the moment of the call, and
 * nothing is cached.
 */
#include "common/srcgui/editor/ext_editor_settings.h"

#include <sys/stat.h>

#include "common/srcgui/editor/ext_editor_rules.h"
#include "platform/nocase.h"

namespace srcgui {

namespace {

// Anything that exists and is not a folder passes, and stat follows links, so a link to a program
// counts while a dangling one does not.
bool is_file(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool is_folder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Text put in is not searched again, since each search resumes in s behind the last hit. With "%f
// %l", "%f" and "X", the hit at 0 appends "X", at becomes 2, and the tail " %l" gives "X %l". from
// must not be empty, because at would then never advance.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  size_t at = 0;
  for (size_t hit = s.find(from); hit != std::string_view::npos; hit = s.find(from, at)) {
    out.append(s.substr(at, hit - at));
    out.append(to);
    at = hit + from.size();
  }
  out.append(s.substr(at));
  return out;
}

std::string CExtEditorSettings::key(std::string_view sub) const {
  return base_.empty() ? std::string(sub) : base_ + "\\" + std::string(sub);
}

bool CExtEditorSettings::Load(const plat::RegistryStore& store) {
  const std::string section = key("ExtEditor");
  use = static_cast<int>(store.get_dword(section, "Use").value_or(0));
  selected = static_cast<int>(store.get_dword(section, "SelectedEditor").value_or(0));
  const int num = static_cast<int>(store.get_dword(section, "Num").value_or(0));
  entries.clear();
  // A Num larger than the entries present does no harm: the first missing key reads as an empty
  // name and ends the loop.
  for (int n = 0; n < num; ++n) {
    const std::string sub = section + "\\Editor" + std::to_string(n);
    ExtEditorEntry e;
    e.name = store.get_string(sub, "Name").value_or("");
    e.path = store.get_string(sub, "Path").value_or("");
    if (e.name.empty() || e.path.empty()) break;
    // A list kept before the program had a folder name of its own holds
    // the folder as Dir.
    e.dir = store.get_string(sub, folder_value_).value_or(store.get_string(sub, "Dir").value_or(""));
    e.command_line = store.get_string(sub, "CommandLine").value_or("");
    entries.push_back(std::move(e));
  }
  if (entries.empty()) {
    use = 0;
    selected = 0;
  } else if (selected < 0 || selected >= Num()) {
    selected = 0;
  }
  return true;
}

void CExtEditorSettings::Save(plat::RegistryStore& store) const {
  const std::string section = key("ExtEditor");
  store.set_dword(section, "Use", static_cast<uint32_t>(use));
  store.set_dword(section, "Num", static_cast<uint32_t>(Num()));
  store.set_dword(section, "SelectedEditor", static_cast<uint32_t>(selected));
  // Runs until the first number without a key, not up to Num(), so a longer list stored earlier
  // goes too. It must come before the writing loop, which leaves out empty values: an old folder
  // or command line would otherwise be read back.
  for (int n = 0;; ++n) {
    const std::string sub = section + "\\Editor" + std::to_string(n);
    if (!store.has_key(sub)) break;
    store.remove_key(sub);
  }
  for (int n = 0; n < Num(); ++n) {
    const std::string sub = section + "\\Editor" + std::to_string(n);
    const ExtEditorEntry& e = entries[static_cast<size_t>(n)];
    store.set_string(sub, "Name", e.name);
    store.set_string(sub, "Path", e.path);
    if (!e.dir.empty()) store.set_string(sub, folder_value_, e.dir);
    if (!e.command_line.empty()) store.set_string(sub, "CommandLine", e.command_line);
  }
}

void CExtEditorSettings::AddEntry(std::string name, std::string path, std::string dir, std::string command_line) {
  entries.push_back({std::move(name), std::move(path), std::move(dir), std::move(command_line)});
}

const ExtEditorEntry* CExtEditorSettings::GetEntry(int index) const {
  return index >= 0 && index < Num() ? &entries[static_cast<size_t>(index)] : nullptr;
}

std::string display_template(std::string_view command_line) {
  // An empty template means the file alone, so it shows the same text as "%f".
  if (command_line.empty()) return "\"FileName\"";
  std::string s = replace_all(command_line, "%f", "\"FileName\"");
  s = replace_all(s, "%l", "LineNumber");
  s = replace_all(s, "%x", "\"Project's Path\"");
  return replace_all(s, "%%", "%");
}

FieldRefusal check_editor_fields(const ExtEditorRules& rules, const std::vector<ExtEditorEntry>& rows, int changing,
                                 const ExtEditorEntry& f) {
  const ExtEditorIds& ids = rules.ids;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The row being changed may keep its own name; a negative changing matches no row, so Add
    // compares with them all.
    if (static_cast<int>(i) == changing) continue;
    if (plat::equal_nocase(rows[i].name, f.name)) return {ids.name_used, f.name};
  }
  if (!is_file(f.path)) return {ids.no_program, f.path};
  const size_t slash = f.path.rfind('/');
  // The part behind the last slash: "/opt/bin/vi" has it at 8 and gives "vi", and a path without
  // one is taken whole. The comparison below is exact, case included.
  const std::string_view file = std::string_view(f.path).substr(slash == std::string::npos ? 0 : slash + 1);
  for (const char* refused : rules.refused_programs)
    if (file == refused) return {ids.self_program, std::string(file)};
  if (!f.dir.empty() && !is_folder(f.dir)) return {ids.no_folder, f.dir};
  if (!f.command_line.empty() && f.command_line.find("%f") == std::string::npos) return {ids.no_file, {}};
  return {};
}

std::vector<ExtEditorEntry> drop_missing_editors(CExtEditorSettings& s) {
  std::vector<ExtEditorEntry> removed;
  std::vector<ExtEditorEntry> kept;
  int index = 0;
  // Moves as entries go, while the comparisons below keep to the untouched s.selected, which
  // matches index. With entry 2 chosen and entry 0 gone, it ends as 1; when the chosen entry
  // itself goes, it becomes 0.
  int selected = s.selected;
  for (ExtEditorEntry& e : s.entries) {
    if (is_file(e.path)) {
      kept.push_back(std::move(e));
    } else {
      removed.push_back(e);
      if (index == s.selected) selected = 0;
      else if (index < s.selected) --selected;
    }
    ++index;
  }
  s.entries = std::move(kept);
  // The use switch is left alone; with an empty list active() yields null all the same.
  s.selected = s.entries.empty() ? 0 : std::min(std::max(selected, 0), s.Num() - 1);
  return removed;
}

}  // namespace srcgui
