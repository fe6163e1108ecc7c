// The emulator's start settings and the link's two small dialogs.
#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/template_registry.h"
#include "ide/addins/shared/option_sheet.h"
#include "ide/addins/shared/profile.h"
#include "ide/addins/zipc/model/module.h"
#include "ide/shared/host_link.h"

namespace zipc {
namespace {

using ui::ControlKind;
// The fixed labels share the id -1, since no code has to find them again. The edits and the button
// carry ids of their own, and the edits have no text here because their contents differ from run
// to run.
inline constexpr ui::ControlSpec kPageControls[] = {
    {ControlKind::kLabel, -1, "&ZipcEmu program:", 7, 7, 160, 9},
    {ControlKind::kEdit, kPathEdit, nullptr, 7, 18, 168, 13},
    {ControlKind::kButton, kBrowseButton, "&Browse", 180, 18, 45, 13},
    {ControlKind::kLabel, -1, "&Parameters:", 7, 40, 160, 9},
    {ControlKind::kEdit, kParamsEdit, nullptr, 7, 51, 218, 13},
};
inline constexpr ui::DialogSpec kPageSpec{kPageTemplate, 0, "Setup", nullptr, 9, 232, 90, kPageControls};
// Constructed during static initialization, so the template is registered without any function
// having to be called for it.
const ui::TemplateRegistration kPageSpecRegistered{kPageSpec};

inline constexpr ui::ControlSpec kConnectControls[] = {
    {ControlKind::kList, kConnectList, nullptr, 7, 7, 180, 80},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 194, 7, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 194, 25, 50, 14},
};
inline constexpr ui::DialogSpec kConnectSpec{kConnectTemplate, 0, "Connect", nullptr, 9, 251, 94, kConnectControls};
const ui::TemplateRegistration kConnectSpecRegistered{kConnectSpec};

// Both multi-line labels have ids but no text, which leaves their contents to be filled in at run
// time. The group box around the second one is fixed.
inline constexpr ui::ControlSpec kAboutControls[] = {
    {ControlKind::kLabel, kAboutStatic, nullptr, 10, 8, 220, 44, ui::kMultiLine},
    {ControlKind::kGroupBox, -1, "ZIPC Information", 7, 56, 226, 58},
    {ControlKind::kLabel, kAboutState, nullptr, 14, 68, 212, 42, ui::kMultiLine},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 95, 120, 50, 14},
};
inline constexpr ui::DialogSpec kAboutSpec{kAboutTemplate, 0, "About", nullptr, 9, 240, 140, kAboutControls};
const ui::TemplateRegistration kAboutSpecRegistered{kAboutSpec};

}  // namespace

// The specs are local to this file and are reached from outside through these three functions. The
// references stay valid for the whole run because the specs have static storage.
const ui::DialogSpec& option_page_template() { return kPageSpec; }
const ui::DialogSpec& connect_template() { return kConnectSpec; }
const ui::DialogSpec& about_template() { return kAboutSpec; }

// A stored program path wins. Only when none is stored and the tool's folder is known is a default
// built and saved at once, so the next opening finds it in the profile.
bool COptSetup::OnInitDialog() {
  addins::Profile& p = addins::profile();
  path = p.get_string(kSection, kKeyAppName, "");
  if (path.empty() && !tool_folder_.empty()) {
    // The separator is added only when the folder does not end in one: "/opt/zipc" and
    // "/opt/zipc/" give the same path. Calling back() is valid because the folder was just found
    // not to be empty.
    path = tool_folder_ + (tool_folder_.back() == '/' ? "" : "/") + kEmulatorProgram;
    p.write_string(kSection, kKeyAppName, path);
    // Must come before params is read below: the value the member holds at this point becomes the
    // stored default and is then read back.
    p.write_string(kSection, kKeyOptions, params);
    p.flush();
  }
  params = p.get_string(kSection, kKeyOptions, "");
  return true;
}

// Each value is cut to kOptionLimit bytes on its way into the profile, while the members keep
// their full text.
void COptSetup::OnOK() {
  addins::Profile& p = addins::profile();
  p.write_string(kSection, kKeyAppName, path.substr(0, kOptionLimit));
  p.write_string(kSection, kKeyOptions, params.substr(0, kOptionLimit));
  p.flush();
}

// A cancelled choice returns false and leaves the path as it was. Nothing is stored here; that
// waits for OnOK.
bool COptSetup::OnBrowse() {
  std::optional<std::string> picked = addins::choose_program(kBrowseFilter);
  if (!picked) return false;
  path = std::move(*picked);
  return true;
}

// The page is added in the body because it is a member and does not exist yet while the base class
// is being constructed.
COptionSheet::COptionSheet(std::string tool_folder) : ui::PropertySheet(0, "Option"), page(std::move(tool_folder)) {
  AddPage(page);
  set_id(kPageTemplate);
}

bool COptionSheet::OnInitDialog() {
  addins::hide_apply_and_help(*this);
  return true;
}

}  // namespace zipc
