// The loader program's form as the view shows it: its fields (the view's
// and the main frame's, which the program keeps equal), the items of its
// lists, the states of its controls, and the operations its controls
// start. The view copies the controls' state to its widgets after each
// operation and hands what the user typed to the fields before it; the
// rules are all here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "targets/montools/monload/detail_model.h"
#include "targets/montools/monload/form_model.h"
#include "targets/montools/monload/loader.h"
#include "targets/montools/monload/setup_lists.h"

namespace monload {

struct FormFields {
  int busy = 0;
  int file_kind = 0;  // 0 other, 1 monitor image, 2 configuration image
  std::string emulator;
  std::string baud;
  int com_index = -1;  // 0-3: COM1-COM4
  std::string host;
  int kind = -1;  // 0 RS-232C, 1 LAN, 2 USB
  std::string load_file;
  int port = 0;
  int area = 0;
};

struct FormControls {
  std::vector<std::string> files;      // load-file history, newest first
  std::vector<std::string> hosts;      // host-name history
  std::vector<std::string> emulators;  // the emulator list
  std::vector<std::string> bauds;
  bool usb_shown = false;
  bool lan_shown = true;
  bool detail_enabled = false;
  bool erase_all_shown = false;
  // The port and area edits with their labels.
  bool port_shown = false, port_enabled = false;
  bool area_shown = false, area_enabled = false;
  ConnectionStates connection{false, true, false};
};

inline constexpr const char* kComPorts[] = {"COM1", "COM2", "COM3", "COM4"};

// What the form asks of the engine.
class FormEngine {
 public:
  virtual ~FormEngine() = default;
  virtual void set_connection(int engine_kind, int baud, int com_number, const std::string& host) = 0;
  virtual void set_image_path(const std::string& path) = 0;
  virtual void set_placement(int model_index, int port, int area) = 0;
  // The type text of the image ("MON", "FPGA" or another).
  virtual std::string image_type() = 0;
  virtual int load() = 0;
  virtual int erase(int what) = 0;
};

// The engine itself behind that interface.
class EngineCalls final : public FormEngine {
 public:
  explicit EngineCalls(CMonLoader& engine) : engine_(engine) {}
  void set_connection(int engine_kind, int baud, int com_number, const std::string& host) override;
  void set_image_path(const std::string& path) override { engine_.set_image_path(path); }
  void set_placement(int model_index, int port, int area) override;
  std::string image_type() override;
  int load() override { return engine_.LoadImage(); }
  int erase(int what) override { return engine_.Erase(what, 0); }

 private:
  CMonLoader& engine_;
};

// What the form asks of its program: the message boxes, the file chooser,
// the detail dialog and its own end.
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual void message(int number) = 0;
  virtual bool ask(int number) = 0;
  // A file to open, starting in folder; nothing on Cancel.
  virtual std::optional<std::string> choose_file(const std::string& folder) = 0;
  // The detail dialog over the main frame's fields; true when it ended
  // with OK.
  virtual bool detail_dialog(DetailFrame& frame) = 0;
  virtual void close_program() = 0;
};

class MonloadForm {
 public:
  MonloadForm(FormEngine& engine, plat::RegistryStore& store, FormHost& host);

  FormFields& fields() { return fields_; }
  const FormControls& controls() const { return controls_; }
  const SetupLists& lists() const { return lists_; }

  // The view's first showing; false when the lists could not be read (the
  // program is then told to close).
  bool initial_update(ListSource& source, const std::string& command_line_file);
  void connection_clicked(int kind);
  void emulator_changed(const std::string& name);
  void load_file_selected(const std::string& text);
  // A file opened from outside the form (the recent-file list): the load
  // file, as a command-line file is at the start.
  void open_file(const std::string& path);
  void choose_file();
  void start();
  void erase_all();
  void detailed_information();
  // The fields the detail dialog works on, and what it leaves behind.
  DetailFrame detail_frame() const;
  void take_detail(const DetailFrame& frame, bool ok);

 private:
  bool identifiable() const;
  const EmulatorEntry* emulator_entry() const;
  int model_index() const;
  void apply_model_states(bool port_area_rule);
  void apply_connection_states();
  const CombinationEntry* placement_lookup();
  void layout(int file_kind);
  void identify();
  // An emulator that identifies images: the load file on top of the
  // history and identified; any other: the plain layout.
  void identify_into_history();
  void push_file(const std::string& file);
  void apply_connection();
  void save();

  FormEngine& engine_;
  plat::RegistryStore& store_;
  FormHost& host_;
  SetupLists lists_;
  size_t emulator_count_ = 0;
  FormFields fields_;
  FormControls controls_;
};

}  // namespace monload
