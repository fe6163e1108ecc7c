// What the external-editor dialog of each source tool is made of: its
// template and control ids, the string ids of its messages and texts, and
// the rules that differ between the tools (which programs may not be the
// editor, what the notice of dropped editors lists). The dialog and its
// model take a program's set as they are made.
#pragma once

#include <array>
#include <span>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"

namespace srcgui {

struct ExtEditorIds {
  // The template and its controls.
  int dialog, use, list, name, icon, path, browse_program, dir, browse_folder, command_line, note, add, change,
      remove, help;
  // The checks of Add and Change, each formatted with the value it names
  // (the pattern's has none; self_program 0: the tool has no such check).
  int name_used, no_program, self_program, no_folder, no_file;
  // What OK says and asks.
  int fields_differ, fields_kept, none_chosen;
  // The notice of the editors dropped before the dialog opens, the preset
  // name of an empty list, the list's column captions.
  int removed, empty_name, name_column, command_column;
  // The program and folder choosers (0: the chooser's own title).
  int program_filter, program_title, folder_title;
};

// The topic Help opens in the program's help file: by its context, or,
// with context 0, the topics of the keyword that string `keyword` holds.
struct ExtEditorHelp {
  unsigned context = 0;
  int keyword = 0;
};

struct ExtEditorRules {
  ExtEditorIds ids;
  const ui::DialogSpec* dialog;
  // The notice of dropped editors lists their programs' paths (else the
  // editors' names).
  bool notice_lists_paths = false;
  // File names of programs that cannot be the editor (the tool itself).
  std::span<const char* const> refused_programs;
  ExtEditorHelp help{};
};

// The template on a program's ids: the layout is the tools' one.
constexpr std::array<ui::ControlSpec, 20> ext_editor_controls(const ExtEditorIds& i) {
  using ui::ControlKind;
  return {{
      {ControlKind::kCheck, i.use, "&Use an external editor", 8, 6, 200, 12, ui::kGroupStart},
      {ControlKind::kCustom, i.list, nullptr, 8, 22, 340, 80},
      {ControlKind::kLabel, -1, "&Name:", 8, 110, 76, 10},
      {ControlKind::kEdit, i.name, nullptr, 86, 108, 150, 13},
      {ControlKind::kLabel, i.icon, nullptr, 242, 106, 20, 20},
      {ControlKind::kLabel, -1, "&Program:", 8, 128, 76, 10},
      {ControlKind::kEdit, i.path, nullptr, 86, 126, 238, 13},
      {ControlKind::kButton, i.browse_program, "...", 328, 126, 20, 13},
      {ControlKind::kLabel, -1, "&Folder:", 8, 146, 76, 10},
      {ControlKind::kEdit, i.dir, nullptr, 86, 144, 238, 13},
      {ControlKind::kButton, i.browse_folder, "...", 328, 144, 20, 13},
      {ControlKind::kLabel, -1, "&Command line:", 8, 164, 76, 10},
      {ControlKind::kEdit, i.command_line, nullptr, 86, 162, 262, 13},
      {ControlKind::kLabel, i.note, "%f the file, %l the line, %x the project folder, %% a percent sign", 8, 180, 340,
       10},
      {ControlKind::kButton, i.add, "&Add", 8, 198, 50, 14},
      {ControlKind::kButton, i.change, "C&hange", 62, 198, 50, 14},
      {ControlKind::kButton, i.remove, "&Delete", 116, 198, 50, 14},
      {ControlKind::kDefaultButton, ui::kOk, "OK", 186, 198, 50, 14},
      {ControlKind::kButton, ui::kCancel, "Cancel", 242, 198, 50, 14},
      {ControlKind::kButton, i.help, "Help", 298, 198, 50, 14},
  }};
}
constexpr ui::DialogSpec ext_editor_template(int id, std::span<const ui::ControlSpec> controls) {
  return {id, 0, "External Editors", "Sans Serif", 9, 356, 220, controls};
}

// The analyser's.
namespace ext_editor_ids {
inline constexpr int kDialog = 600;
inline constexpr int kNameUsed = 3833, kNoProgram = 3239, kNoFolder = 3570, kNoFile = 3834;
inline constexpr int kFieldsDiffer = 3835, kFieldsKept = 3841, kNoneChosen = 3842;
inline constexpr int kRemoved = 3837, kEmptyName = 3838, kNameColumn = 3010, kCommandColumn = 3836;
inline constexpr int kProgramFilter = 3840, kProgramTitle = 3839;
inline constexpr int kUse = 1248, kName = 1272, kPath = 1253, kDir = 1033, kCommandLine = 1274;
inline constexpr int kList = 1462, kIcon = 1277, kNote = 1257, kAdd = 1264, kChange = 1270, kDelete = 1267;
inline constexpr int kBrowseProgram = 1255, kBrowseFolder = 1259, kHelp = 1463;
// Help: the help file's topics of this keyword.
inline constexpr int kHelpKeyword = 3845;
}  // namespace ext_editor_ids

namespace detail {
namespace a = ext_editor_ids;
inline constexpr ExtEditorIds kAnalyserIds = {
    .dialog = a::kDialog, .use = a::kUse, .list = a::kList, .name = a::kName, .icon = a::kIcon, .path = a::kPath,
    .browse_program = a::kBrowseProgram, .dir = a::kDir, .browse_folder = a::kBrowseFolder,
    .command_line = a::kCommandLine, .note = a::kNote, .add = a::kAdd, .change = a::kChange, .remove = a::kDelete,
    .help = a::kHelp, .name_used = a::kNameUsed, .no_program = a::kNoProgram, .self_program = 0,
    .no_folder = a::kNoFolder, .no_file = a::kNoFile, .fields_differ = a::kFieldsDiffer,
    .fields_kept = a::kFieldsKept, .none_chosen = a::kNoneChosen, .removed = a::kRemoved,
    .empty_name = a::kEmptyName, .name_column = a::kNameColumn, .command_column = a::kCommandColumn,
    .program_filter = a::kProgramFilter, .program_title = a::kProgramTitle, .folder_title = 0,
};
inline constexpr auto kAnalyserControls = ext_editor_controls(kAnalyserIds);
inline constexpr ui::DialogSpec kAnalyserTemplate = ext_editor_template(a::kDialog, kAnalyserControls);
}  // namespace detail

inline constexpr ExtEditorRules kAnalyserExtEditor = {
    detail::kAnalyserIds, &detail::kAnalyserTemplate, false, {}, {.context = 0, .keyword = ext_editor_ids::kHelpKeyword}};

}  // namespace srcgui
