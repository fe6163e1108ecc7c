// The checker's external-editor dialog: its template (833) and control
// ids, its messages and texts, and its rules: the checker's own programs
// cannot be its editor, the notice of the editors dropped before the
// dialog opens lists their programs' paths, and Help opens the dialog's
// topic of the checker's help file.
#pragma once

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
}  // namespace ext_editor_ids

extern const srcgui::ExtEditorRules kCheckerExtEditor;

void register_ext_editor_texts();

}  // namespace cverify
