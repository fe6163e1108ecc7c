/*
 * Holds a growing list of lines and keeps the longest one's row up to date: an append compares one
 * line, while a drop from the front rescans what is left. The observer is called last in each
 * change, so it finds lines, selection and widest row already settled.
 */
#include "common/ui/model/line_list.h"

#include <algorithm>

namespace ui {

std::string LineList::text() const {
  size_t size = 0;
  for (const std::string& l : lines_) size += l.size() + 1;
  std::string out;
  out.reserve(size);
  for (const std::string& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

bool LineList::append(std::string line) {
  if (full()) return false;
  const size_t row = lines_.size();
  lines_.push_back(std::move(line));
  // The first line compares with itself, so row 0 stands; a line of equal length leaves the
  // earlier row in place.
  if (lines_[row].size() > lines_[widest_row_].size()) widest_row_ = row;
  if (observer_) observer_->appended(row, 1);
  return true;
}

void LineList::clear() {
  lines_.clear();
  selected_.reset();
  widest_row_ = 0;
  if (observer_) observer_->reset();
}

void LineList::drop_first(size_t n) {
  if (n == 0 || lines_.empty()) return;
  n = std::min(n, lines_.size());
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
  // Rows move up by n: with n 3, selected row 5 becomes 2, and row 2 becomes none.
  if (selected_) selected_ = *selected_ >= n ? std::optional<size_t>(*selected_ - n) : std::nullopt;
  // A drop takes a share of the lines at once, so the walk is paid for
  // by the lines that filled them.
  find_widest();
  if (observer_) observer_->reset();
}

void LineList::select(std::optional<size_t> row) {
  if (row && *row >= lines_.size()) row.reset();
  if (row == selected_) return;
  selected_ = row;
  if (observer_) observer_->selection_changed();
}

void LineList::find_widest() {
  widest_row_ = 0;
  for (size_t i = 1; i < lines_.size(); ++i)
    if (lines_[i].size() > lines_[widest_row_].size()) widest_row_ = i;
}

}  // namespace ui
