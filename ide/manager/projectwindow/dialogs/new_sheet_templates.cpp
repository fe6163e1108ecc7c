// The two pages' templates, placed in dialog units.
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/projectwindow/dialogs/new_sheet.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_new_ids;

// Tab order and Alt keys follow the row order: each label stands directly before the control its
// mnemonic should reach, so a row put between them would take the key. The mnemonics are distinct
// within the page, which is why one button is "&Browse..." and the other "B&rowse...". The
// interface label and combo start hidden because they lie inside the type list, which covers y 18
// to 108 while they begin at 66 and 77; showing them needs a shorter list. The group start on the
// dependency check box ends the group of the two radios.
inline constexpr ControlSpec kProjectControls[] = {
    {ControlKind::kLabel, 5463, "Project &type:", 7, 7, 110, 9},
    {ControlKind::kList, ids::kTypeList, nullptr, 7, 18, 110, 90},
    {ControlKind::kLabel, ids::kIfaceLabel, "Function call &interface:", 7, 66, 110, 9, ui::kHidden | ui::kDisabled},
    {ControlKind::kCombo, ids::kIfaceCombo, nullptr, 7, 77, 110, 60, ui::kHidden | ui::kDisabled},
    {ControlKind::kLabel, 5459, "&Chip kind:", 7, 118, 60, 9},
    {ControlKind::kCombo, ids::kChipCombo, nullptr, 7, 129, 110, 80},
    {ControlKind::kButton, ids::kMcuButton, "Change MC&U...", 60, 116, 57, 12},
    {ControlKind::kLabel, 5460, "Target &MCU:", 7, 146, 60, 9},
    {ControlKind::kCombo, ids::kMcuCombo, nullptr, 7, 157, 110, 80},
    {ControlKind::kLabel, 5462, "Project &name:", 125, 7, 150, 9},
    {ControlKind::kEdit, ids::kName, nullptr, 125, 18, 180, 13},
    {ControlKind::kLabel, 5464, "Target &file name:", 125, 36, 150, 9},
    {ControlKind::kEdit, ids::kTarget, nullptr, 125, 47, 130, 13},
    {ControlKind::kButton, ids::kTargetBrowse, "&Browse...", 258, 47, 47, 13},
    {ControlKind::kLabel, 5461, "&Directory:", 125, 65, 150, 9},
    {ControlKind::kEdit, ids::kDirectory, nullptr, 125, 76, 130, 13},
    {ControlKind::kButton, ids::kDirBrowse, "B&rowse...", 258, 76, 47, 13},
    {ControlKind::kRadio, ids::kNewWorkspace, "Create a new &workspace", 125, 100, 180, 10, ui::kGroupStart},
    {ControlKind::kRadio, ids::kAddToWorkspace, "&Add to the current workspace", 125, 114, 180, 10},
    {ControlKind::kCheck, ids::kDependency, "De&pendency:", 137, 130, 70, 10, ui::kGroupStart},
    {ControlKind::kCombo, ids::kDependencyCombo, nullptr, 210, 129, 95, 80},
};

// The right-hand column keeps the project page's positions: edits start at x 125, and the folder
// button ends at 258 + 47 = 305, leaving 7 units of the 312 wide page.
inline constexpr ControlSpec kWorkspaceControls[] = {
    {ControlKind::kLabel, 6056, "Workspace &type:", 7, 7, 110, 9},
    {ControlKind::kList, ids::kWspTypeList, nullptr, 7, 18, 110, 150},
    {ControlKind::kLabel, 6058, "Workspace &name:", 125, 7, 150, 9},
    {ControlKind::kEdit, ids::kWspName, nullptr, 125, 18, 180, 13},
    {ControlKind::kLabel, 6060, "&Directory:", 125, 36, 150, 9},
    {ControlKind::kEdit, ids::kWspDirectory, nullptr, 125, 47, 130, 13},
    {ControlKind::kButton, ids::kWspBrowse, "B&rowse...", 258, 47, 47, 13},
};

// Both pages are 312 by 176, so switching tabs needs no resizing.
inline constexpr ui::DialogSpec kProjectTemplate{ids::kProjectPage, 0, "Project", "MS Shell Dlg", 9, 312, 176,
                                                 kProjectControls};
// Nothing names this object again; it exists for its constructor, which receives the template and
// the text registration function. The template is constexpr, so it is complete before any dynamic
// initialisation runs.
const ui::TemplateRegistration kProjectTemplateRegistered{kProjectTemplate, ManRegisterDialogTexts};
inline constexpr ui::DialogSpec kWorkspaceTemplate{ids::kWorkspacePage, 0, "Workspace", "MS Shell Dlg", 9, 312, 176,
                                                   kWorkspaceControls};
const ui::TemplateRegistration kWorkspaceTemplateRegistered{kWorkspaceTemplate, ManRegisterDialogTexts};

}  // namespace

// The reference is to the registered constant itself and stays valid for the whole run.
const ui::DialogSpec& ManProjectNewTemplate() { return kProjectTemplate; }
const ui::DialogSpec& ManWorkspaceNewTemplate() { return kWorkspaceTemplate; }
