// The MCU change dialog: the CPU-information file, chip kind and target
// MCU chosen together, and the list of CPU-information files the user has
// added besides the installed ones. It changes no project: the caller
// reads the choice and whether the user agreed to reset the CPU
// information; only the list of added files is stored, on OK.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"

namespace man_mcu_ids {
inline constexpr int kDialog = 5308, kFileCombo = 6253, kChipCombo = 6255, kMcuCombo = 6254, kFileList = 6250,
                     kAdd = 6251, kDelete = 6252;
}  // namespace man_mcu_ids

// What the dialog asks of the manager; a test gives its own.
class ManMcuChangeServices {
 public:
  virtual ~ManMcuChangeServices() = default;
  // The installed files: the series' default first, then those of its
  // CPU-information folder.
  virtual std::vector<std::string> installed_files();
  virtual std::vector<std::string> added_files();
  virtual void store_added_files(const std::vector<std::string>& files);
  // Whether the file can be used; with report the reason is shown.
  virtual bool usable(const std::string& path, bool report);
  virtual std::vector<std::string> chip_kinds(const std::string& file);
  virtual std::vector<std::string> mcus(const std::string& file, const std::string& chip_kind);
  // The file chooser for a file to add: true and the path.
  virtual bool choose_file(const std::string& start, std::string& path);
  virtual std::string manager_path(int n);
  virtual void set_manager_path(int n, const std::string& path);
};
ManMcuChangeServices& ManDefaultMcuChangeServices();

class CManGuiMcuChange {
 public:
  explicit CManGuiMcuChange(ManMcuChangeServices& services = ManDefaultMcuChangeServices()) : services_(services) {}

  // In before the dialog opens, out after OK.
  int existing_project = 0;
  std::string cpu_info_file, chip_kind, mcu;
  // Out: 1 when the user agreed to reset the CPU information.
  int changed = 0;

  struct ListEntry {
    std::string path;
    bool added = false;  // the user's: it may be deleted and is stored
  };
  // The file list (sorted), its selection, and the three combos.
  std::vector<ListEntry> list;
  std::vector<int> list_selection;
  ManListState files, chip_kinds, mcus;
  // The MCU field's text when typed rather than chosen.
  std::string mcu_text;
  bool delete_enabled = false;
  int focus = 0;

  void OnInitDialog();
  void OnFileChanged();
  void OnChipKindChanged();
  void OnListSelection(const std::vector<int>& rows);
  void OnAdd();
  void OnDelete();
  // False keeps the dialog open.
  bool OnOK();

 private:
  bool in_list(const std::string& path) const;
  void add_entry(const std::string& path, bool added);
  ManMcuChangeServices& services_;
};

// The dialog run modally by its registered view, else by the host: the
// button that closed it.
struct ManMcuChangeRequest {};
int ManRunMcuChange(CManGuiMcuChange& dialog);
