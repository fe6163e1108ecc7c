// A list of text lines that grows while a tool runs (a log pane): the
// lines as bytes, at most a capacity of them, the row the user selected,
// and the widest line, kept as lines come and go so that no question the
// view asks walks the lines. The view follows it through LineListObserver:
// an append names only the new rows, so the view's work for a line is the
// same however many the list holds.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class LineListObserver {
 public:
  virtual ~LineListObserver() = default;
  // Rows [first, first + count) were appended.
  virtual void appended(size_t first, size_t count) = 0;
  // Rows went from the front, or all of them: every row may have moved.
  virtual void reset() = 0;
  virtual void selection_changed() {}
};

class LineList {
 public:
  static constexpr size_t kNoCapacity = std::numeric_limits<size_t>::max();
  explicit LineList(size_t capacity = kNoCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  void set_observer(LineListObserver* observer) { observer_ = observer; }

  size_t count() const { return lines_.size(); }
  size_t capacity() const { return capacity_; }
  bool full() const { return lines_.size() >= capacity_; }
  const std::string& line(size_t row) const { return lines_[row]; }
  // Each line followed by a line feed.
  std::string text() const;

  // False, and nothing added, when the list is full.
  bool append(std::string line);
  void clear();
  // The oldest n lines go (all of them when n passes the count).
  void drop_first(size_t n);

  // The selected row; none after a clear or when its line was dropped.
  std::optional<size_t> selected() const { return selected_; }
  void select(std::optional<size_t> row);

  // The row of the longest line in bytes (0 when empty), for the
  // horizontal extent.
  size_t widest_row() const { return widest_row_; }

 private:
  void find_widest();

  LineListObserver* observer_ = nullptr;
  size_t capacity_;
  std::vector<std::string> lines_;
  std::optional<size_t> selected_;
  size_t widest_row_ = 0;
};

}  // namespace ui
