// The external editors a user keeps (name, program, working folder,
// command-line template), the switch that turns external editing on and
// the chosen one, with their registry form under a program's key:
//   ExtEditor            Use, Num, SelectedEditor
//   ExtEditor\EditorN    Name, Path, Dir, CommandLine (N from 0; the
//                        checker names the folder CurrentDir)
// The template's words: %f the file, %l the line, %x the project folder,
// %% a percent sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_store.h"

namespace srcgui {

struct ExtEditorEntry {
  std::string name;
  std::string path;
  std::string dir;           // empty: none
  std::string command_line;  // empty: none ("%f")
  bool operator==(const ExtEditorEntry&) const = default;
};

class CExtEditorSettings {
 public:
  // base: the key below the store's root that holds ExtEditor ("" for the
  // root itself), so each program keeps its own list; folder_value: the
  // name of an entry's working-folder value.
  explicit CExtEditorSettings(std::string base = {}, std::string folder_value = "Dir")
      : base_(std::move(base)), folder_value_(std::move(folder_value)) {}

  int use = 0;
  int selected = 0;
  std::vector<ExtEditorEntry> entries;
  int Num() const { return static_cast<int>(entries.size()); }

  // Reads the list, stopping at the first entry without a name or a
  // path; a chosen index that names no entry read falls back to entry 0,
  // or switches external editing off when none was read.
  bool Load(const plat::RegistryStore& store);
  // Writes the switches and the list, after removing every numbered key
  // (a list that shrank leaves none of its old entries behind).
  void Save(plat::RegistryStore& store) const;

  void ClearEntries() { entries.clear(); }
  void AddEntry(std::string name, std::string path, std::string dir, std::string command_line);
  const ExtEditorEntry* GetEntry(int index) const;
  // The entry a source jump starts: the chosen one while the switch is on.
  const ExtEditorEntry* active() const { return use != 0 ? GetEntry(selected) : nullptr; }

 private:
  std::string key(std::string_view sub) const;
  std::string base_;
  std::string folder_value_;
};

// Every from in s replaced by to, left to right.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// The form a list row shows a template in.
std::string display_template(std::string_view command_line);

struct ExtEditorRules;

// A check of the dialog that refused: its message and the value the
// message names (none for a message without one). Message 0: none refused.
struct FieldRefusal {
  int message = 0;
  std::string value;
  bool operator==(const FieldRefusal&) const = default;
};

// The dialog's checks of the fields for Add (changing < 0) or Change of
// the row changing, in the program's order: the name no other row has
// (names compare without case), a program file that exists, a program the
// tool does not refuse (by its file name), a working folder that exists,
// a template that holds %f. The first that fails, or message 0.
FieldRefusal check_editor_fields(const ExtEditorRules& rules, const std::vector<ExtEditorEntry>& rows, int changing,
                                 const ExtEditorEntry& fields);

// Drops the entries whose program file is gone (or is a folder), moving
// the chosen index with them; the entries removed, in order.
std::vector<ExtEditorEntry> drop_missing_editors(CExtEditorSettings& settings);

}  // namespace srcgui
