/*
 * Keeps the output log as one string, with an ascending list of line offsets and a list of format
 * runs beside it, extended together by AddText and reset together by ClearAll. Each addition also
 * yields the number of lines the view should scroll. A double click goes the other way: line_start
 * and line_text cut the line out of the log, parse_jump_line reads a file and a line number from
 * it, and the jump callback receives them.
 */
#include "analyzer/cinspect/bars/message_bar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "analyzer/cinspect/app/ids.h"
#include "common/srcgui/editor/source_text.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

constexpr std::string_view kToolPrefix = "*** ";
// The part of a line that takes part in the jump.
constexpr size_t kJumpLine = 1023;

// Zero stands for no scroll range: 10 lines of 10 pixels fit a pane of 100 and give 0, while 11
// lines give the full content height, 110.
int scroll_max(int lines, int line_height, int client_height) {
  const int content = lines * line_height;
  return content > client_height ? content : 0;
}

long digits_at(std::string_view s, size_t at) {
  long n = 0;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) n = n * 10 + (s[at] - '0');
  return n;
}

// The '(' before the first ": " (or the end), searched back to from.
size_t paren_before_colon(std::string_view s, size_t from) {
  // Searching back from the colon lets a file name hold parentheses: in "a(1).c(20): x" the '('
  // before 20 is found, not the one before 1. With from beyond the end the loop does not run.
  size_t colon = s.find(": ", from);
  if (colon == std::string_view::npos) colon = s.size();
  for (size_t i = colon; i-- > from;)
    if (s[i] == '(') return i;
  return std::string_view::npos;
}

}  // namespace

MessageLine make_message_line(std::string_view text, bool highlight) {
  MessageLine m{};
  // One byte is left for the terminator, so a longer text is cut to 1023 characters.
  const size_t n = std::min(text.size(), sizeof m.text - 1);
  std::memcpy(m.text, text.data(), n);
  m.text[n] = '\0';
  m.highlight = highlight ? 1 : 0;
  return m;
}

MessageLine CheckMessageLineStart(std::string_view text) {
  const bool mark = text.size() > 2 && text.substr(0, 3) == "***" &&
                    (text.find(": ") != std::string_view::npos || text.find(')') != std::string_view::npos);
  return make_message_line(text, mark);
}

int lines_to_scroll(int old_max, int new_max, int old_lines, int new_lines, int line_height, int client_height) {
  if (new_max <= old_max) return 0;
  if (old_max != 0) return new_lines - old_lines;
  if (line_height <= 0) return 0;
  // The text outgrows the pane for the first time: from 1 line to 13, at 10 pixels a line in a
  // pane of 100, this is (120 - 100) / 10 + 1 = 3.
  const int k = ((new_lines - old_lines) * line_height - client_height) / line_height + 1;
  return k > 0 ? k : 0;
}

std::optional<JumpTarget> parse_jump_line(std::string_view log, size_t start, std::string_view line) {
  // substr throws when its offset lies beyond the end, and line_start answers size + 1 for a line
  // that does not exist, so such a start must stop here.
  if (start > log.size()) return std::nullopt;
  const std::string_view s = line.substr(0, std::min(line.size(), kJumpLine));
  JumpTarget t;
  if (log.substr(start, kToolPrefix.size()) == kToolPrefix) {
    if (s.find('(') == std::string_view::npos) return std::nullopt;
    const size_t q = kToolPrefix.size();
    size_t number_at = 0;
    if (q < s.size() && s[q] == '"') {
      const size_t close = s.find('"', q + 1);
      if (close == std::string_view::npos) return std::nullopt;
      t.file = std::string(s.substr(q + 1, close - q - 1));
      // Skips the closing quote and the '(' after it: in *** "a.c"(12): the quote closes at 8 and
      // the digits start at 10.
      number_at = close + 2;
    } else {
      const size_t paren = paren_before_colon(s, q);
      if (paren == std::string_view::npos) return std::nullopt;
      t.file = std::string(s.substr(q, paren - q));
      number_at = paren + 1;
    }
    t.line = digits_at(s, number_at);
  } else if (!s.empty() && s[0] == '/') {
    const size_t paren = paren_before_colon(s, 0);
    if (paren == std::string_view::npos) return std::nullopt;
    t.file = std::string(s.substr(0, paren));
    const size_t close = s.find(')', paren);
    t.line = std::atol(std::string(s.substr(paren + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                       : close - paren - 1))
                           .c_str());
  } else {
    return std::nullopt;
  }
  if (t.file.empty() || t.file.size() >= plat::kPathMax) return std::nullopt;
  return t;
}

CMessageFrm::CMessageFrm(CMessageBar& bar) : CBarFrame(bar, {"BarState\\BS", "M_DblClkSince"}) {}

CMessageFrm::Added CMessageFrm::AddText(std::string_view text, bool highlight) {
  const Metrics m = metrics ? metrics() : Metrics{};
  const int old_lines = line_count_;
  scroll_min_ = 0;
  // Both maxima are worked out from the metrics read now, so a pane resized since the last
  // addition does not distort their comparison.
  scroll_max_ = scroll_max(old_lines, m.line_height, m.client_height);
  Added a;
  a.begin = log_.size();
  log_.append(text);
  a.end = log_.size();
  a.highlight = highlight;
  // A newline opens a line even when nothing follows it yet: "ab\n" added to an empty log gives
  // the offsets 0 and 3, and two lines.
  for (size_t i = a.begin; i < a.end; ++i)
    if (log_[i] == '\n') line_starts_.push_back(i + 1);
  line_count_ = static_cast<int>(line_starts_.size());
  if (a.end > a.begin) {
    // Neighbouring runs of one format are one run.
    if (!runs_.empty() && runs_.back().highlight == highlight && runs_.back().end == a.begin)
      runs_.back().end = a.end;
    else
      runs_.push_back({a.begin, a.end, highlight});
  }
  const int new_max = scroll_max(line_count_, m.line_height, m.client_height);
  a.scroll = lines_to_scroll(scroll_max_, new_max, old_lines, line_count_, m.line_height, m.client_height);
  if (on_added) on_added(a);
  return a;
}

int CMessageFrm::ClearAll() {
  log_.clear();
  runs_.clear();
  line_starts_.assign(1, 0);
  line_count_ = 1;
  scroll_min_ = scroll_max_ = 0;
  if (on_cleared) on_cleared();
  return 1;
}

bool CMessageFrm::highlighted_at(size_t pos) const {
  // The runs are in order, without gaps or overlap, so the first one that ends after pos is the
  // only one that can hold it.
  auto it = std::upper_bound(runs_.begin(), runs_.end(), pos, [](size_t p, const Run& r) { return p < r.end; });
  return it != runs_.end() && pos >= it->begin && it->highlight;
}

size_t CMessageFrm::line_start(int line) const {
  // One past the log's size marks a line that does not exist; the size itself is a valid start,
  // that of an empty last line.
  if (line < 0) return log_.size() + 1;
  return static_cast<size_t>(line) < line_starts_.size() ? line_starts_[static_cast<size_t>(line)] : log_.size() + 1;
}

std::string_view CMessageFrm::line_text(int line) const {
  const size_t start = line_start(line);
  if (start >= log_.size()) return {};
  const size_t next = line_start(line + 1);
  return std::string_view(log_).substr(start, std::min(next, log_.size()) - start);
}

bool CMessageFrm::double_click(int line) {
  const std::optional<JumpTarget> t = parse_jump_line(log_, line_start(line), line_text(line));
  if (!t || !jump) return false;
  std::string file = t->file;
  if (!plat::is_absolute(file) && base_folder) file = plat::join(base_folder(), file);
  jump(file, t->line);
  return true;
}

CMessageBar::CMessageBar() : CResizeBar(ids::kMessageBar, {"BarSize", "MessageBarSize"}), frame_(*this) {}

void SaveMessagesAs(std::string_view log, const std::string& startFolder) {
  ui::FileRequest r;
  r.save = true;
  r.title = std::string(ui::text(3256));
  r.filter = std::string(ui::text(3255));
  r.default_ext = "txt";
  r.initial = plat::join(startFolder, std::string(ui::text(3218)));
  r.overwrite_prompt = true;
  const std::optional<std::string> file = ui::runner().file_dialog(r);
  if (!file || file->empty()) return;
  int error = 0;
  if (!srcgui::write_whole_file(*file, log, &error)) {
    srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(*file, error), *file});
    ui::message_box(ui::text(3257), ui::Icon::kWarning, ui::Buttons::kOk);
  }
}

}  // namespace cinspect
