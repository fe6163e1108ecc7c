// "Setting Displayed Channels": which channels are shown and in which
// order, and the display mode of one of them ("Display Setting"), on the
// view's copy of the channel table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "ramview/model/dialogs/hex_edit.h"
#include "ramview/model/log/log_types.h"

namespace ramview {

class ChannelDialogModel {
 public:
  explicit ChannelDialogModel(std::vector<ChannelSetting>& table);

  struct Row {
    std::string channel;
    std::string address;  // display list only
    std::string option;   // display list only
    uint8_t index;
  };
  const std::vector<Row>& display() const { return display_; }
  const std::vector<Row>& hidden() const { return hidden_; }
  // Rows selected (from 0), and the display list's selection mark.
  void select_display(std::vector<int> rows, int mark);
  void select_hidden(std::vector<int> rows);
  const std::vector<int>& display_selection() const { return display_sel_; }

  void display_all();
  void hide_all();
  void show_selected();  // "<<-"
  void hide_selected();  // "->>"
  void up();
  void down();
  // "&Set Display..." and the double click: the channel whose display mode
  // is to be set, or nullopt (the double click's message shown).
  std::optional<int> set_display_target() const;
  std::optional<int> double_click() const;
  // The display-mode dialog's result for a table row.
  void set_display(int table_row, const ChannelSetting& c);
  bool single_selection() const { return display_sel_.size() == 1; }
  ui::Exchange ok() const;
  std::vector<ChannelSetting>& table() { return table_; }

 private:
  void fill();
  int table_row_of(uint8_t index) const;
  std::vector<ChannelSetting>& table_;
  std::vector<Row> display_, hidden_;
  std::vector<int> display_sel_, hidden_sel_;
  int mark_ = -1;
};

class ViewModeDialogModel {
 public:
  explicit ViewModeDialogModel(const ChannelSetting& c);

  struct BitRow {
    std::string label;  // "Bit0" ...
    std::string name;
    bool checked;
  };
  std::vector<BitRow>& rows() { return rows_; }
  int mode() const { return mode_; }
  void set_mode(int m) { mode_ = m; }
  HexEdit& max_edit() { return max_; }
  HexEdit& min_edit() { return min_; }
  void all_on();
  void all_off();

  // The in-place editing of a bit name.
  int editing() const { return editing_; }
  void begin_edit(int row);
  // With next, the next row is edited (Tab); false on the last row.
  bool end_edit(const std::string& text, bool next);

  // OK: the record takes the rows, the mode and, when the range is sound,
  // the range; a refused range keeps the old one and names its message.
  std::optional<std::string> ok();
  const ChannelSetting& channel() const { return ch_; }

 private:
  ChannelSetting ch_;
  std::vector<BitRow> rows_;
  int mode_ = 2;
  HexEdit max_, min_;
  int editing_ = -1;
};

}  // namespace ramview
