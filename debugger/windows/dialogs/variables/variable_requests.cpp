/*
 * Copies data between ide::DialogRequest and the dialog objects: DebTakeRequest presets a dialog
 * before it runs, DebGiveRequest collects what it left. Items are found by their position in texts
 * and values, so the slot numbers must agree in both directions and with the caller. Slots missing
 * from a short request are read as defaults.
 */
#include "debugger/windows/dialogs/variables/variable_requests.h"

#include "debugger/windows/dialogs/variables/variable_dialogs.h"

namespace {

int32_t value_at(const ide::DialogRequest& r, size_t i, int32_t none) { return i < r.values.size() ? r.values[i] : none; }
const std::string& text_at(const ide::DialogRequest& r, size_t i) {
  // Static, because the function hands out a reference that must outlive the call.
  static const std::string kNone;
  return i < r.texts.size() ? r.texts[i] : kNone;
}

}  // namespace

void DebTakeRequest(CEditVariableDlg& d, const ide::DialogRequest& r) {
  d.name = text_at(r, 0);
  d.value.radix = value_at(r, 0, 0);
  // Radix, size and kind are set before the value, so that SetCurrentText parses with them in
  // place.
  d.value.SetSize(static_cast<uint32_t>(value_at(r, 1, 1)));
  d.floating = value_at(r, 2, 0) != 0;
  if (d.floating) d.value.typed().kind = kValueFloat;
  if (value_at(r, 3, 0)) d.SetCurrentValue(static_cast<uint32_t>(value_at(r, 4, 0)));
  else d.SetCurrentText(text_at(r, 1));
}

void DebGiveRequest(CEditVariableDlg& d, ide::DialogRequest& r) {
  // Makes sure that slot 1 exists; a name in slot 0 stays.
  r.texts.resize(2);
  const auto& t = d.Controls().text;
  const auto typed = t.find(CEditVariableDlg::kValueEdit);
  r.texts[1] = d.floating ? (typed == t.end() ? std::string() : typed->second) : d.value.Format();
}

void DebTakeRequest(CViewArrayRangeDlg& d, const ide::DialogRequest& r) {
  d.description = text_at(r, 0);
  d.count = value_at(r, 0, 1);
  d.first.SetInt(static_cast<uint32_t>(value_at(r, 1, 0)));
  d.last.SetInt(static_cast<uint32_t>(value_at(r, 2, 0)));
}

void DebGiveRequest(CViewArrayRangeDlg& d, ide::DialogRequest& r) {
  r.values.resize(3);
  r.values[1] = static_cast<int32_t>(d.first.GetInt());
  r.values[2] = static_cast<int32_t>(d.last.GetInt());
}

void DebTakeRequest(CViewWatchDlg& d, const ide::DialogRequest& r) {
  d.name.text = text_at(r, 0);
  const int32_t number = value_at(r, 0, 1);
  // Window 3 becomes index 2 and goes back as 3; a number outside 1 to 4 falls back to the first
  // window.
  d.index = number >= 1 && number <= 4 ? number - 1 : 0;
  d.mode = value_at(r, 1, 0);
}

void DebGiveRequest(CViewWatchDlg& d, ide::DialogRequest& r) {
  r.texts = {d.name.text};
  r.values = {d.index + 1, d.mode};
}

void DebTakeRequest(CCmdLogSettingDlg& d, const ide::DialogRequest& r) {
  // The file name among the texts is not read here, since the constructor takes it.
  d.state = value_at(r, 0, 0) != 0 ? 1 : 0;
  d.message = value_at(r, 1, 0) != 0 ? 1 : 0;
}

void DebGiveRequest(CCmdLogSettingDlg& d, ide::DialogRequest& r) {
  r.values = {d.state, d.message};
}

void DebTakeRequest(CRunBootRomDlg& d, const ide::DialogRequest& r) { d.do_not_ask = value_at(r, 0, 1) != 0 ? 1 : 0; }

void DebGiveRequest(CRunBootRomDlg& d, ide::DialogRequest& r) { r.values = {d.do_not_ask, d.answer}; }
