/*
 * Turns the Search dialog's fields into a FindCondition and passes it to the search callback on
 * each press. Selecting a channel refits the value text to that channel's width. The kind decides
 * what enables the buttons: the value text for 3, the time text for 4 and 5, and nothing for the
 * others.
 */
#include "ramview/model/dialogs/find_dialog.h"

#include <cstdio>

#include "ramview/model/ids.h"

namespace ramview {

FindDialogModel::FindDialogModel(const std::vector<ChannelSetting>& table, const FindCondition& cond, uint32_t)
    : table_(table), cond_(cond) {
  kind_ = cond.kind >= 0 && cond.kind <= 6 ? cond.kind : 0;
  value_.set_hex_value(cond.value);
  char lower[16];
  std::snprintf(lower, sizeof lower, "%x", cond.value);
  remembered_ = lower;
  time_ = std::to_string(cond.time);
  for (const ChannelSetting& c : table_) {
    if (c.Show == 0) continue;
    char text[32];
    std::snprintf(text, sizeof text, "Ch%d (%08X)", c.index, c.address);
    items_.push_back({text, c.index});
  }
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].channel == cond.channel) selected_ = static_cast<int>(i);
  // Only shown channels are listed, so a remembered channel that is now hidden falls back to the
  // first item.
  if (selected_ < 0 && !items_.empty()) selected_ = 0;
  // set_kind must come last: channel_rule may call value_changed, which sets the buttons by the
  // value text whatever the kind is.
  channel_rule();
  set_kind(kind_);
}

// The full text is remembered and only its last digits are shown. With 12345678 remembered, an
// 8-bit channel shows 78, and a 16-bit one chosen next shows 5678.
void FindDialogModel::channel_rule() {
  if (value_.modified()) remembered_ = value_.text();
  if (selected_ < 0) return;
  const uint8_t ch = items_[static_cast<size_t>(selected_)].channel;
  uint32_t bits = 0;
  for (const ChannelSetting& c : table_)
    if (c.index == ch) bits = c.bit_num;
  uint32_t max = 0xFFFFFFFFu;
  // Stays so for a width of 0 or above 32, and the text is then left alone.
  size_t keep = std::string::npos;
  if (bits >= 1 && bits <= 8) {
    max = 0xFF;
    keep = 2;
  } else if (bits >= 9 && bits <= 16) {
    max = 0xFFFF;
    keep = 4;
  } else if (bits >= 17 && bits <= 24) {
    max = 0xFFFFFF;
    keep = 6;
  } else if (bits >= 25 && bits <= 32) {
    keep = remembered_.size();
  }
  value_.set_hex_range(0, max, false);
  if (!remembered_.empty() && keep != std::string::npos) {
    const size_t n = keep < remembered_.size() ? keep : remembered_.size();
    value_.set_text(remembered_.substr(remembered_.size() - n));
    // Cleared so that the shortened text is not taken for typed input and does not replace the
    // remembered one.
    value_.set_modified(false);
    value_changed();
  }
}

void FindDialogModel::select(int item) {
  if (item < 0 || item >= static_cast<int>(items_.size())) return;
  selected_ = item;
  channel_rule();
}

void FindDialogModel::set_kind(int kind) {
  kind_ = kind;
  forward_shown_ = kind != 5;
  second_caption_ = kind == 5 ? ids::kJump : ids::kBackward;
  if (kind == 3) {
    value_changed();
  } else if (kind == 4 || kind == 5) {
    set_time_text(time_);
  } else {
    forward_enabled_ = second_enabled_ = true;
  }
}

void FindDialogModel::value_changed() {
  const bool ok = HexEdit::is_hex(value_.text());
  forward_enabled_ = second_enabled_ = ok;
}

void FindDialogModel::set_time_text(std::string_view text) {
  // Eighteen digits fit into 64 bits, so press can convert them without overflow. The copy also
  // lets set_kind pass time_ itself. The text ends at its first character that is no digit: 12a4
  // becomes 12.
  std::string t(text.substr(0, 18));
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') {
      t.resize(i);
      break;
    }
  time_ = t;
  if (kind_ == 4) {
    forward_enabled_ = second_enabled_ = !time_.empty();
  } else if (kind_ == 5) {
    second_enabled_ = !time_.empty();
    forward_enabled_ = false;
  }
}

void FindDialogModel::press(int direction) {
  if (selected_ < 0) return;
  if (direction == 0 ? (!forward_shown_ || !forward_enabled_) : !second_enabled_) return;
  cond_.channel = items_[static_cast<size_t>(selected_)].channel;
  cond_.kind = kind_;
  cond_.direction = static_cast<uint8_t>(direction);
  // Value and time are both stored whatever the kind is; an empty time gives 0.
  cond_.value = value_.hex_value();
  uint64_t t = 0;
  for (size_t i = 0; i < time_.size() && i < 63; ++i) t = t * 10 + static_cast<uint64_t>(time_[i] - '0');
  cond_.time = t;
  if (search_) search_(cond_);
}

}  // namespace ramview
