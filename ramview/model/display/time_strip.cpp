/*
 * Lays samples out along the time ruler and keeps the horizontal scroll bar and the time texts in
 * step with it. The ruler's paint routine doubles as its measuring pass: callers set a first
 * sample and a zoom, run it without a canvas, and read back the last sample that fits. The strip's
 * fit methods decide whether that pass is needed, then refresh the scroll bar from the ruler's
 * range. A pass with a canvas also fills a table of event marks indexed by pixel, which the mouse
 * tips look up later.
 */
#include "ramview/model/display/time_strip.h"

#include <cmath>

#include "ramview/model/ids.h"

namespace ramview {

namespace {

// A zoom above 0 and up to 1 becomes a power of two such as 1, 1/2 or 1/4; other input, NaN
// included, becomes 1.0. Zooms are compared only after this step, so the exact == tests below
// hold.
double sane_zoom(double zoom) { return zoom > 0 && zoom <= 1 ? 1.0 / (1 << zoom_exponent(zoom)) : 1.0; }

}  // namespace

void TimeRuler::set_size(int width, int scroll_width) {
  width_ = width;
  scroll_width_ = scroll_width;
  if (static_cast<int>(marks_.size()) < width) marks_.resize(static_cast<size_t>(width));
}

void TimeRuler::set_start(int64_t first, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags) {
  first_ = first;
  cursor_ = cursor;
  zoom_ = sane_zoom(zoom);
  paint(nullptr, doc, flags);
}

void TimeRuler::set_end(int64_t last, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags) {
  zoom_ = sane_zoom(zoom);
  cursor_ = cursor;
  last_ = last;
  const double per = zoom_ * graph_scale(flags.printing).base;
  // Taking a usable width of 800, a base of 10 and zoom 0.5, 160 samples fit, so an end of 500
  // starts the view at 340. An end of 100 gives -60, and paint then reads nothing from the log
  // before sample 0.
  const int64_t visible = static_cast<int64_t>(std::trunc(usable_width() / per));
  first_ = last - visible;
  paint(nullptr, doc, flags);
}

void TimeRuler::set_zoom(double zoom, LogDocument& doc, const ViewerFlags& flags) {
  zoom_ = sane_zoom(zoom);
  paint(nullptr, doc, flags);
}

void TimeRuler::paint(ui::Canvas* canvas, LogDocument& doc, const ViewerFlags& flags) {
  const int b = graph_scale(flags.printing).base;
  const int usable = usable_width();
  if (canvas != nullptr) {
    canvas->fill_rect({0, 0, width_, 1 << 20}, 0xFFFFFF);
    canvas->set_pen(0x000000, 1);
    std::fill(marks_.begin(), marks_.end(), Mark{});
    mark_count_ = 0;
  }
  const int64_t last_before = last_;
  const uint16_t channel_mask = static_cast<uint16_t>((1u << (doc.channel_count() > 16 ? 16 : doc.channel_count())) - 1);
  SampleBlock blk;
  int64_t block_of = -1;  // the block held in blk
  int64_t cur = first_;
  int x = 1;
  for (int64_t k = 1; x < usable; ++k) {
    const bool in_log = cur >= 0 && cur <= doc.last_sample();
    int e = 0;
    if (in_log) {
      e = static_cast<int>(cur % kSamplesPerBlock);
      if (block_of != cur - e) {
        block_of = doc.get_block(cur, blk, true) >= 0 ? cur - e : -1;
      }
    }
    if (canvas != nullptr) {
      canvas->move_to(x, 0);
      canvas->line_to(x, cur % 10 == 0 ? 10 : 5);
    }
    // Each position is computed from k, not added up, so truncation errors do not build up at
    // small zooms.
    const int next = static_cast<int>(std::trunc(b * static_cast<double>(k) * zoom_)) + 1;
    if (canvas != nullptr && in_log && block_of == cur - e) {
      const SampleRecord& r = blk[e];
      if (static_cast<uint32_t>(e) < r.valid_count && r.event != 0 && r.cpu_stop == 0 &&
          (r.valid_channels & channel_mask) != 0 && cur >= first_ && cur <= last_before) {
        const int mx = static_cast<int>(std::trunc(static_cast<double>(cur - first_) * zoom_ * b));
        const int size = flags.printing ? 50 : 10;
        canvas->image({mx, 10, mx + size, 10 + size}, (r.event & 0xFF) ? ids::kEventIconOperation : ids::kEventIconData);
        // Events can share a pixel at small zooms; the first one keeps the mark, and later ones
        // there are drawn but not recorded.
        if (mx >= 0 && mx < static_cast<int>(marks_.size()) && marks_[static_cast<size_t>(mx)].word == 0) {
          marks_[static_cast<size_t>(mx)] = {r.event, mx};
          ++mark_count_;
        }
      }
    }
    // cur stays put when the next tick falls outside, which leaves it on the last sample that
    // fits.
    if (next < usable) ++cur;
    x = next;
  }
  last_ = cur;
}

std::optional<std::string> event_tip_text(uint16_t word) {
  // word & (word - 1) clears the lowest set bit, so anything left means two or more events. 0x0004
  // gives operation event 3 and 0x0100 gives data event 1.
  if (word == 0 || (word & (word - 1)) != 0) return std::nullopt;
  int bit = 0;
  while (!((word >> bit) & 1)) ++bit;
  if (bit < 8) return "Operation event:[" + std::to_string(bit + 1) + "]";
  return "Data event:[" + std::to_string(bit - 7) + "]";
}

TimeRuler::Tip TimeRuler::track_tip(int x, const ViewerFlags& flags) {
  Tip tip;
  if (marks_.empty()) return tip;
  const int reach = flags.printing ? 50 : 10;
  // A mark sits in the table at its own x, so the search can start just left of the first icon
  // that could reach the mouse: x 25 with reach 10 starts at 14.
  const int from = x - (reach + 1) < 0 ? 0 : x - (reach + 1);
  for (size_t i = static_cast<size_t>(from); i < marks_.size(); ++i) {
    const Mark& m = marks_[i];
    if (m.x > x) break;
    if (m.word != 0 && m.x <= x && x <= m.x + reach) {
      if (auto text = event_tip_text(m.word)) {
        tip.action = TipAction::kShow;
        tip.text = *text;
        tip_shown_ = true;
      }
      return tip;
    }
  }
  if (tip_shown_) {
    tip.action = TipAction::kHide;
    tip_shown_ = false;
  }
  return tip;
}

void TimeStrip::create(int64_t first_sample, int64_t sample_count, const LogHeader& header, ViewerFlags& flags) {
  first_sample_ = first_sample;
  sample_count_ = sample_count;
  cursor_ = 0;
  cursor_text_.assign(1, '0');
  base_time_ = header.time_base();
  flags.time_base = base_time_;
  update_scroll();
}

std::string TimeStrip::time_text(int64_t sample) const {
  // With a period of 500 and no offset or base, sample 7 gives 3500 / 1000 = 3; the remainder is
  // cut off.
  const uint64_t t = (static_cast<uint64_t>(sample) * period_ + start_offset_ + base_time_) / 1000;
  return std::to_string(t);
}

void TimeStrip::update_scroll() {
  // Long logs are scaled so that the bar's maximum stays below 65536: 100000 samples give unit 3
  // and maximum 33333. The unit must not be 0, since the lines below divide by it.
  unit_ = sample_count_ / 32768;
  if (unit_ == 0) unit_ = 1;
  bar_.min = first_sample_ == 0 ? 0 : static_cast<int>(first_sample_ / unit_);
  bar_.max = sample_count_ == 0 ? 0 : static_cast<int>(sample_count_ / unit_);
  bar_.page = static_cast<int>((ruler_.last() - ruler_.first()) / unit_);
  bar_.pos = static_cast<int>(ruler_.first() / unit_);
  view_text_ = time_text(ruler_.first());
}

int64_t TimeStrip::fit_forward(int64_t start, int64_t cursor, double zoom, int64_t& last, LogDocument& doc,
                               const ViewerFlags& flags) {
  bool full = false;
  bool cursor_changed = false;
  if (sane_zoom(zoom) != ruler_.zoom()) full = true;
  if (start != ruler_.first() || ruler_.last() == 0) full = true;
  if (cursor != cursor_) {
    cursor_ = cursor;
    cursor_text_ = time_text(cursor);
    cursor_changed = true;
    if (cursor > ruler_.last()) {
      ++start;
      full = true;
    }
  }
  bar_.pos = static_cast<int>(start / unit_);
  // The measuring pass is skipped only when nothing but the cursor changed and it is not past the
  // visible end.
  if (full || !cursor_changed) ruler_.set_start(start, cursor, zoom, doc, flags);
  ruler_.set_cursor(cursor);
  last = ruler_.last();
  update_scroll();
  return ruler_.first();
}

int64_t TimeStrip::fit_backward(int64_t end, int64_t cursor, double zoom, LogDocument& doc, const ViewerFlags& flags) {
  bool full = sane_zoom(zoom) != ruler_.zoom() || end != ruler_.last();
  if (cursor != cursor_) {
    cursor_ = cursor;
    cursor_text_ = time_text(cursor);
    if (cursor > ruler_.last()) full = true;
  }
  if (full) ruler_.set_end(end, cursor, zoom, doc, flags);
  ruler_.set_cursor(cursor);
  update_scroll();
  return ruler_.first();
}

void TimeStrip::set_zoom(double zoom, LogDocument& doc, const ViewerFlags& flags) {
  if (sane_zoom(zoom) == ruler_.zoom()) return;
  update_scroll();
  ruler_.set_zoom(zoom, doc, flags);
}

void TimeStrip::set_cursor(int64_t s) {
  if (s == cursor_) return;
  cursor_ = s;
  cursor_text_ = time_text(s);
  ruler_.set_cursor(s);
}

TimeStrip::Request TimeStrip::scroll(ScrollCode code, int position, int64_t& sample) {
  Request r = Request::kNone;
  switch (code) {
    case ScrollCode::kLineUp: r = Request::kLineLeft; break;
    case ScrollCode::kLineDown: r = Request::kLineRight; break;
    case ScrollCode::kPageUp: r = Request::kPageLeft; break;
    case ScrollCode::kPageDown: r = Request::kPageRight; break;
    case ScrollCode::kTop: r = Request::kFirst; break;
    case ScrollCode::kBottom: r = Request::kLast; break;
    case ScrollCode::kThumbPosition:
    // Bar positions count units, so position 100 with unit 3 means sample 300; it reaches the
    // caller only with kToSample.
    case ScrollCode::kThumbTrack: thumb_ = static_cast<int64_t>(position) * unit_; break;
    case ScrollCode::kEndScroll:
      if (last_code_ == ScrollCode::kThumbPosition || last_code_ == ScrollCode::kThumbTrack) {
        r = Request::kToSample;
        sample = thumb_;
      }
      break;
  }
  last_code_ = code;
  return r;
}

int TimeStrip::wheel_units(int delta, int lines) {
  if (lines > 100) lines = 3;
  if (lines <= 0 || delta == 0) return 0;
  return delta > 0 ? lines : -lines;
}

}  // namespace ramview
