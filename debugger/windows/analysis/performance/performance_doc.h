// The performance window: the pass counts of the events (count display),
// or one section's shortest, longest and average time with a histogram
// over its time ranges (time display); the copy of either as text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/menu/analysis_menu.h"
#include "debugger/windows/bases/kinds/holder.h"

inline constexpr int32_t kPerformanceKind = 0x100C;
inline constexpr int kCmdPfmRefresh = 35780, kCmdPfmSettings = 35473, kCmdPfmRange = 35474, kCmdPfmEvents = 35600,
                     kCmdPfmClear = 35475, kCmdPfmCopy = 35540, kCmdPfmClose = 34003;
// The display types of the first drop-down list.
inline constexpr int kPfmCountDisplay = 0, kPfmTimeDisplay = 1;
// The update that tells of new measurement settings.
inline constexpr int32_t kPfmUpdateSettings = 28;

// The form's lists as rows of cell texts.
struct PfmList {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

class CPfmView : public DocView {
 public:
  int display_type = kPfmTimeDisplay, section = 0, range_mode = 1;
  double lower = 0, width = 0;

  // The drop-down lists' items (set up once).
  std::vector<std::string> display_items, section_items;
  PfmList summary, main;
  bool initialised = false;

  void OnInitialUpdate();
  // Hint 0 empties the caches first (everything is read again).
  void OnUpdate(int hint);
  void FillLists();
  void SelectDisplay(int index);
  void SelectSection(int index);
  // Whether the section list and the summary show (the time display).
  bool time_controls_shown() const { return display_type == kPfmTimeDisplay; }
  // The results as the copy puts them on the clipboard.
  std::string CopyText();
  int CopyResults();
  void ReadSettings();
  void WriteSettings() const;
  // How many reads reached the engine (the tests see the caches work).
  int reads = 0;

  void OnDocUpdate(CCmnDoc& doc) override;

 private:
  int section_results();
  int event_counts();
  double upper_bound(double low, double step) const;
  void clear_caches();

  std::string min_text_, max_text_, avr_text_;
  int cached_section_ = -1;
  std::vector<std::string> range_texts_, count_texts_, event_texts_;
};

class CPfmDoc : public CCmnDoc {
 public:
  CPfmDoc();
  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  int SaveState() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  CPfmView& view() { return *view_; }
  std::shared_ptr<CPfmView> shared_view() const { return view_; }

 private:
  std::shared_ptr<CPfmView> view_;
};

// The window's texts in both languages (once).
void DebRegisterPerformanceTexts();

class CPfmWindowKind : public CDebKindHolder {
 public:
  explicit CPfmWindowKind(int32_t id);
  int32_t GetKind() const { return id(); }
};
