// The MCU page of the tool-option sheet: chip kind and target MCU chosen
// from the configuration's CPU-information file (a change resets the CPU
// information of the edited configurations to the new chip's, after the
// user agreed), bus mode and width as the chip's CPU information offers
// them, the CPU information sheet and the MCU change dialog. Every change
// goes into the page's record and at once into the dialog's working
// copies; the page never writes the project.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/sheet/tool_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

class CManGuiMcuChange;

namespace man_mcu_page_ids {
inline constexpr int kPage = 5286, kChipLabel = 6100, kChip = 6101, kMcuChange = 6256, kMcuLabel = 6102, kMcu = 6103,
                     kExecBehaviour = 6107, kCpuInfo = 6106, kModePinLabel = 6240, kModePin = 6241,
                     kBusModeLabel = 6104, kBusMode = 6105, kBusWidthLabel = 6242, kBusWidth = 6243;
}  // namespace man_mcu_page_ids

const ui::DialogSpec& ManMcuPageTemplate();

// What the page asks of the manager; a test gives its own.
class ManMcuPageServices {
 public:
  virtual ~ManMcuPageServices() = default;
  virtual bool debugging();
  // The manager profile's "MultiCpuFile".
  virtual int multi_cpu_file();
  virtual std::vector<std::string> chip_kinds(const std::string& file);
  virtual std::vector<std::string> mcus(const std::string& file, const std::string& chip_kind);
  // The record reloaded from the MCU's row of the file (unchanged when the
  // file has no such row).
  virtual void load_record(ManChipList& record, const std::string& file, const std::string& mcu);
  // The execution behaviour of the configuration set to the series'
  // default.
  virtual void reset_exec_behaviour(CManConfig* config);
  virtual bool has_exec_behaviour(const std::string& chip_kind);
  // The CPU information sheet on the edited configurations: 1 for OK.
  virtual int cpu_info_sheet(std::vector<CManConfig*>& configs);
  // The execution behaviour sheet on the edited configurations: 1 for OK.
  virtual int exec_behaviour_sheet(std::vector<CManConfig*>& configs);
  // The MCU change dialog run modally: the button that closed it.
  virtual int run_mcu_change(CManGuiMcuChange& dialog);
};
ManMcuPageServices& ManDefaultMcuPageServices();

// A drop-down list whose entries carry a number each.
struct ManDataList {
  ManListState list;
  std::vector<int32_t> data;
  void reset(const std::string& first, int32_t value) {
    list = {};
    list.items = {first};
    data = {value};
  }
  void add(const std::string& text, int32_t value) {
    list.items.push_back(text);
    data.push_back(value);
  }
  int32_t selected_data() const {
    return list.sel >= 0 && list.sel < static_cast<int>(data.size()) ? data[static_cast<size_t>(list.sel)] : 0;
  }
  // The first entry carrying value; -1 for none.
  int find_data(int32_t value) const;
};

class CManGuiTolOptMcu : public CManGuiToolPageOf<CMcuOptionWork> {
 public:
  explicit CManGuiTolOptMcu(ManMcuPageServices& services = ManDefaultMcuPageServices());

  CMcuOptionWork* work() const { return record(); }

  // What the controls show: the two choosing lists, the bus lists with
  // their numbers, and the labels and buttons by id.
  ManListState chip_kinds, mcus;
  ManDataList bus_modes, bus_widths;
  std::map<int, ManControlState> controls;
  ManControlState& control(int id) { return controls[id]; }
  // The chip kind and MCU the page shows as chosen.
  std::string shown_chip_kind, shown_mcu;

  bool OnInitDialog() override;
  int CheckValues(int) override { return 0; }
  void Refresh(int level) override;

  // The user's choices (the index chosen in the list).
  void OnChipKindChosen(int index);
  void OnMcuChosen(int index);
  void OnBusModeChosen(int index);
  void OnBusWidthChosen(int index);
  void OnCpuInfo();
  void OnMcuChange();
  void OnExecBehaviour() { EditExecutionBehaviour(); }
  void OnModePinChosen() { ModePinChanged(); }
  // Enter on a focused button clicks it when it is enabled: true when the
  // key was taken.
  bool OnEnter(int focused_id);

 protected:
  // Run at the end of every chip or MCU change.
  virtual void AfterChipChanged() {}
  virtual void EditExecutionBehaviour() {}
  virtual void ModePinChanged() {}

  void FillBusModes();
  void FillBusWidths();
  void UpdateButtons();
  // The CPU information of every edited configuration back to the MCU's
  // defaults, and the record's MCU, bus and mode pin with it.
  void ResetToMcu(const std::string& mcu);
  void Apply();
  bool debugging() const;
  ManMcuPageServices& services_;

 private:
  const ManChipList* first_record() const;
  void select_bus_from_work();
  void fill_mcus(const std::string& file, const std::string& kind);
  // The chip and MCU shown as chosen, with the buttons and bus lists that
  // follow them (the bus choice the record's, or the lists' first).
  void show_chip(const std::string& kind, const std::string& mcu, bool bus_from_work);
  // A stored CPU information that is no chip's row is shown as none, once
  // per record set, with the message.
  bool record_damaged() const;
  void warn_damaged();
  const void* warned_for_ = nullptr;
  bool damaged_ = false;
};

// The series' MCU page: the execution behaviour button shown, and its
// sheet run on the records.
class CManGuiTolOptMcuSeries : public CManGuiTolOptMcu {
 public:
  using CManGuiTolOptMcu::CManGuiTolOptMcu;
  void Refresh(int level) override;

 protected:
  void EditExecutionBehaviour() override;
};
