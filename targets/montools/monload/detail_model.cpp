#include "targets/montools/monload/detail_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "targets/montools/loader_protocol/commands.h"

namespace monload {
namespace {

std::string format_id(uint16_t id) {
  char t[16];
  std::snprintf(t, sizeof t, "%04x", id);
  return t;
}

std::string format_version(int major, int minor, int patch) {
  char t[48];
  std::snprintf(t, sizeof t, "%02d.%02d.%02d", major, minor, patch);
  return t;
}

int decimal(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void LoaderDetailEngine::set_connection(int kind, int baud, int com_number, const std::string& host) {
  loader_.set_kind(kind);
  if (kind == 1) {
    loader_.set_baud(baud);
    loader_.set_com_number(com_number);
  } else if (kind == 0) {
    loader_.set_host_name(host);
  }
}

void put_on_top(std::vector<std::string>& list, const std::string& text) {
  std::erase(list, text);
  list.insert(list.begin(), text);
}

bool DetailModel::flash_emulator() const {
  int index = emulator_model_index(frame_.emulator);
  return index >= 2 && index <= 4;
}

void DetailModel::start() {
  file_group_enabled_ = true;
  type_ = {"Type:", true};
  id_.enabled = version_.enabled = frame_.list_mode == 1;
  get_file_info();
}

void DetailModel::get_file_info() {
  if (frame_.image_path.empty()) return;
  if (!flash_emulator()) {
    file_group_enabled_ = false;
    type_.enabled = id_.enabled = version_.enabled = false;
    return;
  }
  put_on_top(frame_.image_files, frame_.image_path);
  engine_.set_image_path(frame_.image_path);
  MonImageInfo info;
  engine_.read_image_info(&info);
  frame_.list_mode = info.type == "FPGA" ? 2 : 1;
  type_.text = "Type:" + info.type;
  if (frame_.list_mode == 2) {
    id_.enabled = version_.enabled = false;
  } else {
    char t[32];
    std::snprintf(t, sizeof t, "ID:%04x", info.id);
    id_ = {t, true};
    version_ = {"Version:" + format_version(info.major, info.minor, info.patch), true};
  }
}

void DetailModel::get_entry_info() {
  const size_t searched = std::min<size_t>(frame_.emulators.size(), kEmulatorLimit);
  for (size_t i = 0; i < searched; ++i) {
    if (frame_.emulators[i].name == frame_.emulator) {
      engine_.set_model_index(frame_.emulators[i].model_index);
      break;
    }
  }
  if (frame_.connection == 0) {
    engine_.set_connection(1, decimal(frame_.baud_text), frame_.com_index + 1, "");
  } else if (frame_.connection == 1) {
    engine_.set_connection(0, 0, 0, frame_.host_name);
    put_on_top(frame_.host_names, frame_.host_name);
  } else {
    engine_.set_connection(2, 0, 0, "");
  }
  MonEntryInfo e;
  e.loader.id = e.common.id = e.sub.id = 0xFFFF;
  if (engine_.read_entry_info(&e) != 0) return;
  if (!flash_emulator()) return;
  rows_.clear();
  selected_ = -1;
  if (frame_.list_mode == 2) {
    columns_ = {{"Area", 50}, {"Port", 50}, {"Config", 70}, {"File", 100}};
    for (int i = 0; i < e.area_count; ++i) {
      const MonAreaRecord& a = e.areas[i];
      rows_.push_back({std::to_string(a.number), std::to_string(a.port), std::to_string(a.configured), a.name});
    }
    return;
  }
  columns_ = {{"Type", 70}, {"Area", 50}, {"ID", 50}, {"Ver", 100}};
  auto part = [this](const char* type, const loader::MonVersionRecord& v, const std::string& area) {
    rows_.push_back({type, area, format_id(v.id), format_version(v.major, v.minor, v.patch)});
  };
  part("LDR", e.loader, "---");
  part("CMN", e.common, "---");
  for (int i = 0; i < e.monitor_count; ++i) part("MON", e.monitors[i], std::to_string(e.monitors[i].area));
  if (frame_.emulator == "EQ7047-05") part("SUB", e.sub, "---");
}

const DetailRow* DetailModel::selected_row() const {
  return selected_ >= 0 && selected_ < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(selected_)]
                                                                       : nullptr;
}

void DetailModel::select(int row) {
  selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
  const DetailRow* r = selected_row();
  if (!r) return;
  if (frame_.list_mode == 2) {
    frame_.selected_area = decimal((*r)[0]);
    frame_.selected_port = decimal((*r)[1]);
  } else if ((*r)[0] == "MON") {
    frame_.selected_area = decimal((*r)[1]);
  }
}

bool DetailModel::erase_row(const DetailRow& row) {
  if (!ui_.ask(9009)) return false;
  if (frame_.list_mode == 2) {
    engine_.set_area_number(decimal(row[0]));
    engine_.erase(loader::kEraseListedAreas, 0);
  } else if (row[0] == "CMN") {
    engine_.erase(loader::kEraseCommon, 0);
  } else if (row[0] == "SUB") {
    engine_.erase(loader::kEraseSub, 0);
  } else if (row[0] == "MON") {
    engine_.erase(loader::kEraseListedMonitors, static_cast<uint16_t>(std::strtoul(row[2].c_str(), nullptr, 16)));
  }
  return true;
}

void DetailModel::change_row(const DetailRow& row) {
  if (!ui_.ask(9012)) return;
  engine_.select_monitor(static_cast<uint16_t>(std::strtoul(row[2].c_str(), nullptr, 16)));
  ui_.wait_ms(1000);
}

void DetailModel::double_click() {
  const DetailRow* r = selected_row();
  if (!r) return;
  DetailRow row = *r;
  if (!erase_row(row) && frame_.list_mode == 1 && row[0] == "MON") change_row(row);
  get_entry_info();
}

void DetailModel::erase_selected() {
  const DetailRow* r = selected_row();
  if (!r) return;
  DetailRow row = *r;
  erase_row(row);
  get_entry_info();
}

void DetailModel::erase_all() {
  if (frame_.list_mode == 2) {
    if (ui_.ask(9013)) engine_.erase(loader::kEraseAllAreas, 0);
  } else if (ui_.ask(9014)) {
    engine_.erase(loader::kEraseCommon, 0);
    engine_.erase(loader::kEraseAllMonitors, 0);
  }
  get_entry_info();
}

void DetailModel::change_monitor() {
  const DetailRow* r = selected_row();
  if (!r || (*r)[0] != "MON" || frame_.list_mode != 1) return;
  change_row(*r);
}

void DetailModel::configure() {
  const DetailRow* r = selected_row();
  if (!r) return;
  DetailRow row = *r;
  if (!ui_.ask(9016)) return;
  engine_.set_area_number(decimal(row[0]));
  engine_.configure();
  get_entry_info();
}

DetailMenu DetailModel::menu() const {
  DetailMenu m;
  const DetailRow* r = selected_row();
  m.erase = r != nullptr;
  m.configure = r != nullptr && frame_.list_mode == 2;
  m.change_monitor = frame_.list_mode == 1 && r && (*r)[0] == "MON";
  return m;
}

}  // namespace monload
