// The log view: one pane per shown channel (at most 16) above the time
// strip, the display state they share (visible range, cursor, zoom, bit
// display filter), the scroll and cursor services the panes and the strip
// call, the keys, zoom, refresh, searches and the channel dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/model/document.h"
#include "ramview/model/display/pane.h"
#include "ramview/model/display/time_strip.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/search.h"
#include "ramview/model/settings/colours.h"

namespace ramview {

class FindDialogModel;

// What the view asks of its window.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // The panes or their places changed: make, move or drop their widgets.
  virtual void panes_changed() = 0;
  // Redraw the panes (full) or only their cursor lines and values.
  virtual void redraw(bool full) = 0;
  virtual void status(uint32_t sample_period, int64_t sample_count) = 0;
  // The channel dialog on a copy of the table; true on OK.
  virtual bool channel_dialog(std::vector<ChannelSetting>& table) = 0;
  // The Search dialog (modal; its buttons search while it is open).
  virtual int find_dialog(FindDialogModel& dialog) = 0;
  virtual Progress& progress() = 0;
  virtual void print() = 0;
};

// Keys of the view's navigation.
enum class ViewKey { kPageUp, kPageDown, kHome, kEnd, kLeft, kUp, kRight, kDown };

class LogView : public ui::View, public DisplayLink {
 public:
  LogView(LogDocument& doc, ViewerFlags& flags, const ColourTable& colours, ViewHost& host);
  ~LogView() override;

  // ui::View
  void on_update(ui::View* sender, int hint) override;
  void on_initial_update() override;
  // DisplayLink
  ViewDisplay display() const override;
  void apply_display(const ViewDisplay& d) override;
  void reset_display() override;

  // The window's size and the pieces' metrics in pixels.
  struct Metrics {
    int width = 0, height = 0;
    int strip_height = 0;
    int info_width = 0;    // a pane's information window, the strip's label column
    int scroll_width = 16;  // the system's vertical scroll bar
    int gap = 2;
  };
  void set_metrics(const Metrics& m);
  const Metrics& metrics() const { return metrics_; }

  // Services of the strip and the panes.
  void scroll_left_by(int units);
  void scroll_right_by(int units);
  void scroll_to_sample(int64_t sample);
  void scroll_to_first();
  void scroll_to_last();
  void page_left();
  void page_right();
  void set_cursor_sample(int64_t sample);
  void update_panes(bool full);
  uint32_t start_offset() const { return doc_.header().start_time; }
  // A request of the strip's scroll bar.
  void strip_scroll(ScrollCode code, int position);
  void wheel(int delta, int lines);

  // Keys; true when handled. Ctrl down/up are told apart.
  bool key_down(ViewKey key, bool ctrl);
  void ctrl_down() { ctrl_held_ = true; }
  void ctrl_up() { ctrl_held_ = false; }
  bool ctrl_held() const { return ctrl_held_; }

  void zoom_in();
  void zoom_out();
  void refresh();
  void channel_dialog();
  void toggle_filter();
  void search_dialog();
  // Runs a condition; the view moves to the hit.
  void run_search(const FindCondition& cond);
  void search_from_dialog(const FindCondition& cond);
  void quick_search(int command);
  // The print pass: refit and update the panes for the printer.
  void prepare_print();
  // The range refitted from the start (after a resize or a paint).
  void refit();

  struct Slot {
    uint8_t channel = 0;
    std::unique_ptr<PaneModel> pane;
    ui::Rect rect;
  };
  const std::array<Slot, kMaxChannels>& pane_slots() const { return slots_; }
  int pane_count() const;
  TimeStrip* strip() { return strip_.get(); }
  ui::Rect strip_rect() const;
  LogDocument& document() { return doc_; }
  const ColourTable& colours() const { return colours_; }
  ViewerFlags& flags() { return flags_; }

  int64_t cursor() const { return cursor_; }
  int64_t start() const { return start_; }
  int64_t end() const { return end_; }
  double zoom() const { return zoom_; }
  bool filter() const { return filter_ != 0; }
  const FindCondition& main_condition() const { return main_; }
  void set_main_condition(const FindCondition& c) { main_ = c; }

  // The displayed channels in order (for the layout).
  void layout(int count = -1);
  void arrange();

 private:
  void register_commands();
  void fit_forward();
  void fit_backward();
  void destroy_panes();
  bool has_channels() const { return doc_.channel_count() != 0; }

  LogDocument& doc_;
  ViewerFlags& flags_;
  const ColourTable& colours_;
  ViewHost& host_;
  Metrics metrics_;

  int64_t cursor_ = 0;
  int64_t start_ = 0;
  int64_t end_ = 0;
  double zoom_ = 1.0;
  int filter_ = 0;
  std::unique_ptr<TimeStrip> strip_;
  bool ctrl_held_ = false;
  FindCondition main_{};
  FindCondition quick_{};
  std::array<Slot, kMaxChannels> slots_;
  int64_t drawn_first_ = -1;
};

}  // namespace ramview
