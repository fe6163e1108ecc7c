#include "targets/montools/monload/form.h"

#include <algorithm>
#include <cstdlib>

namespace monload {
namespace {

// Every equal item goes, the text comes first.
void push_history(std::vector<std::string>& items, const std::string& text) {
  items.erase(std::remove(items.begin(), items.end(), text), items.end());
  items.insert(items.begin(), text);
}

std::vector<std::string> first_ten(const std::vector<std::string>& items) {
  return {items.begin(), items.begin() + static_cast<long>(std::min(items.size(), kHistoryLimit))};
}

}  // namespace

void EngineCalls::set_connection(int engine_kind, int baud, int com_number, const std::string& host) {
  engine_.set_kind(engine_kind);
  if (engine_kind == 1) {
    engine_.set_baud(baud);
    engine_.set_com_number(com_number);
  } else if (engine_kind == 0) {
    engine_.set_host_name(host);
  }
}

void EngineCalls::set_placement(int model_index, int port, int area) {
  engine_.set_model_index(model_index);
  engine_.set_port_number(port);
  engine_.set_area_number(area);
  engine_.set_monitor_area(area);
}

std::string EngineCalls::image_type() {
  MonImageInfo info;
  engine_.ReadImageInfo(&info);
  return info.type;
}

MonloadForm::MonloadForm(FormEngine& engine, plat::RegistryStore& store, FormHost& host)
    : engine_(engine), store_(store), host_(host) {}

bool MonloadForm::identifiable() const {
  const std::string& e = fields_.emulator;
  return e == "EQ7098" || e == "EQ7047-01" || e == "EQ7047-05";
}

const EmulatorEntry* MonloadForm::emulator_entry() const {
  for (size_t i = 0; i < lists_.emulators.size() && i < kEmulatorLimit; ++i)
    if (lists_.emulators[i].name == fields_.emulator) return &lists_.emulators[i];
  return nullptr;
}

int MonloadForm::model_index() const {
  const EmulatorEntry* e = emulator_entry();
  return e ? e->model_index : -1;
}

void MonloadForm::apply_model_states(bool port_area_rule) {
  ModelStates s = model_states(fields_.emulator);
  controls_.usb_shown = s.usb_shown;
  controls_.lan_shown = s.lan_shown;
  fields_.kind = forced_connection(s, fields_.kind);
  controls_.detail_enabled = s.detail_enabled;
  controls_.erase_all_shown = s.erase_all_shown;
  if (!port_area_rule) return;
  bool shown = s.port_area != FieldState::kHidden;
  bool enabled = s.port_area == FieldState::kShownEnabled;
  controls_.port_shown = controls_.area_shown = shown;
  controls_.port_enabled = controls_.area_enabled = enabled;
  if (!shown) fields_.file_kind = 0;
}

void MonloadForm::apply_connection_states() { controls_.connection = connection_states(fields_.kind); }

const CombinationEntry* MonloadForm::placement_lookup() {
  controls_.port_shown = controls_.area_shown = false;
  const CombinationEntry* e = placement_of(fields_.load_file, lists_.entries);
  if (!e) return nullptr;
  fields_.area = e->running;
  fields_.port = e->position;
  return e;
}

void MonloadForm::layout(int file_kind) {
  if (file_kind == 0) {
    controls_.port_shown = controls_.area_shown = false;
    controls_.port_enabled = controls_.area_enabled = false;
    return;
  }
  const CombinationEntry* e = placement_lookup();
  if (!e) return;
  bool own = e->name == fields_.emulator;
  controls_.area_shown = true;
  controls_.area_enabled = own;
  controls_.port_shown = file_kind == 2;
  controls_.port_enabled = file_kind == 2 && own;
}

void MonloadForm::identify() {
  if (!identifiable()) {
    layout(0);
    return;
  }
  engine_.set_image_path(fields_.load_file);
  std::string type = engine_.image_type();
  fields_.file_kind = type == "MON" ? 1 : type == "FPGA" ? 2 : 0;
  layout(fields_.file_kind);
}

void MonloadForm::push_file(const std::string& file) { push_history(controls_.files, file); }

void MonloadForm::identify_into_history() {
  if (!identifiable()) {
    layout(0);
    return;
  }
  push_file(fields_.load_file);
  identify();
}

bool MonloadForm::initial_update(ListSource& source, const std::string& command_line_file) {
  FormSettings saved = read_settings(store_);
  controls_.files = saved.files;
  if (!controls_.files.empty()) fields_.load_file = controls_.files.front();
  if (!command_line_file.empty()) fields_.load_file = command_line_file;

  lists_ = SetupLists{};
  size_t n = read_debuggers(source, lists_);
  size_t names = read_monitor_names(source, lists_);
  size_t combinations = read_combinations(source, lists_);
  build_combination_entries(lists_);
  if (n == 0 || names == 0 || combinations == 0) {
    host_.message(8018);
    host_.close_program();
    return false;
  }
  emulator_count_ = std::min(n, lists_.emulators.size());
  std::vector<EmulatorEntry> listed(lists_.emulators.begin(),
                                    lists_.emulators.begin() + static_cast<long>(emulator_count_));
  controls_.emulators.clear();
  for (const EmulatorEntry& e : listed)
    if (e.name.empty() || e.name[0] != '*') controls_.emulators.push_back(e.name);
  fields_.emulator = initial_emulator(listed, saved.ice_num);

  controls_.bauds.clear();
  for (const EmulatorEntry& e : listed)
    if (e.name == fields_.emulator) {
      controls_.bauds = baud_items(e.interface_text);
      break;
    }
  // The saved rate stands whether or not the list holds it.
  fields_.baud = saved.baud;
  fields_.com_index = saved.com_index;
  controls_.hosts = saved.hosts;
  if (!controls_.hosts.empty()) fields_.host = controls_.hosts.front();
  fields_.kind = saved.kind;
  apply_connection_states();
  fields_.port = saved.port;
  fields_.area = saved.area;

  apply_model_states(false);
  apply_connection_states();
  placement_lookup();
  if (!fields_.load_file.empty()) identify_into_history();
  engine_.set_placement(model_index(), fields_.port, fields_.area);
  return true;
}

void MonloadForm::connection_clicked(int kind) {
  fields_.kind = kind;
  apply_connection_states();
}

void MonloadForm::emulator_changed(const std::string& name) {
  fields_.emulator = name;
  if (const EmulatorEntry* e = emulator_entry()) {
    controls_.bauds = baud_items(e->interface_text);
    fields_.baud = baud_after_change(controls_.bauds, fields_.baud);
  }
  apply_model_states(true);
  apply_connection_states();
  placement_lookup();
  if (is_no_file(fields_.load_file)) return;
  identify_into_history();
  engine_.set_placement(model_index(), fields_.port, fields_.area);
}

void MonloadForm::load_file_selected(const std::string& text) {
  fields_.load_file = text;
  if (is_no_file(text)) return;
  placement_lookup();
  identify();
}

void MonloadForm::open_file(const std::string& path) {
  fields_.load_file = path;
  placement_lookup();
  identify_into_history();
}

void MonloadForm::choose_file() {
  std::string folder = store_.get_string("PATH INF", "Path").value_or("");
  size_t cut = folder.find_last_of("/\\");
  folder = cut == std::string::npos || cut == 0 ? std::string() : folder.substr(0, cut);
  if (std::optional<std::string> path = host_.choose_file(folder)) {
    engine_.set_image_path(*path);
    store_.set_string("PATH INF", "Path", *path);
    push_file(*path);
    fields_.load_file = *path;
    placement_lookup();
  }
  if (identifiable() && fields_.load_file.empty()) {
    fields_.file_kind = 0;
    layout(0);
  } else {
    identify_into_history();
  }
}

void MonloadForm::apply_connection() {
  if (fields_.kind == 0) {
    engine_.set_connection(1, std::atoi(fields_.baud.c_str()), fields_.com_index + 1, {});
  } else if (fields_.kind == 1) {
    engine_.set_connection(0, 0, 0, fields_.host);
    push_history(controls_.hosts, fields_.host);
  } else {
    engine_.set_connection(2, 0, 0, {});
  }
}

void MonloadForm::start() {
  apply_connection();
  if (fields_.load_file.empty()) {
    host_.message(8003);
    choose_file();
    return;
  }
  engine_.set_image_path(fields_.load_file);
  push_file(fields_.load_file);
  engine_.set_placement(model_index(), fields_.port, fields_.area);
  if (fields_.busy) return;
  fields_.busy = 1;
  if (engine_.load() == 0) save();
  fields_.busy = 0;
}

void MonloadForm::save() {
  FormSettings s;
  s.files = first_ten(controls_.files);
  s.hosts = first_ten(controls_.hosts);
  s.kind = fields_.kind;
  s.baud = fields_.baud;
  s.com_index = fields_.com_index;
  s.ice_num = model_index();
  s.port = fields_.port;
  s.area = fields_.area;
  save_settings(store_, s);
  store_.flush();
}

void MonloadForm::erase_all() {
  apply_connection();
  if (!host_.ask(9015)) return;
  for (int what : {8, 1, 2}) engine_.erase(what);
}

void MonloadForm::detailed_information() {
  if (is_no_file(fields_.load_file)) {
    host_.message(8003);
    choose_file();
  }
  DetailFrame frame = detail_frame();
  bool ok = host_.detail_dialog(frame);
  take_detail(frame, ok);
}

DetailFrame MonloadForm::detail_frame() const {
  DetailFrame f;
  f.image_path = fields_.load_file;
  f.emulator = fields_.emulator;
  f.connection = fields_.kind;
  f.baud_text = fields_.baud;
  f.com_index = fields_.com_index;
  f.host_name = fields_.host;
  f.emulators = lists_.emulators;
  f.list_mode = fields_.file_kind == 2 ? 2 : 1;
  f.selected_area = fields_.area;
  f.selected_port = fields_.port;
  f.image_files = controls_.files;
  f.host_names = controls_.hosts;
  return f;
}

void MonloadForm::take_detail(const DetailFrame& f, bool ok) {
  // The dialog puts the image and the host on top of the histories
  // whichever way it ends.
  controls_.files = f.image_files;
  controls_.hosts = f.host_names;
  if (!ok) return;
  fields_.file_kind = f.list_mode;
  fields_.area = f.selected_area;
  fields_.port = f.selected_port;
}

}  // namespace monload
