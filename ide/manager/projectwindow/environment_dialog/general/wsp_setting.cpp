/*
 * Copies three mode values out of the open workspace, lets a view change the copy through item
 * ids, and writes back on OK. OnInitDialog has to run before the view is shown, because it builds
 * the groups that OnItemChecked matches ids against. values and groups share one order, debug,
 * save, load, and are joined by index alone. The dialog is entered through ManRunWspSetting or
 * through the series' slot, which is filled during static initialisation.
 */
#include "ide/manager/projectwindow/environment_dialog/general/wsp_setting.h"

#include <optional>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/environment_dialog/general/general_texts.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"

namespace {

namespace ids = man_wsp_setting_ids;

// A value outside 0 to 2 becomes 1. A stored 7 therefore shows the middle item, and OnOK writes 1
// even if nothing was clicked, since 1 differs from 7.
int clamp_value(int v) { return v < 0 || v > 2 ? 1 : v; }

// The series' workspace-settings slot: the dialog's view shown at once
// (the series has asked the host already); without a view, cancelled.
const bool kSeriesSlotLent = [] {
  ManSeriesWindowSlots().workspace_settings = [] {
    CManGuiWspSetting dialog;
    dialog.OnInitDialog();
    ManDialogRequest request;
    const std::optional<int> answer = ui::show_dialog("CManGuiWspSetting", &dialog, request);
    if (answer && *answer == kManAnswerOk) dialog.OnOK();
    return answer.value_or(kManAnswerCancel);
  };
  return true;
}();

}  // namespace

void CManGuiWspSetting::OnInitDialog() {
  CManWorkspace* w = ManGetWorkspace();
  // Without a workspace the values stay 0, and OnOK writes nothing.
  if (w != nullptr)
    values = {clamp_value(w->GetDebugStartMode()), clamp_value(w->GetSaveSetupMode()),
              clamp_value(w->GetTargetLoadMode())};
  groups = {
      {ManGeneralText(kManStrWspDebugGroup), ids::kDebugGroup,
       {ManGeneralText(kManStrDebugNo), ManGeneralText(kManStrDebugYes), ManGeneralText(kManStrDebugWizard)}},
      {ManGeneralText(kManStrWspSaveGroup), ids::kSaveGroup,
       {ManGeneralText(kManStrSaveNo), ManGeneralText(kManStrSaveYes), ManGeneralText(kManStrSaveAsk)}},
      {ManGeneralText(kManStrWspLoadGroup), ids::kLoadGroup,
       {ManGeneralText(kManStrLoadNo), ManGeneralText(kManStrLoadYes), ManGeneralText(kManStrLoadAsk)}},
  };
  for (size_t g = 0; g < groups.size(); ++g) groups[g].checked = values[g];
}

void CManGuiWspSetting::OnItemChecked(int id) {
  const int value = id & 0xF;
  if (value > 2) return;
  for (size_t g = 0; g < groups.size(); ++g)
    if ((id & 0xF000) == groups[g].group_bits) {
      values[g] = value;
      groups[g].checked = value;
    }
}

void CManGuiWspSetting::OnOK() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  // Equal values skip the setter, so an OK without changes does not mark the workspace modified.
  if (values[0] != w->GetDebugStartMode()) w->SetDebugStartMode(values[0]);
  if (values[1] != w->GetSaveSetupMode()) w->SetSaveSetupMode(values[1]);
  if (values[2] != w->GetTargetLoadMode()) w->SetTargetLoadMode(values[2]);
}

int ManRunWspSetting() {
  CManGuiWspSetting dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiWspSetting", man_wsp_setting_ids::kDialog, dialog);
  if (answer == kManAnswerOk) dialog.OnOK();
  return answer;
}
