// The time strip along the bottom of the view: the time ruler, whose
// painting decides which samples are visible, its event marks and their
// tips; the times of the view and the cursor; and the horizontal scroll
// bar over the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/canvas.h"
#include "ramview/model/display/pane.h"
#include "ramview/model/log/log_document.h"

namespace ramview {

class TimeRuler {
 public:
  struct Mark {
    uint16_t word = 0;
    int x = 0;
  };

  // The ruler's client width and the system's vertical scroll bar width,
  // which the usable width leaves out (the panes' scroll bars).
  void set_size(int width, int scroll_width);
  void set_start(int64_t first, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags);
  void set_end(int64_t last, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags);
  void set_zoom(double zoom, LogDocument& doc, const ViewerFlags& flags);
  void set_cursor(int64_t s) { cursor_ = s; }
  // Paints ticks and event icons and fills the mark table; with no canvas
  // it only finds the last visible sample.
  void paint(ui::Canvas* canvas, LogDocument& doc, const ViewerFlags& flags);

  enum class TipAction { kNone, kShow, kHide };
  struct Tip {
    TipAction action = TipAction::kNone;
    std::string text;
  };
  // The mouse at x of the ruler.
  Tip track_tip(int x, const ViewerFlags& flags);
  void tip_hidden() { tip_shown_ = false; }
  bool tip_shown() const { return tip_shown_; }

  int64_t first() const { return first_; }
  int64_t last() const { return last_; }
  int64_t cursor() const { return cursor_; }
  double zoom() const { return zoom_; }
  int width() const { return width_; }
  int usable_width() const { return width_ - scroll_width_; }
  const std::vector<Mark>& marks() const { return marks_; }
  int mark_count() const { return mark_count_; }

 private:
  int64_t first_ = 0;
  int64_t last_ = 0;
  int64_t cursor_ = 0;
  double zoom_ = 1.0;
  int width_ = 0;
  int scroll_width_ = 0;
  std::vector<Mark> marks_;
  int mark_count_ = 0;
  bool tip_shown_ = false;
};

// The text of an event word with one bit set; nullopt for others.
std::optional<std::string> event_tip_text(uint16_t word);

class TimeStrip {
 public:
  // The log's first sample, its sample count, its header.
  void create(int64_t first_sample, int64_t sample_count, const LogHeader& header, ViewerFlags& flags);
  void set_sample_period(uint32_t period) { period_ = period; }
  void set_start_offset(uint32_t offset) { start_offset_ = offset; }
  void set_data(int64_t first_sample, int64_t sample_count) {
    first_sample_ = first_sample;
    sample_count_ = sample_count;
  }
  void set_size(int ruler_width, int scroll_width) { ruler_.set_size(ruler_width, scroll_width); }

  int64_t fit_forward(int64_t start, int64_t cursor, double zoom, int64_t& last, LogDocument& doc,
                      const ViewerFlags& flags);
  int64_t fit_backward(int64_t end, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags);
  void set_zoom(double zoom, LogDocument& doc, const ViewerFlags& flags);
  void set_cursor(int64_t s);
  void update_scroll();

  // What a scroll-bar request asks of the view.
  enum class Request { kNone, kLineLeft, kLineRight, kPageLeft, kPageRight, kFirst, kLast, kToSample };
  Request scroll(ScrollCode code, int position, int64_t& sample);
  // The wheel's request: units to scroll left (positive) or right.
  static int wheel_units(int delta, int lines);

  std::string time_text(int64_t sample) const;
  const std::string& view_text() const { return view_text_; }
  const std::string& cursor_text() const { return cursor_text_; }
  const ScrollBarState& bar() const { return bar_; }
  int64_t unit() const { return unit_; }
  uint64_t base_time() const { return base_time_; }
  TimeRuler& ruler() { return ruler_; }
  const TimeRuler& ruler() const { return ruler_; }

 private:
  uint32_t period_ = 1;
  uint32_t start_offset_ = 0;
  int64_t first_sample_ = 0;
  int64_t sample_count_ = 0;
  int64_t cursor_ = 0;
  int64_t thumb_ = 0;
  uint64_t base_time_ = 0;
  int64_t unit_ = 1;
  ScrollCode last_code_ = ScrollCode::kEndScroll;
  ScrollBarState bar_;
  std::string view_text_;
  std::string cursor_text_ = "0";
  TimeRuler ruler_;
};

}  // namespace ramview
