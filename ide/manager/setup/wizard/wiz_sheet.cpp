/*
 * Leads a debugger set-up record through a row of wizard pages and decides at each step, from the
 * debugger and target lists, which pages can be left out. Pages fill themselves from the record,
 * and their Next handlers write what later pages depend on. They reach one another through the
 * sheet, whose lookups tell the kind, type and entry chosen so far. A skip activates the neighbour
 * of the wanted page and then lets the sheet make its ordinary single step. Pending bits hold
 * Finish back on the earlier pages; from the password page on, Finish resolves module, product id
 * and protocol.
 */
#include "ide/manager/setup/wizard/wiz_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/setup/num_value.h"
#include "ide/manager/setup/setup_exchange.h"
#include "ide/manager/setup/wizard/wizard_strings.h"
#include "ide/manager/setup/wizard/wizard_templates.h"
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"
#include "ide/manager/util/paths.h"

namespace setup_wizard {

namespace {

// A path field holds at most this many characters.
constexpr size_t kPathLimit = 2048;

// A view of the first kListLimit entries at most, without copying them; it must not outlive the
// vector. The searches in this file go through it, so an entry beyond the limit is neither offered
// nor found.
template <class T>
auto first_n(const std::vector<T>& v) {
  return std::span<const T>(v.data(), std::min(v.size(), kListLimit));
}

std::string decimal(uint32_t v) { return std::to_string(v); }

// A number field of a page taken in through the set-up exchange: false,
// with the focus back in the edit, when refused; the page tells no more.
bool take_number(ui::PropertyPage& page, int id, const std::string& text, NumValue& value) {
  ManSetupControls controls;
  controls.text[id] = text;
  // True takes the control's text into the value; the password page passes false to turn a value
  // into text.
  ManSetupExchange dx(controls, true);
  if (ManDDXSetupRangedNumber(dx, id, value)) return true;
  page.FocusControl(dx.result()->focus_control);
  return false;
}

// The browse buttons' open-file dialog: the procedure files first, the
// folder of the edit's file to start in, else the one the slot remembers.
void browse_into(std::string& field) {
  RegisterWizardTexts();
  // An empty folder leaves the choice to the remembered one.
  const std::string folder = field.empty() ? std::string() : ManSplitPathParts(field, kManPartsDriveFolder);
  ManEditField edit{field};
  // An empty result leaves the field as it was.
  if (!ManPickFileIntoEdit(WizardText(kBatchFilterId), kBatchFolderSlot, WizardText(kBatchTitleId), &edit, folder).empty())
    field = edit.text;
}

}  // namespace

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is defined for unsigned char values and EOF, so a plain char above 0x7F,
           // which may be negative, is converted first.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Resolves the module from kind and type, then product id and protocol from kind, device and type.
// For an emulator "EQ7041" on USB the test lists give "Wd513e2.dll" and 0x200. What finds no match
// keeps its old value in the record.
void SelectTargetFromLists(const WizardLists& lists, WizardSetup& s) {
  const TargetEntry* chosen = nullptr;
  for (const TargetEntry& t : first_n(lists.targets)) {
    if (t.kind != s.debug_type) continue;
    if (SameIgnoringCase(t.name, s.emulator_type)) {
      chosen = &t;
      break;
    }
    // The first target of the kind is held as a fallback; the search goes on, since a later one
    // may have the right name.
    if (!chosen) chosen = &t;
  }
  if (chosen) s.target_dll = chosen->dll;
  for (const DebuggerEntry& d : first_n(lists.debuggers)) {
    if (d.kind != s.debug_type || d.device_kind != s.device_kind) continue;
    // An entry without a name serves whatever type is chosen.
    if (!d.name.empty() && !SameIgnoringCase(d.name, s.emulator_type)) continue;
    s.product_id = d.product_id;
    s.protocol = d.protocol;
    break;
  }
}

// ---- the page base

WizardSetup& CWizPage::setup() { return wiz_.setup(); }
const WizardLists& CWizPage::lists() const { return wiz_.lists(); }

// Arranges that the sheet's next single step ends on page p. From page 1 to 7, page 6 is activated
// in passing and the returned 0 lets the sheet step on to 7. The passed page is made and filled
// then, so the record must already hold what it reads.
int CWizPage::LandNext(int p) {
  if (p - 1 != wiz_.GetActiveIndex()) wiz_.ActivateInPassing(p - 1);
  return 0;
}

// The mirror of LandNext: to reach page 1 from 7, page 2 is activated first and the sheet steps
// back from there.
int CWizPage::LandBack(int p) {
  if (p + 1 != wiz_.GetActiveIndex()) wiz_.ActivateInPassing(p + 1);
  return 0;
}

// A refused field keeps the wizard open, and nothing is resolved until the fields pass. The page's
// own index goes along because FinishFrom treats the first pages differently.
bool CWizPage::OnWizardFinish() {
  if (!CheckFields()) return false;
  wiz_.FinishFrom(wiz_.GetPageIndex(this));
  return true;
}

// ---- start

CWizStartPage::CWizStartPage(CWizSheet& w) : CWizPage(StartTemplate(), w) {}

bool CWizStartPage::OnInitDialog() {
  // Cleared when the page is made; the later steps can then simply set it to 1 and need not reset
  // it.
  setup().change_flag = 0;
  return true;
}

bool CWizStartPage::OnSetActive() {
  wiz_.EnableButton(ui::kWizardBackId, false);
  wiz_.EnableButton(ui::kWizardNextId, true);
  return true;
}

// ---- debugger kind

CWizDebTypPage::CWizDebTypPage(CWizSheet& w) : CWizPage(DebTypTemplate(), w) {}

namespace {

// The first debugger entry of the kind that a target entry of the same
// kind and name serves.
const DebuggerEntry* served_entry(const WizardLists& l, int kind) {
  for (const DebuggerEntry& d : first_n(l.debuggers)) {
    if (d.kind != kind) continue;
    for (const TargetEntry& t : first_n(l.targets))
      if (t.kind == kind && t.name == d.name) return &d;
  }
  return nullptr;
}

void standard_buttons(CWizSheet& w) {
  w.EnableButton(ui::kWizardBackId, true);
  w.EnableButton(ui::kWizardNextId, true);
  w.UpdateFinishButton();
}

}  // namespace

void CWizDebTypPage::FillFromSetup() {
  items.clear();
  selected = -1;
  // The kind number is also the index into kind_names. A kind is listed if a debugger entry and a
  // target entry of equal name exist for it.
  for (int kind = 0; kind < 3; ++kind) {
    if (!served_entry(lists(), kind)) continue;
    if (kind == setup().debug_type) selected = static_cast<int>(items.size());
    items.push_back({lists().kind_names[static_cast<size_t>(kind)], kind});
  }
  if (items.empty()) {
    // Nothing offered yet: the page tries again at its next showing.
    K = setup().debug_type;
    filled_ = false;
    return;
  }
  // The stored kind is not among those offered, so the first offered one is taken.
  if (selected < 0) selected = 0;
  K = items[static_cast<size_t>(selected)].kind;
}

void CWizDebTypPage::Select(int index) {
  if (items.empty()) return;
  // An index outside the list, such as -1, selects the first line.
  selected = index >= 0 && index < static_cast<int>(items.size()) ? index : 0;
  K = items[static_cast<size_t>(selected)].kind;
}

void CWizDebTypPage::apply() { setup().debug_type = K; }

bool CWizDebTypPage::OnSetActive() {
  FillOnce();
  standard_buttons(wiz_);
  return true;
}

// The type page is the default landing. It is left out when there is nothing to choose, that is,
// when the entry has no name or the kind has one target, and the kind and flags allow it. An
// emulator whose entry names a device still goes there. A monitor with the password flag and one
// target goes from page 1 to 3.
int CWizDebTypPage::OnWizardNext() {
  WizardSetup& s = setup();
  wiz_.ClearPending(kPendingDebType);
  s.debug_type = K;
  int land = kIceTypPage;
  if (const DebuggerEntry* d = served_entry(lists(), K)) {
    if (d->name.empty() || wiz_.N(K) == 1) {
      // The type page may not be shown, so its T is set from here; the later lookups by type
      // depend on it.
      wiz_.ice_.T = d->name;
      s.password_flag = 0;
      // An entry without a device, such as the simulator's, needs no password, loading or device
      // page; the clock page is passed on the way.
      if (d->device.empty()) {
        land = kSBatchPage;
      } else if (d->flags & kDebPassword) {
        s.password_flag = 1;
        if (K == kKindMonitor) land = kPasswordPage;
      } else if (!(d->flags & kDebMonitorLoad) && K == kKindMonitor) {
        land = kDevModePage;
      }
      // The first target of the kind supplies the module, since the type page may not get the
      // chance to settle it.
      for (const TargetEntry& t : first_n(lists().targets))
        if (t.kind == K) {
          s.target_dll = t.dll;
          break;
        }
    }
    if (K != kKindEmulator) {
      s.emulator_type = d->name.empty() ? "Normal" : d->name;
      s.monitor_load_condition = 0;
    }
  }
  wiz_.UpdateFinishButton();
  // What these two pages show depends on the kind just chosen, so they have to fill again. The
  // marks are set before LandNext, which may already make one of them.
  wiz_.devmode_.MarkToFill();
  wiz_.monload_.MarkToFill();
  return LandNext(land);
}

int CWizDebTypPage::OnWizardBack() { return 0; }

// ---- type and core

CWizIceTypPage::CWizIceTypPage(CWizSheet& w) : CWizPage(IceTypTemplate(), w) {}

bool CWizIceTypPage::has_cores() const {
  return selected >= 0 && items[static_cast<size_t>(selected)].cores > 0;
}

// Turns the module in the record back into a type name, so that the list can open on the type the
// file was saved with. If no target of the kind has that module, the stored type stays.
bool CWizIceTypPage::OnInitDialog() {
  for (const TargetEntry& t : first_n(lists().targets))
    if (t.kind == setup().debug_type && t.dll == setup().target_dll) {
      setup().emulator_type = t.name;
      break;
    }
  return true;
}

void CWizIceTypPage::fill_cores(int count) {
  core_count = count;
  // Four cores read "(0-3)"; a count of 0 also gives "(0-0)" rather than a negative end.
  core_label = "Debug core ID(0-" + std::to_string(count > 0 ? count - 1 : 0) + "):";
  cores_shown = true;
  // A stored core the type does not have falls back to 0: core 3 is kept with four cores but not
  // with two.
  core_selected = setup().core_id >= 0 && setup().core_id < count ? setup().core_id : 0;
}

void CWizIceTypPage::FillFromSetup() {
  items.clear();
  selected = -1;
  cores_shown = false;
  core_count = 0;
  std::string last;
  for (const TargetEntry& t : first_n(lists().targets)) {
    // A repeat is recognised against the line added last, so entries of the same name have to
    // stand together in the list to give one line.
    if (t.name.empty() || t.kind != setup().debug_type || SameIgnoringCase(t.name, last)) continue;
    int cores = 0;
    // Each type keeps its own core count: the one after the "*" of its
    // first chip, when both name and chip carry one.
    if (t.name.find('*') != std::string::npos && !t.mcus.empty()) {
      const size_t star = t.mcus.front().find('*');
      // "KQ51242*4" gives 4. atoi yields 0 when no digits follow the star, which counts as having
      // no cores.
      if (star != std::string::npos) cores = std::atoi(t.mcus.front().c_str() + star + 1);
    }
    items.push_back({t.name, cores});
    last = t.name;
  }
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].text == setup().emulator_type) {
      Select(static_cast<int>(i));
      break;
    }
  // With no stored type in the list the first is taken; on an empty list this call clears T.
  if (selected < 0) Select(0);
  wiz_.EnableButton(ui::kWizardNextId, !items.empty());
}

void CWizIceTypPage::Select(int index) {
  // Hidden first, because a name without a star does not bring the cores back.
  cores_shown = false;
  if (items.empty()) {
    selected = -1;
    T.clear();
    return;
  }
  selected = index >= 0 && index < static_cast<int>(items.size()) ? index : 0;
  const Item& it = items[static_cast<size_t>(selected)];
  T = it.text;
  if (T.find('*') != std::string::npos) fill_cores(it.cores);
}

void CWizIceTypPage::apply() { setup().emulator_type = T; }

bool CWizIceTypPage::OnSetActive() {
  switch (setup().debug_type) {
    case kKindEmulator: prompt_id = kEmulatorPromptId, group_id = kEmulatorGroupId; break;
    case kKindSimulator: prompt_id = kSimulatorPromptId, group_id = kSimulatorGroupId; break;
    default: prompt_id = group_id = 0; break;
  }
  wiz_.EnableButton(ui::kWizardBackId, true);
  // Filled at every showing, not once, since Back may have led to another kind in between. This
  // also settles whether Next is enabled, so Next is not set here.
  FillFromSetup();
  wiz_.UpdateFinishButton();
  return true;
}

// Chooses the landing by kind and flags. A simulator goes to 7. An emulator goes to 3 with the
// password flag, else to 4 with monitor loading, else to 5. Other kinds go to 3 or 5. Without an
// entry for the type, page 3 follows and core and flags stay as they were.
int CWizIceTypPage::OnWizardNext() {
  WizardSetup& s = setup();
  wiz_.ClearPending(kPendingIceType);
  int land = kPasswordPage;
  if (const DebuggerEntry* e = wiz_.E()) {
    // A type without cores records 0, so a core chosen for an earlier type does not linger.
    s.core_id = has_cores() && cores_shown ? core_selected : 0;
    s.password_flag = 0;
    const int k = wiz_.K();
    if (k == kKindSimulator) {
      s.monitor_load = s.monitor_load_condition = 0;
      land = kSBatchPage;
    } else if (k == kKindEmulator) {
      if (e->flags & kDebPassword) {
        s.password_flag = 1;
        land = kPasswordPage;
      } else if (e->flags & kDebMonitorLoad) {
        s.monitor_load = 1;
        land = kMonLoadPage;
      } else {
        s.monitor_load = s.monitor_load_condition = 0;
        land = kDevModePage;
      }
    } else {
      s.monitor_load = s.monitor_load_condition = 0;
      if (e->flags & kDebPassword) s.password_flag = 1;
      land = (e->flags & kDebPassword) ? kPasswordPage : kDevModePage;
    }
  }
  wiz_.UpdateFinishButton();
  s.emulator_type = T;
  // Marking comes before LandNext on purpose. Going from page 2 to 5 activates page 4 in passing,
  // and it must take the loading condition just written, not keep its old box.
  wiz_.devmode_.MarkToFill();
  wiz_.monload_.MarkToFill();
  return LandNext(land);
}

int CWizIceTypPage::OnWizardBack() { return 0; }

// ---- password

CWizPasswordPage::CWizPasswordPage(CWizSheet& w) : CWizPage(PasswordTemplate(), w) {}

// Builds the edit's text with the same exchange that reads it back, run in the opposite direction.
void CWizPasswordPage::FillFromSetup() {
  value = setup().password;
  ManSetupControls controls;
  ManSetupExchange dx(controls, false);
  NumValue n(value);
  ManDDXSetupNumber(dx, kPasswordEdit, n);
  text = controls.text[kPasswordEdit];
}

bool CWizPasswordPage::CheckFields() {
  NumValue n(value);
  // Hexadecimal applies to text without a prefix; D'16 is still taken as decimal 16.
  n.SetRadix(kManRadixHex);
  n.range_test = 1;  // every 32-bit value is a password
  if (!take_number(*this, kPasswordEdit, text, n)) return false;
  // Replaced after acceptance only, so a refused text leaves the last good value.
  value = n.GetValue();
  return true;
}

void CWizPasswordPage::apply() { setup().password = value; }

bool CWizPasswordPage::OnSetActive() {
  FillOnce();
  standard_buttons(wiz_);
  return true;
}

// Page 4 follows for an emulator that loads a monitor program; otherwise loading is switched off
// and page 5 follows. Without an entry the record's loading fields are left alone and page 4
// follows.
int CWizPasswordPage::OnWizardNext() {
  WizardSetup& s = setup();
  int land = kMonLoadPage;
  if (const DebuggerEntry* e = wiz_.E()) {
    if (wiz_.K() == kKindEmulator && (e->flags & kDebMonitorLoad)) {
      s.monitor_load = 1;
    } else {
      s.monitor_load = s.monitor_load_condition = 0;
      land = kDevModePage;
    }
  }
  s.password = value;
  wiz_.devmode_.MarkToFill();
  wiz_.monload_.MarkToFill();
  return LandNext(land);
}

int CWizPasswordPage::OnWizardBack() {
  if (wiz_.E()) {
    // Going back withdraws the flag; Next on the kind or type page sets it again if the entry asks
    // for a password.
    setup().password_flag = 0;
    // With one target of the kind the type page was left out on the way here, so Back leaves it
    // out too.
    if (wiz_.K() != kKindEmulator && wiz_.N(wiz_.K()) == 1) return LandBack(kDebTypPage);
  }
  return 0;
}

// ---- monitor loading

CWizMonLoadPage::CWizMonLoadPage(CWizSheet& w) : CWizPage(MonLoadTemplate(), w) {}

void CWizMonLoadPage::FillFromSetup() { checked = setup().monitor_load_condition != 0; }
void CWizMonLoadPage::apply() { setup().monitor_load_condition = checked ? 1 : 0; }

bool CWizMonLoadPage::OnSetActive() {
  FillOnce();
  standard_buttons(wiz_);
  return true;
}

int CWizMonLoadPage::OnWizardNext() {
  wiz_.ClearPending(kPendingMonLoad);
  setup().monitor_load_condition = checked ? 1 : 0;
  wiz_.devmode_.MarkToFill();
  return 0;
}

int CWizMonLoadPage::OnWizardBack() {
  const DebuggerEntry* e = wiz_.E();
  // Without the password flag page 3 was skipped going forward, so Back goes from 4 to 2.
  if (e && wiz_.K() == kKindEmulator && !(e->flags & kDebPassword)) return LandBack(kIceTypPage);
  return 0;
}

// ---- communication device

// The serial layer opens "COMn" as /dev/ttyS(n-1); the USB serial
// adapters present follow the four.
std::vector<std::string> usb_serial_ports() {
  std::vector<std::string> ports;
  std::error_code ec;
  // With an error code passed, a /dev that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) ports.push_back(entry.path().string());
  }
  // A directory is read in no defined order; sorting keeps the list steady between runs.
  std::sort(ports.begin(), ports.end());
  return ports;
}

std::function<std::vector<std::string>()> CWizDevModePage::extra_ports = usb_serial_ports;

CWizDevModePage::CWizDevModePage(CWizSheet& w) : CWizPage(DevModeTemplate(), w) {}

// An entry belongs to the chosen type if its name says so, or if it has no name but does have a
// device.
bool CWizDevModePage::matches(const DebuggerEntry& d) const {
  return d.kind == wiz_.K() &&
         ((!d.name.empty() && SameIgnoringCase(d.name, wiz_.T())) || (d.name.empty() && !d.device.empty()));
}

void CWizDevModePage::fill_devices() {
  devices.clear();
  for (const DebuggerEntry& d : first_n(lists().debuggers)) {
    if (d.kind != wiz_.K()) continue;
    if (!d.name.empty() && SameIgnoringCase(d.name, wiz_.T())) devices.push_back({d.device, d.device_kind});
    else if (d.name.empty() && !d.device.empty()) devices.push_back({d.device, 0});
  }
}

// The rates come from the first matching serial entry; without one the list stays empty.
void CWizDevModePage::fill_bauds() {
  bauds.clear();
  for (const DebuggerEntry& d : first_n(lists().debuggers))
    if (matches(d) && d.device_kind == kDeviceRs) {
      bauds = d.bauds;
      break;
    }
}

bool CWizDevModePage::OnInitDialog() {
  // Host, USB name and port are read when the page is made and not in FillFromSetup, so a refill
  // after another type was chosen leaves them alone.
  host = setup().host;
  usb = setup().usb_device;
  ports = {"COM1", "COM2", "COM3", "COM4"};
  if (extra_ports)
    for (std::string& p : extra_ports()) ports.push_back(std::move(p));
  port = setup().port.empty() ? "COM1" : setup().port;
  return true;
}

// Settles on a device that the type offers. The offered kinds are gathered as bits and the
// matching entries counted; a lone entry decides by itself. Otherwise the stored kind is kept if
// offered, then RS is tried, then LAN. Stored LAN with RS and USB offered ends at RS; stored RS
// with LAN and USB offered ends at LAN.
void CWizDevModePage::FillFromSetup() {
  const int k = wiz_.K();
  // A monitor starts from the serial device whatever the record says.
  device_kind = k == kKindMonitor ? kDeviceRs : setup().device_kind;
  unsigned offered = 0;
  int matched = 0;
  for (const DebuggerEntry& d : first_n(lists().debuggers)) {
    if (d.kind != k) continue;
    if (matches(d)) {
      offered |= 1u << d.device_kind;
      ++matched;
    }
    if (d.device_kind == device_kind) device = d.device;
  }
  auto has = [&](int kind) { return (offered & (1u << kind)) != 0; };
  if (matched == 1) {
    for (int kind = 0; kind < 3; ++kind)
      if (has(kind)) {
        device_kind = kind;
        break;
      }
  } else if (!has(device_kind)) {
    device_kind = kDeviceRs;
    device = "RS";
  }
  switch (device_kind) {
    case kDeviceLan:
      if (has(kDeviceLan)) device = "LAN";
      else device_kind = kDeviceRs, device = "RS";
      break;
    case kDeviceUsb:
      if (has(kDeviceUsb)) device = "USB";
      else device_kind = kDeviceRs, device = "RS";
      break;
    default:
      if (has(kDeviceRs)) device = "RS";
      else device_kind = kDeviceLan, device = "LAN";
      break;
  }
  layout();
}

void CWizDevModePage::layout() {
  details_shown = device_kind != kDeviceUsb;
  port_shown = baud_shown = device_kind == kDeviceRs;
  host_shown = device_kind == kDeviceLan;
  // Port and host share one label: its text follows the device, and USB has none.
  port_label_id = device_kind == kDeviceRs ? kPortNameId : device_kind == kDeviceLan ? kHostNameId : 0;
  if (device_kind == kDeviceRs) {
    fill_bauds();
    baud = decimal(setup().baud_rate);
  }
}

// A serial device needs port and rate, LAN needs a host, and USB needs no more than the device
// name.
void CWizDevModePage::next_rule() {
  bool ok = !device.empty();
  if (device_kind == kDeviceRs) ok = ok && !port.empty() && !baud.empty();
  else if (device_kind == kDeviceLan) ok = ok && !host.empty();
  next_enabled = ok;
  wiz_.EnableButton(ui::kWizardNextId, ok);
}

// Changes the page alone; the record keeps the old device until the page is applied, which lets
// Next notice the difference. An index outside the list is ignored.
void CWizDevModePage::ChooseDevice(int index) {
  if (index < 0 || index >= static_cast<int>(devices.size())) return;
  device = devices[static_cast<size_t>(index)].text;
  device_kind = devices[static_cast<size_t>(index)].kind;
  layout();
  next_rule();
}

void CWizDevModePage::FieldsChanged() { next_rule(); }

bool CWizDevModePage::OnSetActive() {
  // The list is rebuilt at each showing because the type may have changed. next_rule comes after
  // FillOnce, since it judges the fields filled there.
  fill_devices();
  baud = decimal(setup().baud_rate);
  FillOnce();
  next_rule();
  wiz_.UpdateFinishButton();
  return true;
}

void CWizDevModePage::apply() {
  WizardSetup& s = setup();
  s.device_kind = device_kind;
  // Just the chosen device's fields are written, so the settings of the other devices survive in
  // the record.
  if (device_kind == kDeviceRs) {
    s.port = port;
    uint32_t v = 0;
    // The rate must be a plain decimal number: "9600" gives 9600, while text that is refused or
    // carries a radix quote, such as D'9600, gives 0.
    s.baud_rate = ManCheckOptionValue(v, baud, 10) == 1 && baud.find('\'') == std::string::npos ? v : 0;
  } else if (device_kind == kDeviceLan) {
    s.host = host;
  } else {
    s.usb_device = usb;
  }
}

int CWizDevModePage::OnWizardNext() {
  wiz_.ClearPending(kPendingDevice);
  wiz_.UpdateFinishButton();
  // Compared before the page's device is written to the record; afterwards the two would be equal
  // and the change would go unseen.
  if (setup().device_kind != device_kind) setup().change_flag = 1;
  const int k = wiz_.K();
  if (k == kKindEmulator) {
    // Without the clock flag page 6 is passed and 7 follows. An emulator is judged by the entry of
    // its name, a monitor by whether one of its kind lacks the flag.
    if (const DebuggerEntry* n = wiz_.NamedT(); n && !(n->flags & kDebClock)) return LandNext(kSBatchPage);
  } else if (k == kKindMonitor) {
    if (wiz_.AnyOfKindLacks(kKindMonitor, kDebClock)) return LandNext(kSBatchPage);
  }
  return 0;
}

// Undoes the skips of the way forward. An emulator returns to 4 if it loads a monitor, else to 3
// with a password, else to 2; a monitor returns to 3 or 1. The loading fields are set again to
// agree with the entry.
int CWizDevModePage::OnWizardBack() {
  WizardSetup& s = setup();
  const int k = wiz_.K();
  int land = kMonLoadPage;
  const DebuggerEntry* d = nullptr;
  if (k == kKindEmulator) {
    for (const DebuggerEntry& e : first_n(lists().debuggers))
      if (e.kind == kKindEmulator && SameIgnoringCase(e.name, wiz_.T())) {
        d = &e;
        break;
      }
    if (d && (d->flags & kDebMonitorLoad)) {
      s.monitor_load = 1;
    } else if (d) {
      s.monitor_load = s.monitor_load_condition = 0;
      land = (d->flags & kDebPassword) ? kPasswordPage : kIceTypPage;
    }
  } else if (k == kKindMonitor && (d = wiz_.FirstOfKind(kKindMonitor))) {
    s.monitor_load = s.monitor_load_condition = 0;
    land = (d->flags & kDebPassword) ? kPasswordPage : kDebTypPage;
  }
  // An incomplete device may have disabled Next, and that state must not follow the user to the
  // earlier page.
  wiz_.EnableButton(ui::kWizardNextId, true);
  return LandBack(land);
}

// ---- clock

CWizClockPage::CWizClockPage(CWizSheet& w) : CWizPage(ClockTemplate(), w) {}

void CWizClockPage::FillFromSetup() {
  freq = setup().main_freq;
  freq_text = decimal(freq);
  // The first choice, 0, stands for a non-zero clock_up_mode.
  choice = setup().clock_up_mode != 0 ? 0 : 1;
}

// Accepts kMinFreq to kMaxFreq, both ends included, and reads plain text as decimal. With the
// range of 1 to 64, H'40 passes and H'41 is refused.
bool CWizClockPage::CheckFields() {
  NumValue n(freq);
  n.SetRadix(kManRadixDec);
  n.range_test = 1;
  n.lower = kMinFreq;
  n.upper = kMaxFreq;
  if (!take_number(*this, kFreqEdit, freq_text, n)) return false;
  freq = n.GetValue();
  return true;
}

void CWizClockPage::apply() {
  setup().main_freq = freq;
  setup().clock_up_mode = choice == 0 ? 1 : 0;
}

bool CWizClockPage::OnSetActive() {
  FillOnce();
  speed_shown = wiz_.K() != kKindMonitor;
  standard_buttons(wiz_);
  return true;
}

int CWizClockPage::OnWizardNext() {
  apply();
  return 0;
}

int CWizClockPage::OnWizardBack() {
  if (wiz_.K() == kKindSimulator) {
    // More than one simulator target means the type page was shown, so Back returns to it;
    // otherwise it goes to the kind page.
    const bool two = wiz_.FirstOfKind(kKindSimulator) && wiz_.N(kKindSimulator) > 1;
    return LandBack(two ? kIceTypPage : kDebTypPage);
  }
  return 0;
}

// ---- start-up batch

namespace {

bool path_fits(const std::string& p, ui::PropertyPage& page, int id) {
  // A path of exactly 2048 characters still fits; a longer one gets the focus and stays on the
  // page.
  if (p.size() <= kPathLimit) return true;
  page.FocusControl(id);
  return false;
}

// From the batch page on Finish is offered whatever is still pending. A simulator sent from page 1
// to 7 has not gone through the type page's Next, yet it may finish.
void enable_last_pages(CWizSheet& w) {
  w.EnableButton(ui::kWizardNextId, true);
  w.EnableButton(ui::kWizardFinishId, true);
}

}  // namespace

CWizSBatchPage::CWizSBatchPage(CWizSheet& w) : CWizPage(SBatchTemplate(), w) {}

void CWizSBatchPage::FillFromSetup() { path = setup().start_batch; }
bool CWizSBatchPage::CheckFields() { return path_fits(path, *this, kSBatchEdit); }
void CWizSBatchPage::apply() { setup().start_batch = path; }

void CWizSBatchPage::Browse() {
  // A pick function set on the sheet replaces the built-in dialog; an empty answer from it keeps
  // the path.
  if (!wiz_.browse.pick) return browse_into(path);
  if (std::string p = wiz_.browse.pick(path, kBatchFilterId, kBatchTitleId, kBatchFolderSlot); !p.empty()) path = p;
}

bool CWizSBatchPage::OnSetActive() {
  FillOnce();
  enable_last_pages(wiz_);
  return true;
}

int CWizSBatchPage::OnWizardNext() {
  apply();
  return 0;
}

// Takes the same decisions as the Next that led here: a simulator returns to 2 or 1, an emulator
// or monitor without the clock flag to 5, and the rest step back to 6.
int CWizSBatchPage::OnWizardBack() {
  const int k = wiz_.K();
  if (k == kKindSimulator) {
    const bool two = wiz_.FirstOfKind(kKindSimulator) && wiz_.N(kKindSimulator) > 1;
    return LandBack(two ? kIceTypPage : kDebTypPage);
  }
  if (k == kKindEmulator) {
    if (const DebuggerEntry* n = wiz_.NamedT(); n && !(n->flags & kDebClock)) return LandBack(kDevModePage);
  } else if (k == kKindMonitor && wiz_.AnyOfKindLacks(kKindMonitor, kDebClock)) {
    return LandBack(kDevModePage);
  }
  return 0;
}

// ---- target file

CWizTargetPage::CWizTargetPage(CWizSheet& w) : CWizPage(TargetTemplate(), w) {}

void CWizTargetPage::FillFromSetup() {
  auto_load = setup().auto_load != 0;
  before = setup().before_batch;
  after = setup().after_batch;
}

bool CWizTargetPage::CheckFields() {
  // The second path is not looked at when the first is too long, so the focus lands in the first
  // one refused.
  return path_fits(before, *this, kBeforeEdit) && path_fits(after, *this, kAfterEdit);
}

void CWizTargetPage::apply() {
  setup().auto_load = auto_load ? 1 : 0;
  setup().before_batch = before;
  setup().after_batch = after;
}

void CWizTargetPage::Browse(int edit_id) {
  // An id other than kAfterEdit means the field run before loading.
  std::string& field = edit_id == kAfterEdit ? after : before;
  if (!wiz_.browse.pick) return browse_into(field);
  if (std::string p = wiz_.browse.pick(field, kBatchFilterId, kBatchTitleId, kBatchFolderSlot); !p.empty()) field = p;
}

bool CWizTargetPage::OnSetActive() {
  FillOnce();
  enable_last_pages(wiz_);
  return true;
}

int CWizTargetPage::OnWizardNext() {
  apply();
  return 0;
}

int CWizTargetPage::OnWizardBack() { return 0; }

// ---- session items

std::function<bool(std::array<int, kSessionItems>&)> CWizSessionPage::run_dialog;

CWizSessionPage::CWizSessionPage(CWizSheet& w) : CWizPage(SessionTemplate(), w) { flags.fill(1); }

void CWizSessionPage::FillFromSetup() {
  // Stored values other than 0 become 1, because the test for "all" below compares with 1.
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = setup().session_flags[i] != 0 ? 1 : 0;
  choice = std::all_of(flags.begin(), flags.end(), [](int f) { return f == 1; }) ? 0 : 1;
}

void CWizSessionPage::Choose() {
  // The dialog works on a copy, so a cancel leaves the flags alone. With no dialog set, nothing
  // happens.
  std::array<int, kSessionItems> chosen = flags;
  if (run_dialog && run_dialog(chosen)) flags = chosen;
}

void CWizSessionPage::apply() {
  // Choice 0 writes 1 for every item but leaves the page's own flags, so switching back to choice
  // 1 brings the selection back. A record entry beyond the page's items is not written.
  for (size_t i = 0; i < flags.size(); ++i) setup().session_flags[i] = choice == 1 ? flags[i] : 1;
}

bool CWizSessionPage::OnSetActive() {
  FillOnce();
  enable_last_pages(wiz_);
  return true;
}

int CWizSessionPage::OnWizardNext() { return 0; }
int CWizSessionPage::OnWizardBack() { return 0; }

// ---- end

CWizEndPage::CWizEndPage(CWizSheet& w) : CWizPage(EndTemplate(), w) {}

bool CWizEndPage::OnSetActive() {
  wiz_.EnableButton(ui::kWizardNextId, false);
  return true;
}

int CWizEndPage::OnWizardBack() { return 0; }

// ---- the sheet

CWizSheet::CWizSheet(WizardSetup& setup, const WizardLists& lists, int first_page)
    : ui::PropertySheet(kWizardTitleId),
      start_(*this), debtyp_(*this), ice_(*this), password_(*this), monload_(*this), devmode_(*this),
      clock_(*this), sbatch_(*this), target_(*this), session_(*this), end_(*this), setup_(setup), lists_(lists) {
  add_pages(first_page);
}

CWizSheet::CWizSheet(std::string caption, WizardSetup& setup, const WizardLists& lists, int first_page)
    : ui::PropertySheet(0, std::move(caption)),
      start_(*this), debtyp_(*this), ice_(*this), password_(*this), monload_(*this), devmode_(*this),
      clock_(*this), sbatch_(*this), target_(*this), session_(*this), end_(*this), setup_(setup), lists_(lists) {
  add_pages(first_page);
}

void CWizSheet::add_pages(int first_page) {
  // Kept from before the pages run: the kind page's Next may overwrite the module, and Finish
  // still has to compare with the one that came in.
  file_target_ = setup_.target_dll;
  // The order here gives the page numbers, 0 for start to 10 for end. The landing pages and the
  // arithmetic in LandNext and LandBack rely on it.
  for (ui::PropertyPage* p : std::initializer_list<ui::PropertyPage*>{
           &start_, &debtyp_, &ice_, &password_, &monload_, &devmode_, &clock_, &sbatch_, &target_, &session_, &end_})
    AddPage(*p);
  SetWizardMode();
  SetActivePage(first_page);
}

bool CWizSheet::OnInitDialog() {
  ui::SheetButton *cancel = button(ui::kSheetCancelId), *help = button(ui::kSheetHelpId),
                  *next = button(ui::kWizardNextId), *back = button(ui::kWizardBackId),
                  *finish = button(ui::kWizardFinishId);
  if (!cancel || !next || !back || !finish || !help) return true;
  // Cancel takes Help's place and Finish the place Cancel left, so Finish
  // stands beside Next on every page.
  const ui::Rect was = cancel->rect;
  help->shown = false;
  cancel->rect = help->rect;
  finish->rect = was;
  finish->shown = true;
  finish->enabled = false;
  if (view.buttons_changed) view.buttons_changed();
  return true;
}

// Once the kind page is made, its selection counts even before Next has written it; until then the
// record answers.
int CWizSheet::K() const { return debtyp_.has_window() ? debtyp_.K : setup_.debug_type; }

// The first entry of the chosen kind and type. Entries without a name are not found, so callers
// must expect null and keep their default landing.
const DebuggerEntry* CWizSheet::E() const {
  for (const DebuggerEntry& d : first_n(lists_.debuggers))
    if (d.kind == K() && !d.name.empty() && SameIgnoringCase(d.name, T())) return &d;
  return nullptr;
}

// Unlike E, this looks at the name alone and may return an entry of another kind.
const DebuggerEntry* CWizSheet::NamedT() const {
  for (const DebuggerEntry& d : first_n(lists_.debuggers))
    if (!d.name.empty() && SameIgnoringCase(d.name, T())) return &d;
  return nullptr;
}

const DebuggerEntry* CWizSheet::FirstOfKind(int kind) const {
  for (const DebuggerEntry& d : first_n(lists_.debuggers))
    if (d.kind == kind) return &d;
  return nullptr;
}

// False when the kind has no entry at all.
bool CWizSheet::AnyOfKindLacks(int kind, unsigned flag) const {
  return std::any_of(first_n(lists_.debuggers).begin(), first_n(lists_.debuggers).end(),
                     [&](const DebuggerEntry& d) { return d.kind == kind && !(d.flags & flag); });
}

// Counts targets, not debugger entries. A result of 1 is what lets the type page be left out.
int CWizSheet::N(int kind) const {
  return static_cast<int>(std::count_if(first_n(lists_.targets).begin(), first_n(lists_.targets).end(),
                                        [&](const TargetEntry& t) { return t.kind == kind; }));
}

void CWizSheet::UpdateFinishButton() {
  // A simulator may finish with the device step open, because its path does not ask for a device;
  // any other open step still blocks it.
  EnableButton(ui::kWizardFinishId, pending_ == 0 || (pending_ == kPendingDevice && K() == kKindSimulator));
}

void CWizSheet::ApplyPagesToSetup() {
  // The start and end pages hold no values for the record and are left out.
  for (CWizPage* p : std::initializer_list<CWizPage*>{&debtyp_, &ice_, &password_, &monload_, &devmode_, &clock_,
                                                      &sbatch_, &target_, &session_})
    p->ApplyToSetup();
}

void CWizSheet::FinishFrom(int page) {
  // Finish on the start, kind or type page leaves module, product id and change flag as they are.
  if (page < kPasswordPage) return;
  // The target is resolved for the device the user chose on this run, so
  // its product id and protocol are those of that device.
  devmode_.ApplyToSetup();
  const std::string before = setup_.target_dll;
  // A select_target function given with the lists takes the place of the built-in search.
  if (lists_.select_target) lists_.select_target(setup_);
  else SelectTargetFromLists(lists_, setup_);
  // A Next step may already have put the new module in the record: the
  // file changes target also when it differs from the one the file held.
  if (!SameIgnoringCase(before, setup_.target_dll) || !SameIgnoringCase(file_target_, setup_.target_dll))
    setup_.change_flag = 1;
}

}  // namespace setup_wizard
