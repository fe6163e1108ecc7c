#include "ide/addins/tbar/model/custom_bar.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include <memory>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/resources.h"
#include "ide/addins/tbar/model/settings_dialog.h"
#include "ide/addins/tbar/model/texts.h"
#include "platform/profile_file.h"

namespace tbar {
namespace {

BarView*& view_slot() {
  static BarView* v = nullptr;
  return v;
}

std::unique_ptr<CustomBar>& object_slot() {
  static std::unique_ptr<CustomBar> o;
  return o;
}

// The host builds the bar's buttons from these: ten faces, a separator
// after every second.
inline constexpr ui::ToolBarEntry kButtonsTable[] = {
    {12535}, {12536}, {0}, {12537}, {12538}, {0}, {12539}, {12540}, {0}, {12541}, {12542}, {0}, {12543}, {12544}};
inline constexpr ui::CommandInfo kButtonCommands[] = {
    {12535, 0, 0, nullptr, nullptr, 12535, false}, {12536, 0, 0, nullptr, nullptr, 12536, false},
    {12537, 0, 0, nullptr, nullptr, 12537, false}, {12538, 0, 0, nullptr, nullptr, 12538, false},
    {12539, 0, 0, nullptr, nullptr, 12539, false}, {12540, 0, 0, nullptr, nullptr, 12540, false},
    {12541, 0, 0, nullptr, nullptr, 12541, false}, {12542, 0, 0, nullptr, nullptr, 12542, false},
    {12543, 0, 0, nullptr, nullptr, 12543, false}, {12544, 0, 0, nullptr, nullptr, 12544, false},
};

std::string section_of(int index) { return std::string(kBarSection) + "\\Bar-" + std::to_string(index); }

// The C library's decimal conversion: an optional sign and the leading
// digits, 0 when there are none; out-of-range values saturate rather
// than wrap into a valid button number.
int32_t decimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > INT32_MAX) return negative ? INT32_MIN : INT32_MAX;
  }
  return static_cast<int32_t>(negative ? -v : v);
}

std::string cut(std::string text) {
  if (text.size() >= static_cast<size_t>(kPathLimit)) text.resize(kPathLimit - 1);
  return text;
}

}  // namespace

void register_bar_view(BarView* view) { view_slot() = view; }
BarView* bar_view() { return view_slot(); }

CustomBar* module_object() { return object_slot().get(); }
void create_module_object() { object_slot() = std::make_unique<CustomBar>(); }
void delete_module_object() { object_slot().reset(); }

CustomBar::CustomBar() : texts_({kTexts, kTextCount}) {}
CustomBar::~CustomBar() = default;

void CustomBar::set_flag(int number, int32_t value) {
  if (valid_button(number)) flags_[static_cast<size_t>(number - 1)] = value;
}

void CustomBar::changed() {
  if (BarView* v = bar_view()) v->refresh(*this);
}

void CustomBar::replace(std::vector<CustomBarEntry> entries) {
  entries_.clear();
  flags_.fill(0);
  for (CustomBarEntry& e : entries) {
    if (!valid_button(e.number)) continue;
    set_flag(e.number, 1);
    entries_.push_back(std::move(e));
  }
  changed();
}

void CustomBar::init_dll(void* common, int language) {
  common_ = common;
  texts_.set_language(language);
}

int CustomBar::init_instance() { return ide::main_window() != nullptr ? 1 : 0; }

void CustomBar::ready_for_init_instance() {
  links_.binder().bind(common_);
  ide::HostServicesLink* host = ide::host();
  if (host == nullptr || ide::main_window() == nullptr) return;
  // Registered only once the module stays: the UI layer keeps a view of
  // the button table, which must not outlive the module.
  ui::register_toolbar({static_cast<int>(kBarButtons), kButtonsTable});
  ui::register_commands(kButtonCommands);
  ide::BarRequest request;
  request.kind = ide::BarRequest::Kind::kToolBar;
  request.control_id = kBarControlId;
  request.resource = kBarButtons;
  request.text = std::string(texts_.text(kStrBarTitle));
  // Every side of the frame.
  request.dock_sides = 0xF000;
  bar_created_ = host->create_bar(request);
  changed();
}

void CustomBar::set_customize_menu() {
  ide::MenuEntry popup;
  popup.caption = std::string(texts_.text(kStrMenuTitle));
  ide::MenuEntry settings, show;
  settings.id = kSettingsId;
  settings.caption = std::string(texts_.text(kStrSettingsItem));
  show.id = kShowBarId;
  show.caption = std::string(texts_.text(kStrShowItem));
  popup.items = {settings, show};
  menu_.insert(popup, kViewMenu);
}

int CustomBar::on_cmd_msg(unsigned id, int code, void* extra) {
  if (code == ide::kCommandUpdate) {
    auto* u = static_cast<ide::CommandUpdate*>(extra);
    if (u == nullptr) return 0;
    u->id = id;
    return update(*u) ? 1 : 0;
  }
  if (code != ide::kCommandRun) return 0;
  if (id >= kFirstButtonId && id <= kLastButtonId) {
    run_button(static_cast<int>(id - kFirstButtonId) + 1);
    return 1;
  }
  if (id == kShowBarId) {
    if (ide::HostServicesLink* host = ide::host(); host && bar_created_)
      host->show_bar(kBarControlId, !host->bar_visible(kBarControlId));
    return 1;
  }
  if (id == kSettingsId) {
    // Without the dialog's view (a console host) the list stays as it is.
    if (!ui::has_dialog(kSettingsDialog)) return 1;
    CCustomBarDlg dialog(*this);
    dialog.open();
    ui::show_dialog(kSettingsDialog, &dialog, dialog);
    // Closing commits the rows however the dialog was closed.
    if (!dialog.committed()) dialog.commit();
    return 1;
  }
  return 0;
}

bool CustomBar::update(ide::CommandUpdate& u) {
  if (u.id >= kFirstButtonId && u.id <= kLastButtonId) {
    u.enabled = flag(static_cast<int>(u.id - kFirstButtonId) + 1) == 1;
    return true;
  }
  if (u.id == kShowBarId) {
    ide::HostServicesLink* host = ide::host();
    u.enabled = bar_created_ && host != nullptr;
    u.checked = u.enabled && host->bar_visible(kBarControlId);
    return true;
  }
  if (u.id == kSettingsId) {
    char name[kPathLimit] = {};
    u.enabled = links_.GetWorkspaceFilename(name, kPathLimit) != 0;
    return true;
  }
  return false;
}

bool CustomBar::tooltip(unsigned id, std::string& text) const {
  if (id < kFirstButtonId || id > kLastButtonId) return false;
  const int number = static_cast<int>(id - kFirstButtonId) + 1;
  for (const CustomBarEntry& e : entries_) {
    if (e.number != number) continue;
    if (e.kind == kKindMenu)
      text = e.explain.empty() ? e.prc_file_name : e.explain;
    else if (e.kind == kKindTool)
      text = e.explain;
    else
      text = e.prc_file_name;
    return true;
  }
  text = "Nothing";
  return true;
}

void CustomBar::message(int id) {
  if (ide::HostServicesLink* host = ide::host()) {
    ide::BoxRequest box;
    box.text = std::string(texts_.text(id));
    box.style = ide::kBoxOk;
    host->message_box(box);
  }
}

void CustomBar::run_button(int number) {
  if (!valid_button(number)) return;
  // A run may change the list (a batch that closes the workspace): walk a
  // copy.
  const std::vector<CustomBarEntry> entries = entries_;
  for (const CustomBarEntry& e : entries)
    if (e.number == number) run_entry(e);
}

void CustomBar::run_entry(const CustomBarEntry& e) {
  const int id = links_.FuncNameToMsg(e.prc_file_name.c_str());
  const int debugging = links_.GetDebugMode();
  switch (e.kind) {
    case kKindMenu:
      if (id != 0)
        links_.SendMsg(id);
      else
        message(kStrBadFunction);
      break;
    case kKindTool:
      links_.ExecTool(e.position);
      break;
    case kKindBatch:
      if (debugging != 0) run_batch(e);
      break;
    default:
      break;
  }
}

void CustomBar::run_batch(const CustomBarEntry& e) {
  struct stat st {};
  if (e.prc_file_name.empty() || ::stat(e.prc_file_name.c_str(), &st) != 0) {
    message(kStrNoBatchFile);
    return;
  }
  std::string parameter = e.parameter;
  if (e.dlg_check == 1) {
    ParameterRequest request{e.prc_file_name, e.parameter};
    if (ui::show_dialog(kParameterDialog, this, request).value_or(ide::kAnswerCancel) != ide::kAnswerOk) return;
    parameter = request.parameter;
  }
  std::string command = "batch \"" + e.prc_file_name + "\"";
  if (!parameter.empty()) command += "," + parameter;
  BarView* view = bar_view();
  const bool minimise = e.icon_check != 0 && view != nullptr;
  if (minimise) view->minimise_main(true);
  links_.DebExecCommand(command.c_str());
  if (minimise) view->minimise_main(false);
}

void CustomBar::update_manager_info(int event) {
  if (event == kWorkspaceOpened)
    load(addins::profile());
  else if (event == kWorkspaceClosing)
    save(addins::profile());
}

void CustomBar::update_debugger_info(int event) {
  if (event == kDebuggingChanged) {
    if (links_.GetDebugMode() != 0) import_old();
  } else if (event == kDebuggingEnding) {
    delete_old();
  }
}

void CustomBar::save(addins::Profile& profile) {
  // Sections a longer list left behind go too, or a shorter list would
  // bring their entries back at the next load.
  const int stored = std::min(decimal(profile.get_string(kBarSection, "Count", "0")), kMaxStoredEntries);
  profile.write_string(kBarSection, "Count", "0");
  for (int i = 0; i < std::max(kButtons, stored); ++i) profile.remove_section(section_of(i));
  if (!entries_.empty()) profile.write_string(kBarSection, "Count", std::to_string(entries_.size()));
  for (size_t i = 0; i < entries_.size(); ++i) {
    const CustomBarEntry& e = entries_[i];
    const std::string s = section_of(static_cast<int>(i));
    profile.write_string(s, "Number", std::to_string(e.number));
    profile.write_string(s, "Kind", std::to_string(e.kind));
    profile.write_string(s, "PRCFileName", e.prc_file_name);
    profile.write_string(s, "Parameter", e.parameter);
    profile.write_string(s, "DlgCheck", std::to_string(e.dlg_check));
    profile.write_string(s, "IconCheck", std::to_string(e.icon_check));
    profile.write_string(s, "Explain", e.explain);
    profile.write_string(s, "Position", std::to_string(e.position));
    set_flag(e.number, 0);
  }
  profile.flush();
  changed();
}

void CustomBar::load(addins::Profile& profile) {
  entries_.clear();
  const int count = std::min(decimal(profile.get_string(kBarSection, "Count", "0")), kMaxStoredEntries);
  for (int i = 0; i < count; ++i) {
    const std::string s = section_of(i);
    const std::string number = profile.get_string(s, "Number", "");
    if (number.empty()) continue;
    CustomBarEntry e;
    e.number = decimal(number);
    if (!valid_button(e.number)) continue;
    e.kind = decimal(profile.get_string(s, "Kind", "0"));
    e.prc_file_name = profile.get_string(s, "PRCFileName", "");
    e.parameter = profile.get_string(s, "Parameter", "");
    e.dlg_check = decimal(profile.get_string(s, "DlgCheck", "0"));
    e.icon_check = decimal(profile.get_string(s, "IconCheck", "0"));
    e.explain = profile.get_string(s, "Explain", "");
    e.position = decimal(profile.get_string(s, "Position", "0"));
    set_flag(e.number, 1);
    entries_.push_back(std::move(e));
  }
  changed();
}

std::string CustomBar::setup_file() {
  char path[kPathLimit] = {};
  if (links_.GetDebsupfile(path, kPathLimit) <= 0) return {};
  path[kPathLimit - 1] = '\0';
  return path;
}

void CustomBar::import_old() {
  const std::string path = setup_file();
  if (path.empty()) return;
  plat::ProfileFile file(path);
  if (!file.load()) return;
  if (file.get_string(kOldSection, "Number1", "").empty()) return;
  entries_.clear();
  for (int i = 0; i < kButtons; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string number = cut(file.get_string(kOldSection, "Number" + n, ""));
    if (number.empty()) {
      flags_[static_cast<size_t>(i)] = 0;
      continue;
    }
    CustomBarEntry e;
    e.number = decimal(number);
    // A number outside the buttons makes no entry and leaves the flag.
    if (!valid_button(e.number)) continue;
    e.prc_file_name = cut(file.get_string(kOldSection, "PRCFileName" + n, ""));
    e.parameter = cut(file.get_string(kOldSection, "Parameter" + n, ""));
    e.dlg_check = decimal(cut(file.get_string(kOldSection, "DlgCheck" + n, "0")));
    e.icon_check = decimal(cut(file.get_string(kOldSection, "IconCheck" + n, "0")));
    e.kind = decimal(cut(file.get_string(kOldSection, "Kind" + n, "0")));
    e.explain = cut(file.get_string(kOldSection, "Explain" + n, ""));
    e.position = 0;
    flags_[static_cast<size_t>(i)] = 1;
    entries_.push_back(std::move(e));
  }
  changed();
}

void CustomBar::delete_old() {
  const std::string path = setup_file();
  if (path.empty()) return;
  plat::ProfileFile file(path);
  // A file that cannot be read is left alone: writing it would lose it.
  if (!file.load()) return;
  bool present = false;
  for (const std::string& s : file.text().sections())
    if (strcasecmp(s.c_str(), kOldSection) == 0) present = true;
  if (!present) return;
  file.remove_section(kOldSection);
  file.save();
}

}  // namespace tbar
