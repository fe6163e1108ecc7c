/*
 * Keeps six working colours in one shared object between the stored settings and the dialog. The
 * dialog fills its buttons from them and writes them back on OK, while ApplyEditing alone carries
 * them into the settings. Colours are numbered from 1 and the arrays from 0, hence the shifts by
 * one.
 */
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"

#include "common/ui/model/prompts.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/util/host.h"

uint32_t CManEnvSettings::GetColor(int number) const {
  if (number < 1 || number > 6) return 0;
  // The first access loads the stored colours even through a const reader.
  if (!started_) const_cast<CManEnvSettings*>(this)->StartEditing();
  return working_[static_cast<size_t>(number - 1)];
}

void CManEnvSettings::SetColor(int number, uint32_t color) {
  if (number < 1 || number > 6) return;
  if (!started_) StartEditing();
  working_[static_cast<size_t>(number - 1)] = color;
}

void CManEnvSettings::StartEditing() {
  CManSettings* s = ManGetSettings();
  // Without settings every working colour becomes 0.
  for (int n = 1; n <= 6; ++n) working_[static_cast<size_t>(n - 1)] = s != nullptr ? s->GetMessageColor(n) : 0;
  started_ = true;
}

void CManEnvSettings::ApplyEditing() {
  CManSettings* s = ManGetSettings();
  // Colours never loaded are not written, or the initial zeros would overwrite the stored ones.
  if (s == nullptr || !started_) return;
  for (int n = 1; n <= 6; ++n) s->SetMessageColor(n, working_[static_cast<size_t>(n - 1)]);
}

CManEnvSettings& ManGetEnvSettings() {
  static CManEnvSettings settings;
  return settings;
}

bool CManColorButton::Choose() {
  const std::optional<uint32_t> chosen = ui::runner().colour_dialog(0);
  if (!chosen) return false;
  // The top byte is dropped: 0xFF123456 becomes 0x123456.
  color = *chosen & 0xFFFFFFu;
  return true;
}

void CManGuiEndMsgColor::OnInitDialog() {
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i].color = ManGetEnvSettings().GetColor(static_cast<int>(i) + 1);
}

bool CManGuiEndMsgColor::OnButton(int id) {
  const int i = id - man_end_msg_color_ids::kFirstButton;
  if (i < 0 || i >= man_end_msg_color_ids::kButtonCount) return false;
  return buttons[static_cast<size_t>(i)].Choose();
}

void CManGuiEndMsgColor::OnOK() {
  for (size_t i = 0; i < buttons.size(); ++i) ManGetEnvSettings().SetColor(static_cast<int>(i) + 1, buttons[i].color);
}

int ManRunEndMsgColor() {
  CManGuiEndMsgColor dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiEndMsgColor", man_end_msg_color_ids::kDialog, dialog);
  // Any other answer discards the buttons' colours with the dialog.
  if (answer == kManAnswerOk) dialog.OnOK();
  return answer;
}
