/*
 * Runs a sheet of two pages, one for the environment variables and one for six workspace switches.
 * OnInitDialog loads each page's own copy of the settings, edits change that copy, and OnApply
 * writes it out, so a page must be initialised before it is applied. A changed variable also
 * touches the open workspace: tool option stamps are reset and kernels marked, and a change to
 * LUMTRA first rechecks the chip information files the configurations depend on. That recheck
 * collects its findings before it asks the user anything.
 */
#include "ide/manager/projectwindow/environment_dialog/general/cmn_env.h"

#include "common/ui/model/template_registry.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"
#include "ide/manager/projectwindow/environment_dialog/general/general_texts.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_env_ids;
using ui::ControlKind;
using ui::ControlSpec;

constexpr uint32_t kMsgMcuMissing = 8130, kMsgCpuInfoChanged = 8682;
constexpr size_t kListedLabels = 10;

inline constexpr ControlSpec kVariableControls[] = {
    {ControlKind::kCustom, ids::kList, nullptr, 7, 7, 266, 90},
    {ControlKind::kEdit, ids::kName, nullptr, 7, 103, 80, 13, ui::kReadOnly},
    {ControlKind::kEdit, ids::kValue, nullptr, 92, 103, 181, 13},
    {ControlKind::kEdit, ids::kDescription, nullptr, 7, 121, 210, 36, ui::kReadOnly | ui::kMultiLine},
    {ControlKind::kButton, ids::kBrowse, "&Browse...", 223, 121, 50, 14},
    {ControlKind::kButton, ids::kChange, "&Change", 223, 139, 50, 14},
};
inline constexpr ControlSpec kWorkspaceControls[] = {
    {ControlKind::kCheck, ids::kOpenLast, "Open the last workspace at start-u&p", 7, 10, 260, 10},
    {ControlKind::kCheck, ids::kShowOptions, "Show the &options when compiling/assembling", 7, 26, 260, 10},
    {ControlKind::kCheck, ids::kAskOnClose, "A&sk before saving when the workspace closes", 7, 42, 260, 10},
    {ControlKind::kCheck, ids::kAskOnCompile, "Ask before saving when &compiling/assembling", 7, 58, 260, 10},
    {ControlKind::kCheck, ids::kEmphasise, "E&mphasise the end message of make/build", 7, 74, 200, 10},
    {ControlKind::kButton, ids::kDetails, "D&etails...", 210, 72, 63, 14},
    {ControlKind::kCheck, ids::kCloseEditors, "Close the e&dit windows when debugging starts", 7, 92, 260, 10},
};
inline constexpr ui::DialogSpec kVariableTemplate{ids::kVariablesPage, 0, "Environment variables", "MS Shell Dlg", 9,
                                                  280, 164, kVariableControls};
// Constructed for its side effect during start-up. The template it takes is constexpr, so it is
// complete before this initialiser runs.
const ui::TemplateRegistration kVariableTemplateRegistered{kVariableTemplate, ManRegisterGeneralTexts};
inline constexpr ui::DialogSpec kWorkspaceTemplate{ids::kWorkspacePage, 0, "Workspace", "MS Shell Dlg", 9, 280, 164,
                                                   kWorkspaceControls};
const ui::TemplateRegistration kWorkspaceTemplateRegistered{kWorkspaceTemplate, ManRegisterGeneralTexts};

// Leaves the caret behind the last byte with nothing selected, since start and end are equal.
void set_text(ManEditField& f, const std::string& text) {
  f.text = text;
  f.start = f.end = text.size();
}

// The getters and setters of the six boxes, in their order.
struct Switch {
  int (*get)();
  void (*set)(int);
};
// The position here is the index into the page's checks, and OnCheck finds that same index through
// ids::kChecks. Both arrays must keep one order, or a click would change another box's setting.
const std::array<Switch, 6> kSwitches = {{
    {ManGetOpenLastWorkspace, ManSetOpenLastWorkspace},
    {ManGetShowCompileOptions, ManSetShowCompileOptions},
    {ManGetAskSaveOnClose, ManSetAskSaveOnClose},
    {ManGetAskSaveOnCompile, ManSetAskSaveOnCompile},
    {ManGetEmphasiseEndMessage, ManSetEmphasiseEndMessage},
    {ManGetCloseEditorsOnDebug, ManSetCloseEditorsOnDebug},
}};

// Lists the first ten labels one to a line, and the eleventh adds a single line with a colon.
// Twelve labels thus give ten names and one colon line, while count still reaches 12.
void add_label(std::string& list, size_t& count, const std::string& label) {
  ++count;
  if (count <= kListedLabels) {
    if (!list.empty()) list += "\n";
    list += label;
  } else if (count == kListedLabels + 1) {
    list += "\n      :";
  }
}

}  // namespace

const ui::DialogSpec& ManEnvVariablesTemplate() { return kVariableTemplate; }
const ui::DialogSpec& ManEnvWorkspaceTemplate() { return kWorkspaceTemplate; }

CManGuiCmnEnvVariable::CManGuiCmnEnvVariable() : ui::PropertyPage(kVariableTemplate) {
  title = ManGeneralText(kManStrEnvVariablesTab);
}

bool CManGuiCmnEnvVariable::OnInitDialog() {
  rows.clear();
  if (CManSettings* s = ManGetSettings())
    for (size_t pos = s->GetFirstEnvVarPos(); pos;)
      if (const ManEnvEntry* e = s->GetNextEnvVar(pos)) rows.push_back({e->name, e->value});
  OnSelect(rows.empty() ? -1 : 0);
  return true;
}

// A row outside the list becomes -1, which OnChange and OnDoubleClick take as nothing to edit.
// While the fields are filled report_changes is 0, so an OnChange arriving then does not mark the
// page modified.
void CManGuiCmnEnvVariable::OnSelect(int row) {
  report_changes = 0;
  selected = row >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
  if (selected >= 0) {
    const Row& r = rows[static_cast<size_t>(selected)];
    set_text(name, r.name);
    set_text(value, r.value);
    if (!r.name.empty()) {
      description = ManGetEnvVarDescription(r.name);
      browse_enabled = ManEnvVarIsPlain(r.name) != 0;
    }
  }
  report_changes = 1;
}

// Puts the row's stored value back into the field, dropping typed text that OnChange refused, and
// selects all of it so that typing replaces it.
void CManGuiCmnEnvVariable::OnDoubleClick() {
  if (selected < 0) return;
  const Row& r = rows[static_cast<size_t>(selected)];
  set_text(name, r.name);
  set_text(value, r.value);
  value.focused = true;
  value.start = 0;
  value.end = value.text.size();
  report_changes = 1;
}

// While the edit has the focus the sheet's default button is Change; when it leaves, OK takes over
// again.
void CManGuiCmnEnvVariable::OnEditFocus(bool gained) {
  if (sheet() != nullptr) sheet()->SetDefaultButton(gained ? ids::kChange : ui::kSheetOkId);
}

// Cuts the text to kMaxValue bytes before checking it. A refused value returns early, so the row
// keeps the last accepted one and that is what OnApply sees.
void CManGuiCmnEnvVariable::OnChange() {
  if (selected < 0) return;
  if (value.text.size() > ids::kMaxValue) value.text.resize(ids::kMaxValue);
  if (!ManCheckEnvVarValue(name.text, value.text)) return;
  if (report_changes == 1) SetModified();
  rows[static_cast<size_t>(selected)].value = value.text;
}

void CManGuiCmnEnvVariable::OnBrowse() {
  if (!browse_enabled) return;
  ManInsertFolderIntoEdit(&value, false);
}

bool CManGuiCmnEnvVariable::OnApply() {
  changed = root_changed = false;
  CManSettings* s = ManGetSettings();
  for (const Row& r : rows) {
    // Rows equal to the stored value are skipped, so applying an untouched page sets nothing and
    // starts none of the workspace work below.
    if (s == nullptr || s->GetEnvVarValue(r.name) == r.value) continue;
    // Values compare with case: another case names another folder here.
    if (ManSetEnvVarValue(r.name, r.value) == 1) {
      changed = true;
      if (ManEqualNoCase(r.name, "LUMTRA")) root_changed = true;
    }
  }
  CManWorkspace* w = ManGetWorkspace();
  // Without an open workspace the variables are still set; only the follow-up on projects is left
  // out.
  if (changed && w != nullptr) {
    if (root_changed) ManRecheckCpuInfoFiles();
    ManResetToolOptionStamps(*w);
    // A real-time-OS project's kernel is built again with the new settings.
    for (ManPos pos = w->GetFirstProjectPos(); pos;)
      if (CManProject* p = w->GetNextProject(pos); p != nullptr && p->GetKind() == kManProjectVantos)
        for (ManPos c = p->GetFirstConfigPos(); c;)
          if (CManConfig* config = p->GetNextConfig(c)) config->SetKernelMode(1);
    if (CManProject* active = w->GetActiveProject())
      ManNotifyManagerInfo(kManEventChanged, active, active->GetCurrentConfig());
  }
  SetModified(false);
  return true;
}

CManGuiCmnEnvPrj::CManGuiCmnEnvPrj() : ui::PropertyPage(kWorkspaceTemplate) {
  title = ManGeneralText(kManStrEnvWorkspaceTab);
}

bool CManGuiCmnEnvPrj::OnInitDialog() {
  // Any nonzero setting shows as checked; OnApply writes back just 1 or 0.
  for (size_t i = 0; i < kSwitches.size(); ++i) checks[i] = kSwitches[i].get() != 0;
  ManGetEnvSettings().StartEditing();
  return true;
}

void CManGuiCmnEnvPrj::OnCheck(int id, bool on) {
  for (size_t i = 0; i < ids::kChecks.size(); ++i)
    if (ids::kChecks[i] == id) {
      checks[i] = on;
      SetModified();
    }
}

void CManGuiCmnEnvPrj::OnDetails() {
  if (ManRunEndMsgColor() == kManAnswerOk) SetModified();
}

bool CManGuiCmnEnvPrj::OnApply() {
  for (size_t i = 0; i < kSwitches.size(); ++i) kSwitches[i].set(checks[i] ? 1 : 0);
  ManGetEnvSettings().ApplyEditing();
  SetModified(false);
  return true;
}

CManGuiCmnEnv::CManGuiCmnEnv(std::string caption) : ui::PropertySheet(0, std::move(caption)) {
  AddPage(variables);
  AddPage(workspace);
}

bool CManGuiCmnEnv::OnInitDialog() {
  ShowButton(ui::kSheetHelpId, false);
  return true;
}

// Only configurations with the standard file flag are looked at. Found and missing labels are
// counted apart, so each list has its own limit of ten. With no workspace the result is empty.
ManCpuInfoRecheck ManCollectCpuInfoRecheck() {
  ManCpuInfoRecheck out;
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return out;
  size_t missing = 0, found = 0;
  const ManCpuInfoAccess access;
  for (ManPos pos = w->GetFirstProjectPos(); pos;) {
    CManProject* p = w->GetNextProject(pos);
    for (ManPos c = p != nullptr ? p->GetFirstConfigPos() : nullptr; c;) {
      CManConfig* config = p->GetNextConfig(c);
      if (config == nullptr || !config->GetStandardFileFlag()) continue;
      // Project app with configuration Debug gives "app"[Debug]; an empty configuration name
      // leaves the brackets out.
      std::string label(1, '"');
      label.append(p->GetName()).push_back('"');
      if (const std::string n = config->GetName(1); !n.empty()) label.append("[").append(n).append("]");
      const std::string file = config->GetCpuInfoFile(1);
      // The file has to pass the check and also hold a row for this chip; a good file without that
      // row counts as missing. The row is looked up only after the check succeeds.
      const bool ok = ManCheckCpuInfoFile(file, 0) && !access.GetCpuInfoRow(file, config->GetChipName()).empty();
      if (ok) {
        add_label(out.found, found, label);
        // Every found configuration is kept, even when its label falls behind the colon line, so
        // the reload covers more than the message may name.
        out.kept.push_back(config);
      } else {
        add_label(out.missing, missing, label);
      }
    }
  }
  return out;
}

// Missing files are reported only when the option is on, and that report does not stop the
// question about the found ones. During a debug session, or on any answer but Yes, the
// configurations keep the chip information they have.
void ManRecheckCpuInfoFiles() {
  const ManCpuInfoRecheck r = ManCollectCpuInfoRecheck();
  if (!r.missing.empty() && ManReadOption(kManOptMultiCpuFile, 0) != 0) ManMessageBox(kMsgMcuMissing, {}, r.missing);
  if (r.found.empty() || ManGetHost().debug_session_running()) return;
  if (ManMessageBox(kMsgCpuInfoChanged, {}, "\n" + r.found, 0, kManBoxYesNo) != kManAnswerYes) return;
  for (CManConfig* config : r.kept) {
    // The load fills the working chip information from the file, so it must come before the
    // commit.
    config->LoadWorkingChipInfoFrom(config->GetCpuInfoFile(1), config->GetChipName());
    config->CommitWorkingChipInfo();
  }
}

void ManRunEnvironmentSheet() {
  CManGuiCmnEnv sheet(ManGeneralText(kManStrEnvCaption));
  ManRunDialog("CManGuiCmnEnv", man_env_ids::kVariablesPage, sheet);
}
