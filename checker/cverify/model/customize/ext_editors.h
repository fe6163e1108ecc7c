// The checker's external editors. Its dialog: the template (833) and
// control ids, its messages and texts, and its rules: the checker's own
// programs cannot be its editor, the notice of the editors dropped before
// the dialog opens lists their programs' paths, and Help opens the
// dialog's topic of the checker's help file. And the one start of the
// editor in use, for every way a source opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/srcgui/editor/ext_editor_rules.h"

namespace cverify {

namespace ext_editor_ids {
inline constexpr int kDialog = 833;
inline constexpr int kUse = 412, kName = 413, kPath = 414, kBrowseProgram = 415, kDir = 416, kBrowseFolder = 417,
                     kCommandLine = 418, kNote = 419, kAdd = 420, kDelete = 421, kChange = 422, kList = 423,
                     kIcon = 424, kHelp = 425;
// The help topic of a checker dialog is 131072 plus its template.
inline constexpr unsigned kHelpContext = 0x20000u + kDialog;
inline constexpr int kNoProgram = 65152, kNoFolder = 65151, kNoFile = 65357, kNoneChosen = 65358, kRemoved = 65359,
                     kFolderTitle = 65360, kNameColumn = 65361, kCommandColumn = 65362, kEmptyName = 65363,
                     kProgramFilter = 65364, kProgramTitle = 65365, kNameUsed = 65366, kFieldsDiffer = 65367,
                     kFieldsKept = 65368, kSelfProgram = 65369;
// A source handed to the editor that is not there: the file errors' own.
inline constexpr int kSourceMissing = kNoProgram;
}  // namespace ext_editor_ids

extern const srcgui::ExtEditorRules kCheckerExtEditor;

void register_ext_editor_texts();

class CheckerApp;

// Starts a program from its argument vector in a folder; false when it
// could not be started.
using EditorStart = std::function<bool(const std::vector<std::string>& argv, const std::string& folder)>;

// A source (null: none, the editor alone) at a line (0: none) in the
// external editor while one is in use, "%x" the open project's folder;
// false when none is, and the caller opens the source itself. A source
// that is not there is named in warning 65152 and no editor starts; an
// editor that cannot be started is named, by its program, in a warning in
// the interface's language. start: the real start unless a test's.
bool OpenSourceAtLine(const CheckerApp& app, const std::string* path, long line, const EditorStart& start = {});

}  // namespace cverify
