/*
 * Edits the channel table through two row lists, and a single channel's record through a copy. A
 * channel's Show is its position counted from 1, or 0 when it is hidden. Each change of order or
 * visibility is written to Show first, and fill then rebuilds both lists from the table. The table
 * belongs to the caller and is changed at once, before any OK. ViewModeDialogModel works on its
 * own copy instead, and that result reaches the table through set_display.
 */
#include "ramview/model/dialogs/channel_dialog.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "ramview/model/ids.h"
#include "ramview/model/resources.h"

namespace ramview {

namespace {

const char* mode_text(uint8_t mode) {
  switch (mode) {
    case 0: return "Bit";
    case 1: return "Value";
    case 2: return "Bit/Value";
    default: return "---";
  }
}

}  // namespace

ChannelDialogModel::ChannelDialogModel(std::vector<ChannelSetting>& table) : table_(table) { fill(); }

// Displayed rows come out in order of position and hidden rows in table order. Position numbers
// that no channel has are passed over. Of two channels with the same position only the first in
// the table gets a row, so code that writes Show must keep positions distinct.
void ChannelDialogModel::fill() {
  display_.clear();
  hidden_.clear();
  for (int position = 1; position <= kMaxChannels; ++position) {
    auto it = std::find_if(table_.begin(), table_.end(), [&](const ChannelSetting& c) { return c.Show == position; });
    if (it == table_.end()) continue;
    char ch[16], addr[16];
    std::snprintf(ch, sizeof ch, "ch%d", it->index);
    std::snprintf(addr, sizeof addr, "0x%08X", it->address);
    display_.push_back({ch, addr, mode_text(it->mode), it->index});
  }
  for (const ChannelSetting& c : table_) {
    if (c.Show != 0) continue;
    char ch[16];
    std::snprintf(ch, sizeof ch, "ch%d", c.index);
    hidden_.push_back({ch, "", "", c.index});
  }
}

// Rows carry the channel's index, which need not equal its place in the table, so each change
// looks the place up here. The result is -1 when no record has the index.
int ChannelDialogModel::table_row_of(uint8_t index) const {
  for (size_t i = 0; i < table_.size(); ++i)
    if (table_[i].index == index) return static_cast<int>(i);
  return -1;
}

// The mark is kept apart from the selection: up, down and set_display_target work on the mark,
// hide_selected and double_click on the selected rows.
void ChannelDialogModel::select_display(std::vector<int> rows, int mark) {
  display_sel_ = std::move(rows);
  std::sort(display_sel_.begin(), display_sel_.end());
  mark_ = mark;
}

void ChannelDialogModel::select_hidden(std::vector<int> rows) {
  hidden_sel_ = std::move(rows);
  // Sorted so that show_selected appends the channels in list order, whatever order the rows
  // arrive in.
  std::sort(hidden_sel_.begin(), hidden_sel_.end());
}

void ChannelDialogModel::display_all() {
  // New positions follow the rows already displayed: with three displayed, the hidden channels get
  // 4, 5 and so on in table order.
  int k = static_cast<int>(display_.size());
  for (ChannelSetting& c : table_)
    if (c.Show == 0) c.Show = static_cast<uint8_t>(++k);
  fill();
}

void ChannelDialogModel::hide_all() {
  for (ChannelSetting& c : table_) c.Show = 0;
  display_sel_.clear();
  mark_ = -1;
  fill();
}

void ChannelDialogModel::show_selected() {
  int k = static_cast<int>(display_.size());
  for (int row : hidden_sel_) {
    if (row < 0 || row >= static_cast<int>(hidden_.size())) continue;
    const int t = table_row_of(hidden_[static_cast<size_t>(row)].index);
    if (t >= 0) table_[static_cast<size_t>(t)].Show = static_cast<uint8_t>(++k);
  }
  hidden_sel_.clear();
  fill();
}

void ChannelDialogModel::hide_selected() {
  int k = 0;
  for (size_t row = 0; row < display_.size(); ++row) {
    const int t = table_row_of(display_[row].index);
    if (t < 0) continue;
    const bool selected = std::find(display_sel_.begin(), display_sel_.end(), static_cast<int>(row)) != display_sel_.end();
    // The rows that stay are numbered anew from 1, which closes the gaps. With three rows and the
    // middle one selected, Show becomes 1, 0, 2.
    table_[static_cast<size_t>(t)].Show = selected ? 0 : static_cast<uint8_t>(++k);
  }
  display_sel_.clear();
  mark_ = -1;
  fill();
}

void ChannelDialogModel::up() {
  const int r = mark_;
  if (r <= 0 || r >= static_cast<int>(display_.size())) return;
  const int a = table_row_of(display_[static_cast<size_t>(r)].index);
  const int b = table_row_of(display_[static_cast<size_t>(r - 1)].index);
  // Rows count from 0 and positions from 1, so in a list without gaps row r has position r + 1.
  // For r = 2 the marked channel takes position 2 and the one above it takes 3.
  table_[static_cast<size_t>(a)].Show = static_cast<uint8_t>(r);
  table_[static_cast<size_t>(b)].Show = static_cast<uint8_t>(r + 1);
  fill();
  // The mark follows the moved channel, so pressing again moves the same channel further.
  select_display({r - 1}, r - 1);
}

void ChannelDialogModel::down() {
  const int r = mark_;
  if (r < 0 || r + 1 >= static_cast<int>(display_.size())) return;
  const int a = table_row_of(display_[static_cast<size_t>(r)].index);
  const int b = table_row_of(display_[static_cast<size_t>(r + 1)].index);
  // The mirror of up: for r = 0 the marked channel takes position 2 and the one below it takes 1.
  table_[static_cast<size_t>(a)].Show = static_cast<uint8_t>(r + 2);
  table_[static_cast<size_t>(b)].Show = static_cast<uint8_t>(r + 1);
  fill();
  select_display({r + 1}, r + 1);
}

std::optional<int> ChannelDialogModel::set_display_target() const {
  if (mark_ < 0 || mark_ >= static_cast<int>(display_.size())) return std::nullopt;
  const int t = table_row_of(display_[static_cast<size_t>(mark_)].index);
  return t < 0 ? std::nullopt : std::optional<int>(t);
}

std::optional<int> ChannelDialogModel::double_click() const {
  if (display_sel_.empty()) {
    ui::message_box(str(ids::kSelectChannel), ui::Icon::kWarning);
    return std::nullopt;
  }
  if (display_sel_.size() > 1) {
    ui::message_box(str(ids::kOneChannelOnly), ui::Icon::kWarning);
    return std::nullopt;
  }
  const int t = table_row_of(display_[static_cast<size_t>(display_sel_[0])].index);
  return t < 0 ? std::nullopt : std::optional<int>(t);
}

void ChannelDialogModel::set_display(int table_row, const ChannelSetting& c) {
  if (table_row < 0 || table_row >= static_cast<int>(table_.size())) return;
  table_[static_cast<size_t>(table_row)] = c;
  fill();
}

// Only an empty display list is refused. Nothing is copied on success because the table already
// has the changes.
ui::Exchange ChannelDialogModel::ok() const {
  if (display_.empty()) return ui::ExchangeRefusal{std::string(str(ids::kNoChannelToDisplay)), 1000};
  return std::nullopt;
}

ViewModeDialogModel::ViewModeDialogModel(const ChannelSetting& c) : ch_(c) {
  mode_ = c.mode;
  // Capped at 32 because the mask has 32 bits and a shift by 32 or more would be undefined.
  const uint32_t bits = c.bit_num < 32 ? c.bit_num : 32;
  for (uint32_t i = 0; i < bits; ++i)
    rows_.push_back({std::string(str(ids::kBit)) + std::to_string(i), c.bit_name[i], ((c.bits >> i) & 1) != 0});
  // The two ranges are offset by one so that a maximum above the minimum can be entered: for m =
  // FF the maximum runs from 1 to FF and the minimum from 0 to FE.
  const uint32_t m = max_for_width(c.bit_num);
  max_.set_hex_range(1, m, true);
  max_.set_hex_value(c.max);
  min_.set_hex_range(0, m - 1, true);
  min_.set_hex_value(c.min);
}

void ViewModeDialogModel::all_on() {
  for (BitRow& r : rows_) r.checked = true;
}

void ViewModeDialogModel::all_off() {
  for (BitRow& r : rows_) r.checked = false;
}

void ViewModeDialogModel::begin_edit(int row) {
  if (row >= 0 && row < static_cast<int>(rows_.size())) editing_ = row;
}

bool ViewModeDialogModel::end_edit(const std::string& text, bool next) {
  if (editing_ < 0) return false;
  rows_[static_cast<size_t>(editing_)].name = text.substr(0, kBitNameMax);
  const int row = editing_;
  // Cleared before the step to the next row, so that after the last row, or without next, no edit
  // stays open.
  editing_ = -1;
  if (next && row + 1 < static_cast<int>(rows_.size())) {
    editing_ = row + 1;
    return true;
  }
  return false;
}

std::optional<std::string> ViewModeDialogModel::ok() {
  uint32_t bits = 0, shown = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].checked) {
      // Row i supplies bit i: with rows 0 and 3 checked, bits becomes 9 and the shown count 2.
      bits |= 1u << i;
      ++shown;
    }
    ch_.set_bit_name(static_cast<int>(i), rows_[i].name);
  }
  ch_.bits = bits;
  ch_.bit_num_show = shown;
  ch_.mode = static_cast<uint8_t>(mode_);
  const uint32_t min = min_.hex_value(), max = max_.hex_value();
  // Equal limits are refused too. Names, bits and mode are already in the record by now, so a
  // refusal leaves them changed.
  if (min >= max) return std::string(str(ids::kMaxAboveMin));
  ch_.min = min;
  ch_.max = max;
  return std::nullopt;
}

}  // namespace ramview
