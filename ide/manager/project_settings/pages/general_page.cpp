/*
 * Runs the settings page for a project's target name, output folders, type, call interface and
 * build exclusion. Refresh fills the controls from the working record, and the handlers write each
 * change back through the record's setters. Picks in lists and boxes are applied at once, while
 * typed text is recorded on each change but applied only after validation, when the field loses
 * the focus or CommitPendingEntries runs. A refused field is kept in error_control, which holds up
 * the other fields until it is valid.
 */
#include "ide/manager/project_settings/pages/general_page.h"

#include <climits>

#include "ide/manager/options/number_text.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_gen_page_ids;
constexpr uint32_t kMsgNoTarget = 8084, kMsgNoTargetDir = 8101, kMsgNoObjectDir = 8091, kMsgNoListDir = 8092,
                   kMsgBadChars = 8077, kMsgCallInterface = 8704;
constexpr std::string_view kNameForbidden = "\\/:;*?\"<>|";
// A folder may contain separators and a colon, which a target name may not; the other refused
// characters are the same.
constexpr std::string_view kFolderForbidden = ";*?\"<>|";
// Paths and names take what the system takes; typing stops there.
constexpr size_t kTypingLimit = PATH_MAX - 1;

// Ties an edit field to its change mark in the record, the message for empty text and the
// characters it refuses.
struct FieldRule {
  int id;
  uint32_t item;
  uint32_t empty_message;
  std::string_view forbidden;
};
// CommitPendingEntries checks in this order and stops at the first bad field, so the order decides
// which message comes first.
constexpr FieldRule kRules[] = {
    {ids::kTarget, kGenItemTargetName, kMsgNoTarget, kNameForbidden},
    {ids::kTargetDir, kGenItemTargetFolder, kMsgNoTargetDir, kFolderForbidden},
    {ids::kObjDir, kGenItemObjectFolder, kMsgNoObjectDir, kFolderForbidden},
    {ids::kListDir, kGenItemListFolder, kMsgNoListDir, kFolderForbidden},
};
// Null for a control without a rule, such as the project name; OnEditKillFocus relies on that to
// ignore it.
const FieldRule* rule_of(int id) {
  for (const FieldRule& r : kRules)
    if (r.id == id) return &r;
  return nullptr;
}

// Indexed by the row in the type list. The fourth type has no entry, so an index must be checked
// to be at most 2 before use.
constexpr const char* kTypeExtensions[] = {".abs", ".rel", ".lib"};

void show(ManEditState& e, const std::string& text) {
  e.text = text;
  // A stored text longer than the typing limit raises the limit to its own length, so it is shown
  // whole.
  e.limit = std::max(kTypingLimit, text.size());
}

}  // namespace

int ManGenPageServices::call_interface_count() { return ManGetCpuSeries().GetArgPassingCount(); }

std::string ManGenPageServices::call_interface_name(int index) {
  // An id of 0 means there is no name; the empty text returned then makes OnInitDialog leave the
  // entry out.
  const uint32_t id = ManGetCpuSeries().GetArgPassingNameId(index);
  return id != 0 ? ManLoadString(id) : std::string();
}

bool ManGenPageServices::choose_folder(std::string& folder) { return ManBrowseForFolder(folder) != 0; }

ManGenPageServices& ManDefaultGenPageServices() {
  static ManGenPageServices services;
  return services;
}

CManGuiTolOptGen::CManGuiTolOptGen(ManGenPageServices& services)
    : CManGuiToolPageOf(ManGeneralPageTemplate(), kManPageGeneral), services_(services) {
  help_id = ids::kPage;
  type_names_[0] = ManDialogText(kManStrTypeAbsolute);
  type_names_[1] = ManDialogText(kManStrTypeRelocatable);
  type_names_[2] = ManDialogText(kManStrTypeLibrary);
  type_names_[3] = ManDialogText(kManStrTypeVantos);
  control(ids::kIfaceLabel) = {false, false};
  interfaces.enabled = interfaces.shown = false;
  for (ManEditState* e : {&project, &target, &target_dir, &object_dir, &list_dir}) e->limit = kTypingLimit;
}

ManEditState* CManGuiTolOptGen::edit(int id) {
  switch (id) {
    case ids::kProject: return &project;
    case ids::kTarget: return &target;
    case ids::kTargetDir: return &target_dir;
    case ids::kObjDir: return &object_dir;
    case ids::kListDir: return &list_dir;
    default: return nullptr;
  }
}

bool CManGuiTolOptGen::OnInitDialog() {
  interface_count_ = services_.call_interface_count();
  // With one interface or none there is nothing to choose, and the controls stay hidden as the
  // constructor left them.
  if (interface_count_ > 1) {
    control(ids::kIfaceLabel) = {true, true};
    interfaces.shown = interfaces.enabled = true;
    interfaces.items.clear();
    for (int i = 0; i < interface_count_; ++i)
      if (std::string name = services_.call_interface_name(i); !name.empty()) interfaces.items.push_back(name);
  }
  // Comes after the interface names are filled in, because Refresh checks the stored index against
  // the number of items.
  Refresh(0);
  return true;
}

void CManGuiTolOptGen::Refresh(int level) {
  CGenOptionWork* w = work();
  if (!has_window() || IsSheetFailed() || w == nullptr) return;
  // While this is set, OnEditChanged takes over the text but does not mark the record or enable
  // Apply, so filling the fields does not count as an edit.
  refreshing = true;
  // Names and folders belong to projects; member files have none.
  const bool editing = level != kManLevelMembers;
  for (ManEditState* e : {&target, &target_dir, &object_dir, &list_dir}) e->enabled = editing;
  for (int id : {ids::kTargetBrowse, ids::kObjBrowse, ids::kListBrowse}) control(id).enabled = editing;
  types.enabled = editing;
  if (HasSeveralInterfaces()) interfaces.enabled = editing;
  control(ids::kExclude).enabled = w->exclusion_allowed != 0;

  types.items.assign(type_names_, type_names_ + 3);
  types.sel = -1;
  // Project types count from 1 and rows from 0: type 2 selects row 1. Any other value except the
  // RTOS type leaves nothing selected.
  if (w->project_type >= kPrjTypeAbsolute && w->project_type <= kPrjTypeLibrary) {
    types.sel = w->project_type - 1;
  } else if (w->project_type == kPrjTypeRtos) {
    // The fourth entry exists just while the project has this type, and the list is disabled, so
    // it can be seen but not picked.
    types.items.push_back(type_names_[3]);
    types.enabled = false;
    types.sel = 3;
  }
  if (HasSeveralInterfaces())
    interfaces.sel = w->call_interface >= 0 && w->call_interface < static_cast<int>(interfaces.items.size())
                         ? w->call_interface
                         : -1;

  show(target, w->target_name);
  show(project, w->project_name);
  show(target_dir, w->target_folder);
  show(object_dir, w->object_folder);
  show(list_dir, w->list_folder);

  // The box means the opposite of the stored flag: an inclusion of 0 shows as checked. Where
  // exclusion is not allowed the box is unchecked whatever the record says.
  if (!control(ids::kExclude).enabled)
    exclude = kManBoxUnchecked;
  else if (w->build_inclusion == kManMixedFlag)
    exclude = kManBoxMixed;
  else
    exclude = w->build_inclusion == 0 ? kManBoxChecked : kManBoxUnchecked;
  modified = false;
  refreshing = false;
  RequestPush();
}

// Returns the id of the first enabled field with a refused character, or 0. It shows no message
// and lets empty text pass, unlike validate.
int CManGuiTolOptGen::CheckValues(int) {
  if (!has_window() || IsSheetFailed() || refreshing) return 0;
  for (int id : {ids::kTarget, ids::kTargetDir, ids::kListDir, ids::kObjDir}) {
    const ManEditState* e = edit(id);
    if (e->enabled && ManFindAnyOf(ManTrim(e->text), rule_of(id)->forbidden) != std::string::npos) return id;
  }
  return 0;
}

void CManGuiTolOptGen::OnEditChanged(int id, const std::string& text) {
  ManEditState* e = edit(id);
  if (e == nullptr || id == ids::kProject) return;
  e->text = text;
  if (refreshing || IsSheetFailed()) return;
  if (CGenOptionWork* w = work()) {
    if (id == ids::kTarget) w->SetTargetName(text);
    if (id == ids::kTargetDir) w->SetTargetFolder(text);
    if (id == ids::kObjDir) w->SetObjectFolder(text);
    if (id == ids::kListDir) w->SetListFolder(text);
  }
  if (CManToolPageOwner* o = owner()) o->EnableApply(true);
  modified = true;
}

// The id must have a rule and an edit field, since neither pointer is checked. On failure it shows
// the message, puts the focus on the field and remembers it in error_control.
bool CManGuiTolOptGen::validate(int id) {
  const FieldRule* rule = rule_of(id);
  ManEditState* e = edit(id);
  const std::string trimmed = ManTrim(e->text);
  // The trimmed text is what the field shows and what the record keeps.
  if (trimmed != e->text) OnEditChanged(id, trimmed);
  uint32_t message = 0;
  if (trimmed.empty())
    message = rule->empty_message;
  else if (ManFindAnyOf(trimmed, rule->forbidden) != std::string::npos)
    message = kMsgBadChars;
  if (message == 0) return true;
  // The page may be in the background when pending entries are committed; it must be in front
  // before the focus can go to its field.
  if (CManGuiTolOpt* s = sheet(); s != nullptr && s->GetActivePage() != this) s->SetActivePage(this);
  ManMessageBox(message, {}, {}, 0, kManIconExclamation);
  FocusControl(id);
  error_control = id;
  return false;
}

void CManGuiTolOptGen::OnEditKillFocus(int id, bool towards_dialog) {
  const FieldRule* rule = rule_of(id);
  if (rule == nullptr) return;
  // While one field is in error, leaving another does nothing, so the user is not sent back and
  // forth between two messages.
  if (error_control != 0 && error_control != id) return;
  if (towards_dialog) return;
  CGenOptionWork* w = work();
  // An untouched field is not checked: an empty name shown for several targets brings no message
  // until someone edits it.
  if (w == nullptr || !w->changes.Has(kGenGroupSettings, rule->item)) return;
  if (!validate(id)) return;
  error_control = 0;
  // Applying passes on the whole page, so a bad character in another field stops it and moves the
  // focus there.
  if (const int bad = CheckValues(0); bad != 0) {
    FocusControl(bad);
    return;
  }
  Apply();
}

// Returns 1 when the caller may go on and 0 when a field was refused. A field already in error is
// checked first, even if its change mark is gone.
int CManGuiTolOptGen::CommitPendingEntries() {
  if (IsSheetFailed()) return 1;
  if (error_control != 0) {
    if (!validate(error_control)) return 0;
    error_control = 0;
  }
  CGenOptionWork* w = work();
  if (w == nullptr) return 1;
  bool pending = false;
  for (const FieldRule& r : kRules) {
    if (!w->changes.Has(kGenGroupSettings, r.item) || !edit(r.id)->enabled) continue;
    if (!validate(r.id)) return 0;
    pending = true;
  }
  // One apply for all changed fields, and only after every one of them has passed.
  if (pending) Apply();
  return 1;
}

void CManGuiTolOptGen::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageGeneral);
}

void CManGuiTolOptGen::OnTypeChosen(int index) {
  if (IsSheetFailed()) return;
  types.sel = index;
  CGenOptionWork* w = work();
  if (w == nullptr || index < 0 || index > 2 || index >= static_cast<int>(types.items.size())) return;
  // The row has to carry the very type its index stands for, otherwise the record is left alone.
  if (types.items[static_cast<size_t>(index)] != type_names_[index]) return;
  w->SetProjectType(index + 1);
  // Several targets of different names show none: giving them all the
  // bare extension would name every target ".lib".
  if (!target.text.empty()) OnEditChanged(ids::kTarget, ManPathWithNewName(target.text, kTypeExtensions[index]));
  Apply();
  modified = true;
}

void CManGuiTolOptGen::OnInterfaceChosen(int index, bool three_keys) {
  if (IsSheetFailed()) return;
  CGenOptionWork* w = work();
  if (w != nullptr && index >= 0 && index < static_cast<int>(interfaces.items.size())) {
    // The pick is shown before the question is asked, so a refusal has to put the row back to the
    // stored interface, or to none if that is out of range.
    interfaces.sel = index;
    if (!three_keys && ManMessageBox(kMsgCallInterface, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) {
      interfaces.sel = w->call_interface >= 0 && w->call_interface < static_cast<int>(interfaces.items.size())
                           ? w->call_interface
                           : -1;
      return;
    }
    w->SetCallInterface(index);
    Apply();
  }
  modified = true;
}

void CManGuiTolOptGen::OnExcludeClicked(int state) {
  // Only the dialog shows the mixed state; a click never leaves it there.
  exclude = state == kManBoxMixed ? kManBoxUnchecked : state;
  if (IsSheetFailed()) return;
  if (CGenOptionWork* w = work()) {
    // Stored the other way round: unchecked gives 1, checked gives 0.
    w->SetBuildInclusion(exclude == kManBoxUnchecked ? 1 : 0);
    Apply();
  }
  modified = true;
}

void CManGuiTolOptGen::OnBrowse(int button_id) {
  const int field = button_id == ids::kTargetBrowse ? ids::kTargetDir
                    : button_id == ids::kObjBrowse  ? ids::kObjDir
                    : button_id == ids::kListBrowse ? ids::kListDir
                                                    : 0;
  if (field == 0 || IsSheetFailed() || !control(button_id).enabled) return;
  // A field in error keeps the focus: the pick waits until it is valid.
  if (error_control != 0) return;
  std::string folder = edit(field)->text;
  if (!services_.choose_folder(folder)) return;
  // Goes the same way as typed text, so the record is marked and Apply is enabled.
  OnEditChanged(field, folder);
  // Nothing is applied yet. With the focus on the field, leaving it runs the validation and then
  // the apply.
  FocusControl(field);
}

bool CManGuiTolOptGen::OnEnter(int focused_id) {
  if (IsSheetFailed()) return false;
  // Return acts here for the three browse buttons alone; false leaves the key to the caller.
  if (focused_id != ids::kTargetBrowse && focused_id != ids::kObjBrowse && focused_id != ids::kListBrowse)
    return false;
  if (!control(focused_id).enabled) return false;
  OnBrowse(focused_id);
  return true;
}
