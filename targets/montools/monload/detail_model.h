// The model of the loader program's "Detailed setup" dialog: what an
// image file is, what the emulator holds (monitors or configuration
// areas) as list rows, and the erase, change and configure operations on
// the selected row. The dialog's view shows the model; every emulator
// operation goes through the engine, every question through the user
// interface.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "targets/montools/monload/loader.h"
#include "targets/montools/monload/setup_lists.h"
#include "targets/montools/monload/user_interface.h"

namespace monload {

// What the dialog asks of the engine; CMonLoader serves it through
// LoaderDetailEngine.
class DetailEngine {
 public:
  virtual ~DetailEngine() = default;
  virtual void set_image_path(const std::string& path) = 0;
  virtual void set_model_index(int index) = 0;
  // kind 1 RS-232C (baud, COM number), 0 LAN (host), 2 USB.
  virtual void set_connection(int kind, int baud, int com_number, const std::string& host) = 0;
  virtual void set_area_number(int area) = 0;
  virtual int read_image_info(MonImageInfo* out) = 0;
  virtual int read_entry_info(MonEntryInfo* out) = 0;
  virtual int erase(int what, uint16_t id) = 0;
  virtual int select_monitor(uint16_t id) = 0;
  virtual int configure() = 0;
};

class LoaderDetailEngine final : public DetailEngine {
 public:
  explicit LoaderDetailEngine(CMonLoader& loader) : loader_(loader) {}
  void set_image_path(const std::string& path) override { loader_.set_image_path(path); }
  void set_model_index(int index) override { loader_.set_model_index(index); }
  void set_connection(int kind, int baud, int com_number, const std::string& host) override;
  void set_area_number(int area) override { loader_.set_area_number(area); }
  int read_image_info(MonImageInfo* out) override { return loader_.ReadImageInfo(out); }
  int read_entry_info(MonEntryInfo* out) override { return loader_.ReadEntryInfo(out); }
  int erase(int what, uint16_t id) override { return loader_.Erase(what, id); }
  int select_monitor(uint16_t id) override { return loader_.SelectMonitor(id); }
  int configure() override { return loader_.Configure(); }

 private:
  CMonLoader& loader_;
};

// The main frame's fields the dialog reads and writes.
struct DetailFrame {
  std::string image_path;
  std::string emulator;  // the emulator name chosen
  int connection = 0;    // 0 RS-232C, 1 LAN, 2 USB
  std::string baud_text = "9600";
  int com_index = 0;
  std::string host_name;
  std::vector<EmulatorEntry> emulators;  // at most 10 are searched
  int list_mode = 1;                     // 1 monitors, 2 configuration areas
  int selected_area = 0;
  int selected_port = 0;
  // The view's combo boxes the dialog puts texts at the top of.
  std::vector<std::string> image_files;
  std::vector<std::string> host_names;
};

struct DetailLabel {
  std::string text;
  bool enabled = true;
};

struct DetailColumn {
  std::string title;
  int width;
};

using DetailRow = std::array<std::string, 4>;

struct DetailMenu {
  bool erase = false, erase_all = true, change_monitor = false, configure = false;
};

class DetailModel {
 public:
  DetailModel(DetailFrame& frame, DetailEngine& engine, UserInterface& ui) : frame_(frame), engine_(engine), ui_(ui) {}

  void start();
  void get_file_info();
  void get_entry_info();
  // The list's selection changed to row (-1: none).
  void select(int row);
  void double_click();
  void erase_selected();
  void erase_all();
  void change_monitor();
  void configure();
  DetailMenu menu() const;

  bool file_group_enabled() const { return file_group_enabled_; }
  const DetailLabel& type_label() const { return type_; }
  const DetailLabel& id_label() const { return id_; }
  const DetailLabel& version_label() const { return version_; }
  const std::vector<DetailColumn>& columns() const { return columns_; }
  const std::vector<DetailRow>& rows() const { return rows_; }
  int selected() const { return selected_; }

 private:
  bool flash_emulator() const;
  const DetailRow* selected_row() const;
  // The double click's and the menu's erase of the selected row; false
  // when the user said No.
  bool erase_row(const DetailRow& row);
  void change_row(const DetailRow& row);

  DetailFrame& frame_;
  DetailEngine& engine_;
  UserInterface& ui_;
  bool file_group_enabled_ = true;
  DetailLabel type_{"Type:", true}, id_{"", true}, version_{"", true};
  std::vector<DetailColumn> columns_;
  std::vector<DetailRow> rows_;
  int selected_ = -1;
};

// Puts text at the top of a combo box's list: other entries with the
// same text go first.
void put_on_top(std::vector<std::string>& list, const std::string& text);

}  // namespace monload
