// The description of the 513 series, the one the manager serves, and the
// module-wide ways to it: the series object of the manager, the numbered
// questions, the core of a chip and the dialogs the window layer lends it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ide/manager/series/cpu_series_base.h"
#include "ide/manager/series/series_tables.h"

class CCpuSeriesInfo : public CCpuSeriesBase {
 public:
  CCpuSeriesInfo();
  ~CCpuSeriesInfo() override;

  int32_t GetVectorCount() const override { return kMan513Geometry.vector_count; }
  int32_t GetFirstVectorNumber() const override { return kMan513Geometry.first_vector; }
  int32_t GetAddressWidth() const override { return kMan513Geometry.address_width; }
  int32_t GetInternalIoEnd() const override { return kMan513Geometry.internal_io_end; }
  int32_t GetDelayedInterruptVector() const override { return kMan513Geometry.delayed_interrupt_vector; }
  std::span<const int32_t> GetCoreList() const override { return kMan513CoreList; }
  int GetCoreNameId(int index, uint32_t& id) const override;
  const int32_t* GetZeroValue() const override { return &zero_; }
  const char* GetFamilyName(int index) const override;
  const char* GetDefaultChipSetup() const override { return kMan513DefaultChipSetup; }
  std::span<const int32_t> GetIndexArray() const override { return kMan513IndexArray; }
  uint32_t GetMonitorCombinationVersion() const override { return kMan513MonitorCombinationVersion; }
  int IsFxProject(ManSeriesProject* project, int no_reload) override;
  int32_t GetSeriesCount() const override { return kMan513SeriesCount; }
  const char* GetFamilyWord() const override { return kMan513FamilyWord; }
  int WriteDefaultEnvironment() override;
  std::string GetDefaultToolOptions(int kind) const override;
  void SetDefaultToolOptions(int kind, std::string_view text) override;
  std::string GetSecondToolOptions(int kind) const override;
  void SetSecondToolOptions(int kind, std::string_view text) override;
  std::string GetToolProgramName(int kind) const override;
  CToolOption* CreateToolOption(int kind) override;
  int GetArgPassingCount() const override { return static_cast<int>(kMan513ArgPassing.size()); }
  uint32_t GetArgPassingNameId(int index) const override;
  int RunToolOptionSheet() override;
  int Reserved29() override { return 0; }
  int RunChipSetupSheet(void* chip_items) override;
  std::unique_ptr<ManWindowObject> CreateToolOptionSheet() override;
  int IsNotFxFamily(std::string_view family) const override { return family != kMan513FxFamily; }
  void SetExtendedOptionFlag(int32_t& flag) override;
  int32_t GetRequiredCpuInfoVersion() const override { return kMan513RequiredCpuInfoVersion; }

 private:
  const int32_t zero_ = 0;
  std::array<std::string, kManToolKindCount> default_options_;
  std::array<std::string, kManToolKindCount> second_options_;
};

std::unique_ptr<CCpuSeriesInfo> ManCreateCpuSeriesInfo();

// The series object the manager's operations ask: the one the manager
// object installed, else one of the built-in series made on first use.
CCpuSeriesBase& ManGetCpuSeries();
// Installs series (null: back to the built-in one); returns the previous
// one the manager had installed.
CCpuSeriesBase* ManSetCpuSeries(CCpuSeriesBase* series);

// The numbered questions: 1 to 4 the geometry, 5 the number of cores, 6
// the core-name id of the core index in value, 7 the address mask, 8 the
// delayed-interrupt vector. 1 answered; 0 for another number, value
// unchanged.
int ManCpuSeriesQuery(int question, int32_t& value);

// The core index of a chip's family (CPU-information item 1, "RQN16LX"):
// the family root, then a core name; -1 for another text.
int ManGetChipCoreIndex(std::string_view family);

// The dialogs the series runs, lent by the window layer, each where it is
// defined. A dialog it has none for answers as cancelled.
struct ManSeriesWindows {
  // The source-file open dialog: the files chosen into the record, a
  // std::vector<std::string>.
  std::function<int(void* record)> open_source_files;
  std::function<int()> tool_option_sheet;
  std::function<int()> workspace_settings;
  std::function<int(void* chip_items)> chip_setup_sheet;
  std::function<std::unique_ptr<ManWindowObject>()> new_tool_option_sheet;
};
// The windows lent so far; a layer sets its own field.
ManSeriesWindows& ManSeriesWindowSlots();
// All of them at once (none: every dialog answers as cancelled).
void ManSetSeriesWindows(ManSeriesWindows windows);

// The series' tool-option objects are made by the options layer above it,
// which installs its maker (ManInstallSeriesToolOptions); without one the
// series makes none.
using ManToolOptionMaker = CToolOption* (*)(int kind);
void ManSetToolOptionMaker(ManToolOptionMaker maker);
