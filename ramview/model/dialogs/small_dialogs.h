// The colour dialog, the save-range dialog and the about box as models.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/ui/model/dialog_template.h"
#include "ramview/model/settings/colours.h"

namespace ramview {

// "Setting Display Colors ": a copy of the colour table, its 39 rows.
class ColourDialogModel {
 public:
  explicit ColourDialogModel(const ColourTable& table) : table_(table) {}
  int rows() const { return kColours; }
  std::string row_text(int row) const;
  // Entry index in the top 8 bits, the colour in the low 24.
  uint32_t item_data(int row) const;
  void set_colour(int row, uint32_t colour);
  void initial_settings();
  const ColourTable& table() const { return table_; }

 private:
  ColourTable table_;
};

// "Saving Range Setting": a range of whole blocks, shown with the display
// offset of the log's time base.
class SaveRangeModel {
 public:
  SaveRangeModel(int64_t start, int64_t end, bool csv, uint32_t block_unit, uint64_t time_base);

  int64_t lowest_start() const { return low_start_; }
  int64_t highest_start() const { return high_start_; }
  int64_t lowest_end() const { return low_end_; }
  int64_t highest_end() const { return high_end_; }
  const std::string& start_text() const { return start_text_; }
  const std::string& end_text() const { return end_text_; }
  // Typing into an edit: corrected into its limits at once.
  void type_start(std::string_view text);
  void type_end(std::string_view text);
  // The up-down controls (up true: the control's delta of 0 or less).
  void step_start(bool up);
  void step_end(bool up);
  int range_choice() const { return choice_; }
  void set_range_choice(int c) { choice_ = c; }
  bool edits_enabled() const { return choice_ == 0; }

  // OK: the refusal's message, or the range in sample numbers.
  ui::Exchange ok();
  int64_t start() const { return start_; }
  int64_t end() const { return end_; }
  int64_t unit() const { return n_; }

 private:
  static int64_t read(std::string_view text);
  int64_t start_, end_;
  int64_t init_start_, init_end_;
  int64_t n_;
  int64_t b_;
  int64_t low_start_, high_start_, low_end_, high_end_;
  std::string start_text_, end_text_;
  int choice_ = 0;
};

// The about box's version text of a file version's four parts.
std::string version_text(uint32_t most, uint32_t least);
inline constexpr uint32_t kVersionMost = (2u << 16) | 1u;  // 2.1
inline constexpr uint32_t kVersionLeast = (0u << 16) | 1u;  // .0.1

}  // namespace ramview
