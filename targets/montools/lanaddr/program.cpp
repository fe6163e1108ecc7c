#include "targets/montools/lanaddr/program.h"

#include <cstdio>
#include <cstdlib>

#include "platform/paths.h"
#include "targets/transport/profile.h"
#include "targets/transport/transport.h"

namespace lanaddr {

bool japanese_interface(std::string_view locale, const std::vector<std::string>& args) {
  if (args.size() > 1 && (args[1] == "-e" || args[1] == "-E")) return false;
  return locale.starts_with("ja");
}

std::string message_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

TransportConnection::TransportConnection() { trans::use_profile(trans::kProfileLanaddr); }

int TransportConnection::open_rs(const std::string& port, int baud) { return TransOpenRS(port.c_str(), baud, 1); }

int TransportConnection::open_usb(int usb_parameter) {
  return TransOpenUSB((plat::program_dir() + "UxUSB.so").c_str(), usb_parameter);
}

void TransportConnection::close() { TransClose(); }

bool LanProgram::show_form(std::vector<LanEmulatorEntry> table) {
  data_.table = std::move(table);
  names_.clear();
  if (data_.table.empty()) {
    host_.message(8009);
    host_.close_program();
    return false;
  }
  for (const LanEmulatorEntry& e : data_.table)
    if (!e.name.empty()) names_.push_back(e.name);
  if (!names_.empty()) data_.current = names_.back();
  controls_ = LanControls{};
  return true;
}

const LanEmulatorEntry* LanProgram::find_current(const std::string& name) {
  const LanEmulatorEntry* e = find_emulator(data_.table, name);
  // A name typed into the form that the table does not hold reaches no
  // emulator.
  if (!e) {
    host_.message(8006);
    return nullptr;
  }
  data_.current = name;
  data_.method = e->method;
  return e;
}

std::optional<CommunicationChoice> LanProgram::communication(const std::string& name) {
  const LanEmulatorEntry* e = find_current(name);
  if (!e) return std::nullopt;
  CommunicationChoice c;
  c.bauds = baud_rates(*e);
  c.baud = starting_baud(c.bauds, data_.baud);
  c.port = data_.port;
  c.usb_allowed = usb_allowed(*e);
  c.kind = data_.kind == 1 && c.usb_allowed ? 1 : 0;
  return c;
}

void LanProgram::communication_ok(const CommunicationChoice& c) {
  data_.baud = c.baud;
  data_.port = c.port;
  data_.kind = c.kind;
}

int LanProgram::open(const LanEmulatorEntry& e) {
  if (data_.kind == 0) return connection_.open_rs(data_.port, std::atoi(data_.baud.c_str()));
  return connection_.open_usb(e.usb_parameter);
}

bool LanProgram::read(const std::string& name) {
  const LanEmulatorEntry* e = find_current(name);
  if (!e) return false;
  int rc = open(*e);
  if (rc == 0) {
    // The text monitor answers over RS-232C only.
    if (data_.method == 1 && data_.kind == 0) rc = read_text_monitor(connection_.link(), data_.read);
    else if (data_.method == 3) rc = read_command(connection_.link(), data_.read);
    else rc = -1;
  }
  connection_.close();
  if (rc != 0) {
    host_.message(8006);
    return false;
  }
  data_.write = data_.read;
  fill_after_read(form_, data_.read, data_.method);
  controls_ = controls_after_read(data_.method, form_.mac_choice);
  return true;
}

bool LanProgram::set(const std::string& name) {
  if (!form_.read_done) return false;
  const LanEmulatorEntry* e = find_current(name);
  if (!e) return false;
  SetRefusal refused = check_set(form_, data_.method, data_.write);
  if (refused.message) {
    host_.message(refused.message);
    host_.focus(refused.field);
    return false;
  }
  int rc = open(*e);
  if (rc == 0) {
    if (data_.method == 1 && data_.kind == 0) rc = write_text_monitor(connection_.link(), data_.write);
    else if (data_.method == 3) rc = write_command(connection_.link(), data_.write);
    else rc = -1;
  }
  connection_.close();
  host_.message(rc == 0 ? 8005 : 8006, rc == 0);
  return rc == 0;
}

void LanProgram::universal_chosen() {
  form_.mac_choice = 0;
  controls_.universal_box = true;
  controls_.local_box = false;
}

void LanProgram::local_chosen() {
  form_.mac_choice = 1;
  controls_.universal_box = false;
  char t[24];
  const auto& m = data_.read.local_mac;
  std::snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
  form_.local = t;
  controls_.local_box = true;
}

}  // namespace lanaddr
