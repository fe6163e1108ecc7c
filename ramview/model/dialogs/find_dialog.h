// The Search dialog's model: the channel list, the kind, the value and
// time fields with their rules, and the buttons that search while the
// dialog stays open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ramview/model/dialogs/hex_edit.h"
#include "ramview/model/log/log_types.h"
#include "ramview/model/search.h"

namespace ramview {

class FindDialogModel {
 public:
  FindDialogModel(const std::vector<ChannelSetting>& table, const FindCondition& cond, uint32_t byte_order);
  void set_search(std::function<void(const FindCondition&)> search) { search_ = std::move(search); }

  struct ChannelItem {
    std::string text;
    uint8_t channel;
  };
  const std::vector<ChannelItem>& items() const { return items_; }
  int selected() const { return selected_; }
  void select(int item);
  int kind() const { return kind_; }
  void set_kind(int kind);
  HexEdit& value() { return value_; }
  void value_changed();
  const std::string& time_text() const { return time_; }
  void set_time_text(std::string_view text);

  // The controls' states.
  bool forward_shown() const { return forward_shown_; }
  bool forward_enabled() const { return forward_enabled_; }
  bool second_enabled() const { return second_enabled_; }
  int second_caption() const { return second_caption_; }
  bool value_writable() const { return kind_ == 3; }
  bool time_writable() const { return kind_ == 4 || kind_ == 5; }

  // "&Forward" (direction 0) and the second button (direction 1).
  void press(int direction);
  const FindCondition& condition() const { return cond_; }
  const std::string& remembered() const { return remembered_; }

 private:
  void channel_rule();
  std::vector<ChannelSetting> table_;
  FindCondition cond_;
  std::vector<ChannelItem> items_;
  int selected_ = -1;
  int kind_ = 0;
  HexEdit value_;
  std::string remembered_;
  std::string time_;
  bool forward_shown_ = true;
  bool forward_enabled_ = true;
  bool second_enabled_ = true;
  int second_caption_ = 59406;
  std::function<void(const FindCondition&)> search_;
};

}  // namespace ramview
