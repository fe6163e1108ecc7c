/*
 * Holds the output as one byte string, with an ascending table of line starts and a sorted list of
 * colour runs that must change together with it. New text passes from DisplayString through bound,
 * which cuts old text, to append, which extends the tables and tells the observer which lines
 * changed. The error searches, the double click and the help key hand a line to the manager's
 * scan. error_line_ ties them together: a click or a tried line sets it, and the next and previous
 * searches go on from there. The table keeps at least one start, so empty text is still one line.
 */
#include "ide/common/docking/output_window.h"

#include <algorithm>

#include "ide/common/binders/binders.h"
#include "ide/common/shell/editor_documents.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/profile.h"
#include "platform/registry_store.h"

namespace cmn {
namespace {

// Bytes from 0x80 up count as parts of a word, so a match that touches a non-ASCII character is
// not a whole word.
bool is_word_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

// The whole-word test looks at the neighbours in the full text, even outside the range that search
// was given.
bool matches_at(std::string_view text, size_t at, std::string_view word, bool match_case, bool whole_word) {
  if (at + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[at + i]), b = static_cast<unsigned char>(word[i]);
    if (match_case ? a != b : fold(a) != fold(b)) return false;
  }
  if (!whole_word) return true;
  if (at > 0 && is_word_byte(static_cast<unsigned char>(text[at - 1]))) return false;
  const size_t after = at + word.size();
  return after >= text.size() || !is_word_byte(static_cast<unsigned char>(text[after]));
}

// First (or, backwards, last) match in [from, to).
std::optional<size_t> search(std::string_view text, size_t from, size_t to, std::string_view word, bool forward,
                             bool match_case, bool whole_word) {
  if (word.empty() || to < from || to - from < word.size()) return std::nullopt;
  if (forward) {
    for (size_t at = from; at + word.size() <= to; ++at)
      if (matches_at(text, at, word, match_case, whole_word)) return at;
  } else {
    // Tests to - size first and from last: with to 10, from 0 and a word of 3, at runs from 7 down
    // to 0. The decrement inside the condition lets the unsigned index stop at 0.
    for (size_t at = to - word.size() + 1; at-- > from;)
      if (matches_at(text, at, word, match_case, whole_word)) return at;
  }
  return std::nullopt;
}

// A line feed not preceded by CR becomes CR LF; the CR before the text
// counts.
std::string with_crlf(std::string_view text, char before) {
  std::string out;
  out.reserve(text.size() + 8);
  char previous = before;
  for (char c : text) {
    if (c == '\n' && previous != '\r') out += '\r';
    out += c;
    previous = c;
  }
  return out;
}

// One buffer for the whole process: the next call of output_all_text, from whichever window,
// replaces the text behind a pointer handed out before.
std::string g_all_text;

}  // namespace

const char* output_all_text(const std::string& text) {
  g_all_text = text;
  return g_all_text.c_str();
}

COutputView::COutputView() = default;

void COutputView::LoadSettings(plat::AppProfile& p) {
  font.height = p.get_int(kSectionOutputFont, "lfHeight", 18);
  font.face = p.get_string(kSectionOutputFont, "lfFaceName", "System");
  max_text_length = p.get_int(kSectionOutput, "MaxTextLength", kDefaultMaxText);
  keyword_colour = static_cast<ColourRef>(p.get_int(kSectionOutput, "HelpKeywordColor", static_cast<int>(kRed)));
}

void COutputView::SaveFont(plat::AppProfile& p) const {
  p.write_int(kSectionOutputFont, "lfHeight", font.height);
  p.write_string(kSectionOutputFont, "lfFaceName", font.face);
}

void COutputView::SetOutputFont(const OutputFont& f) {
  font = f;
  if (observer_) observer_->font_changed();
}

std::string_view COutputView::line(int i) const {
  const size_t start = starts_[static_cast<size_t>(i)];
  size_t end = text_.size();
  // The next line's start minus 2 drops the CR LF. The last line has no terminator and runs to the
  // end of the text.
  if (static_cast<size_t>(i) + 1 < starts_.size()) end = starts_[static_cast<size_t>(i) + 1] - 2;
  return std::string_view(text_).substr(start, end - start);
}

int COutputView::line_of(size_t offset) const {
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<int>(it - starts_.begin()) - 1;
}

std::vector<ColourRun> COutputView::runs_of_line(int i) const {
  const size_t start = line_start(i);
  const size_t end = start + line(i).size();
  std::vector<ColourRun> out;
  // Runs are sorted and do not overlap, so their ends ascend too and can be searched; this skips
  // the runs that end at or before the line's start.
  auto it = std::upper_bound(runs_.begin(), runs_.end(), start, [](size_t v, const ColourRun& r) { return v < r.end; });
  for (; it != runs_.end() && it->begin < end; ++it)
    out.push_back({std::max(it->begin, start) - start, std::min(it->end, end) - start, it->colour});
  return out;
}

void COutputView::notify_replaced(int first, int removed, int inserted) {
  if (observer_) observer_->replaced(first, removed, inserted);
}

void COutputView::set_selection(size_t start, size_t end) {
  sel_start_ = std::min(start, text_.size());
  // An end before the start collapses to the start: (8, 3) in a longer text becomes an empty
  // selection at 8.
  sel_end_ = std::min(std::max(end, sel_start_), text_.size());
}

void COutputView::Select(size_t start, size_t end) {
  set_selection(start, end);
  if (observer_) observer_->selection_changed();
}

int COutputView::last_first_visible() const { return std::max(0, line_count() - visible_lines_); }

void COutputView::scroll_to(int first) {
  first_visible_ = std::clamp(first, 0, last_first_visible());
  if (observer_) observer_->scrolled();
}

// The colour of [begin, end): a colour, or the default (none).
void COutputView::paint(size_t begin, size_t end, std::optional<ColourRef> colour) {
  if (begin >= end) return;
  std::vector<ColourRun> kept;
  auto first = std::upper_bound(runs_.begin(), runs_.end(), begin, [](size_t v, const ColourRun& r) { return v < r.end; });
  auto last = first;
  for (; last != runs_.end() && last->begin < end; ++last) {
    // What sticks out of the range on either side keeps its old colour: painting [3, 5) inside a
    // run [0, 10) leaves [0, 3) and [5, 10). The pieces are collected out of order, hence the sort
    // below.
    if (last->begin < begin) kept.push_back({last->begin, begin, last->colour});
    if (last->end > end) kept.push_back({end, last->end, last->colour});
  }
  if (colour) kept.push_back({begin, end, *colour});
  std::sort(kept.begin(), kept.end(), [](const ColourRun& a, const ColourRun& b) { return a.begin < b.begin; });
  const auto at = runs_.erase(first, last);
  runs_.insert(at, kept.begin(), kept.end());
}

void COutputView::ClearAll() {
  const int old = line_count();
  text_.clear();
  starts_.assign(1, 0);
  runs_.clear();
  sel_start_ = sel_end_ = 0;
  error_line_ = 0;
  first_visible_ = 0;
  notify_replaced(0, old, 1);
  if (observer_) observer_->selection_changed();
}

// The oldest third goes: up to the start of the line after the one that
// holds character length / 3 (or to that character when that line is the
// last), replaced by one empty line.
void COutputView::cut_once() {
  const size_t n = text_.size() / 3;
  const int holding = line_of(n);
  size_t cut = n;
  int removed = holding + 1, inserted = 2;
  if (holding + 1 < line_count()) {
    cut = line_start(holding + 1);
    inserted = 1;
  }
  text_.replace(0, cut, "\r\n");
  // The text loses cut bytes and gains the 2 of the new CR LF, so offsets from cut on move down by
  // cut - 2.
  const size_t shift = cut - 2;
  std::vector<size_t> starts{0};
  for (size_t i = static_cast<size_t>(holding) + 1; i < starts_.size(); ++i) starts.push_back(starts_[i] - shift);
  if (inserted == 2) starts.insert(starts.begin() + 1, 2);
  starts_ = std::move(starts);
  std::vector<ColourRun> runs;
  for (const ColourRun& r : runs_)
    if (r.end > cut) runs.push_back({std::max(r.begin, cut) - shift, r.end - shift, r.colour});
  runs_ = std::move(runs);
  auto moved = [&](size_t v) { return v >= cut ? v - shift : 0; };
  sel_start_ = moved(sel_start_);
  sel_end_ = moved(sel_end_);
  first_visible_ = std::max(0, first_visible_ - (removed - inserted));
  error_line_ = 0;
  // Sent last, because the observer may read the model while handling it.
  notify_replaced(0, removed, inserted);
}

// Runs before the append. A limit of zero or less turns the bound off; otherwise it may shorten
// both the stored text and the incoming one.
void COutputView::bound(size_t incoming, std::string& text) {
  if (max_text_length <= 0) return;
  const auto limit = static_cast<size_t>(max_text_length);
  if (text_.size() + incoming < limit) return;
  cut_once();
  // A text that alone would fill the window keeps its end, and the window
  // gives up more of its old text: the bound holds whatever is written.
  if (incoming >= limit) {
    // With a limit of 1000 and 3000 incoming bytes, the search for a line feed starts at 2500 and
    // the text is kept from the line after it. A line feed that is the very last byte is passed
    // over, as nothing would remain.
    size_t keep_from = incoming - limit / 2;
    if (const size_t lf = text.find('\n', keep_from); lf != std::string::npos && lf + 1 < text.size()) keep_from = lf + 1;
    text.erase(0, keep_from);
  }
  while (text_.size() > 2 && text_.size() + text.size() >= limit) {
    const size_t before = text_.size();
    cut_once();
    // A cut puts 2 bytes back, so on very short text it may gain nothing; without this exit the
    // loop would not end.
    if (text_.size() >= before) break;
  }
}

void COutputView::append(std::string text, std::optional<ColourRef> colour) {
  // New text continues the last line, so that line is reported as replaced along with the lines
  // added after it.
  const int first = line_count() - 1;
  const size_t noted_line_start = line_start(first);
  const size_t at = text_.size();
  text_ += text;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i > 0 ? text[i - 1] : (at > 0 ? text_[at - 1] : 0)) == '\r') starts_.push_back(at + i + 1);
  if (colour) {
    size_t coloured = text.size();
    // The closing CR LF stays out of the coloured run.
    if (coloured >= 2 && text.compare(coloured - 2, 2, "\r\n") == 0) coloured -= 2;
    paint(at, at + coloured, colour);
    paint(at + coloured, text_.size(), std::nullopt);
  } else if (keyword_colouring) {
    ide::ErrorScanRecord record;
    if ((man_error_scan(text, record) & ide::kScanKeyword) != 0 && record.keyword && *record.keyword) {
      const std::string_view keyword(record.keyword);
      // Searches from the start of the line that was being continued, not from the new bytes, so a
      // keyword written in an earlier piece is found too. Only the first whole-word match is
      // coloured.
      if (auto m = search(text_, noted_line_start, text_.size(), keyword, true, true, true)) {
        paint(*m, *m + keyword.size(), keyword_colour);
        paint(*m + keyword.size(), text_.size(), std::nullopt);
      }
    }
  }
  notify_replaced(first, 1, line_count() - first);
  sel_start_ = sel_end_ = text_.size();
  const int last = line_count() - 1;
  if (last >= first_visible_ + visible_lines_) first_visible_ = std::clamp(last - visible_lines_ + 1, 0, last_first_visible());
  if (observer_) observer_->followed();
}

void COutputView::DisplayString(const char* text, bool clear, std::optional<ColourRef> colour) {
  if (!text || !*text) {
    if (clear) ClearAll();
    return;
  }
  std::string normalised = with_crlf(text, text_.empty() ? 0 : text_.back());
  bound(normalised.size(), normalised);
  // Copied before the move into append; the log gets the text as normalised and possibly shortened
  // by bound.
  const std::string shown = normalised;
  append(std::move(normalised), colour);
  if (log) log(shown);
}

const char* COutputView::GetSelectString() {
  // The pointer returned refers to a member that the next call overwrites.
  selection_copy_ = text_.substr(sel_start_, sel_end_ - sel_start_);
  return selection_copy_.c_str();
}

const char* COutputView::GetSelectAllString(bool select) {
  if (select) Select(0, text_.size());
  return output_all_text(text_);
}

const char* COutputView::GetCurrentLine(bool select) {
  const int l = line_of(sel_start_);
  const std::string_view t = line(l);
  // The limit applies to the returned copy alone; the selection below covers the whole line.
  line_copy_ = std::string(t.substr(0, kLineLimit));
  if (select) Select(line_start(l), line_start(l) + t.size());
  error_line_ = l;
  return line_copy_.c_str();
}

// Opens the source position if the scan reports a file or a line. A hit with a keyword alone opens
// nothing but still counts as found, so the searches stop there.
bool COutputView::TryJumpLine(int i) {
  const std::string t(line(i).substr(0, kScanLineLimit));
  if (t.empty()) return false;
  ide::ErrorScanRecord record;
  const int flags = man_error_scan(t, record);
  if ((flags & (ide::kScanFile | ide::kScanLine)) != 0) {
    if (observer_) observer_->focus_wanted();
    const ErrorPosition found{record.file ? record.file : "", record.line, record.keyword ? record.keyword : ""};
    open_file_line(found.file, found.line);
    // Marking the line and recording the last error are left out when an external editor is in
    // use.
    if (man_is_external_editor() == 0) {
      if (EditorDocuments* d = editor_documents()) d->mark_error_active(found.line);
      if (CDllManage* m = manage()) m->last_error = found;
    }
  }
  // Set for a line without a hit as well, so a failed search leaves it at the last non-empty line
  // tried. Empty lines return earlier and do not move it.
  error_line_ = i;
  return flags != 0;
}

void COutputView::show_line(int i) {
  Select(line_start(i), line_start(i) + line(i).size());
}

bool COutputView::SearchTopErrorLine() {
  for (int i = 0; i < line_count(); ++i) {
    if (!TryJumpLine(i)) continue;
    if (observer_) observer_->focus_wanted();
    // Leaves one line of context above the hit.
    scroll_to(i > 1 ? i - 1 : 0);
    show_line(i);
    return true;
  }
  return false;
}

bool COutputView::SearchNextErrorLine() {
  for (int i = error_line_ + 1; i < line_count(); ++i) {
    if (!TryJumpLine(i)) continue;
    if (observer_) observer_->focus_wanted();
    const int amount = i - first_visible_ - 1;
    if (!(first_visible_ == 0 && amount <= 0)) scroll_to(first_visible_ + amount);
    show_line(i);
    return true;
  }
  return false;
}

bool COutputView::SearchPreviewErrorLine() {
  for (int i = error_line_ - 1; i >= 0; --i) {
    if (!TryJumpLine(i)) continue;
    const int amount = i - first_visible_ - 1;
    if (!(first_visible_ == 0 && amount <= 0)) scroll_to(first_visible_ + amount);
    if (observer_) observer_->focus_wanted();
    show_line(i);
    return true;
  }
  return false;
}

bool COutputView::SearchBottomErrorLine() {
  for (int i = line_count() - 1; i >= 0; --i) {
    if (!TryJumpLine(i)) continue;
    if (observer_) observer_->focus_wanted();
    scroll_to(last_first_visible());
    const int amount = i - first_visible_ - 1;
    if (amount < 0) scroll_to(first_visible_ + amount);
    show_line(i);
    return true;
  }
  return false;
}

int COutputView::FindText(std::string_view word, bool forward, bool match_case, bool whole_word) {
  // Starts beyond the current selection in the chosen direction, so repeated calls step from match
  // to match; there is no wrap at either end.
  const std::optional<size_t> m = forward ? search(text_, sel_end_, text_.size(), word, true, match_case, whole_word)
                                          : search(text_, 0, sel_start_, word, false, match_case, whole_word);
  if (!m) return -1;
  Select(*m, *m + word.size());
  return static_cast<int>(*m);
}

void COutputView::OnDoubleClick() {
  const std::string current = GetCurrentLine(true);
  ide::ErrorScanRecord record;
  const int flags = man_error_scan(current, record);
  if ((flags & (ide::kScanFile | ide::kScanLine)) == 0) return;
  const ErrorPosition found{record.file ? record.file : "", record.line, record.keyword ? record.keyword : ""};
  open_file_line(found.file, found.line);
  if (man_is_external_editor() != 0) return;
  // Marks by file name here, whereas TryJumpLine marks the active document.
  if (EditorDocuments* d = editor_documents()) d->mark_error_in(found.file, found.line);
  if (CDllManage* m = manage()) m->last_error = found;
}

// Reads the caret's line directly instead of through GetCurrentLine, which would move error_line_.
std::optional<std::string> COutputView::HelpKeyword() const {
  const int l = line_of(sel_start_);
  const std::string t(line(l).substr(0, kLineLimit));
  ide::ErrorScanRecord record;
  if ((man_error_scan(t, record) & ide::kScanKeyword) == 0 || !record.keyword) return std::nullopt;
  return std::string(record.keyword);
}

}  // namespace cmn
