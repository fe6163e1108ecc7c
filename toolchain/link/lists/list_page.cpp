#include "toolchain/link/lists/list_page.h"

#include <cerrno>

#include <algorithm>
#include <array>
#include <cstring>

#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/work_files.h"

namespace lnk {

namespace {

constexpr size_t kListBuffer = size_t{1} << 20;
constexpr int kTab = 8;
constexpr char kFormFeed = '\f';
constexpr char kCutMark = '>';
constexpr char kContinueMark = '+';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The heading's parts, as columns after the stamp's.
constexpr int kPageWordAfterStamp = 21;
constexpr int kPageNumberAfterStamp = 27;
constexpr int kHeadingEndAfterStamp = 32;
constexpr int kPageNumberWidth = 5;

constexpr std::array<std::string_view, 7> kTypeNames = {"CODE", "DATA", "STACK", "CONST", "IO", "DIR", "DIRC"};
static_assert(kTypeNames[kTypeCode] == "CODE" && kTypeNames[kTypeDirConst] == "DIRC");

constexpr std::array<std::string_view, 6> kKindWords = {"Func.", "Var.", "Addr.", "EQU", "Bit", "Bit"};
static_assert(kKindWords[kBitOfSection] == "Bit" && kKindWords[kNumber] == "EQU");

}  // namespace

std::string_view section_type_name(uint8_t type) { return type < kTypeNames.size() ? kTypeNames[type] : "???"; }

std::string_view symbol_kind_word(uint8_t kind) { return kind < kKindWords.size() ? kKindWords[kind] : "????"; }

std::vector<uint8_t> symbol_number_bytes(const Symbol& s) {
  std::vector<uint8_t> bytes;
  const int width = std::clamp<int>(s.width, 1, 4);
  for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(s.number >> (8 * i)));
  return bytes;
}

ListPage::ListPage(LinkContext& run)
    : run_(run),
      width_(run.settings.page_width),
      length_(run.settings.page_length),
      continue_names_(run.has(kModeLongNames)) {
  width_ = std::max(width_, 1);
  clear_buffer();
}

ListPage::~ListPage() {
  if (file_) file_->discard();
}

bool ListPage::open(const std::string& target, Msg failure) {
  name_ = target;
  failed_ = false;
  plat::OutputFile::Options options;
  options.buffer = kListBuffer;
  out_.reserve(kListBuffer + static_cast<size_t>(width_) + 2);
  options.remove_unfinished = !run_.has(kModeKeepTemporaries);
  if (!file_) file_ = std::make_unique<plat::OutputFile>();
  if (!file_->open(target, "w", options)) {
    const int error = errno;
    message(run_, failure, target + " (" + plat::why_not_opened(*file_, error) + ")");
    return false;
  }
  return true;
}

bool ListPage::finish(bool keep) {
  if (!is_open()) return !failed_;
  if (keep) write_out();
  if (!keep || failed_) {
    out_.clear();
    file_->discard();
    return !failed_;
  }
  if (!file_->close()) {
    write_failed();
    return false;
  }
  keep_list(run_, std::move(file_));
  return true;
}

void ListPage::start_list(std::string_view title) {
  title_ = title;
  header_.clear();
  want_header_ = false;
  clear_buffer();
  if (!started_) {
    started_ = true;
    write_heading();
  } else {
    begin_page();
  }
}

void ListPage::set_column_header(std::string header) {
  header_ = std::move(header);
  want_header_ = !header_.empty();
}

void ListPage::new_page() { begin_page(); }

void ListPage::begin_page() {
  page_due_ = false;
  line_count_ = 1;
  ++page_;
  if (!failed_ && is_open()) out_ += kFormFeed;
  write_heading();
  want_header_ = !header_.empty();
}

void ListPage::write_heading() {
  const int h = std::max(stamp_column(width_), 0);
  std::string heading(static_cast<size_t>(std::max(width_, h + kHeadingEndAfterStamp)), ' ');
  const auto place = [&heading](int column, std::string_view text) {
    const size_t at = static_cast<size_t>(column);
    text = text.substr(0, heading.size() - at);
    heading.replace(at, text.size(), text);
  };
  std::string text(kListHeadingPrefix);
  text += title_;
  text += ' ';
  // A title too long for a narrow page gives way to the stamp: none of it
  // may show in the gaps between the stamp, "Page:" and the number.
  place(0, std::string_view(text).substr(0, static_cast<size_t>(h)));
  place(h, run_.stamp.substr(0, kStampWidth));
  place(h + kPageWordAfterStamp, "Page:");
  char number[16];
  std::snprintf(number, sizeof number, "%*d", kPageNumberWidth, page_);
  place(h + kPageNumberAfterStamp, number);
  heading.resize(static_cast<size_t>(h + kHeadingEndAfterStamp));
  // On pages wider than 128 columns too the heading ends after the page
  // number.
  send(heading);
  send("");
}

void ListPage::clear_buffer() {
  line_.assign(static_cast<size_t>(width_), ' ');
  line_end_ = std::string::npos;
  continuations_.clear();
}

int ListPage::put(int column, std::string_view text, int max_width) {
  if (column < 0 || column >= width_) return column;
  int limit = width_;
  if (max_width >= 0) limit = std::min(limit, column + max_width);
  // Most texts hold no tab or line end: copied whole, as far as the
  // limit lets them (a line end just past it still ends the line).
  const size_t room = static_cast<size_t>(limit - column);
  const size_t n = std::min(text.size(), room);
  size_t plain = 0;
  while (plain < n && text[plain] != '\n' && text[plain] != '\t') ++plain;
  if (plain == n && (n == text.size() || text[n] != '\n')) {
    if (n) std::memcpy(&line_[static_cast<size_t>(column)], text.data(), n);
    return column + static_cast<int>(n);
  }
  int at = column;
  for (char c : text) {
    if (c == '\n') {
      line_end_ = std::min(line_end_, static_cast<size_t>(at));
      return at;
    }
    if (c == '\t') {
      at = (at / kTab + 1) * kTab;
      if (at >= limit) return limit;
      continue;
    }
    if (at >= limit) return limit;
    line_[static_cast<size_t>(at++)] = c;
  }
  return at;
}

void ListPage::put_char(int column, char c) {
  if (column >= 0 && column < width_) line_[static_cast<size_t>(column)] = c;
}

void ListPage::put_hex8(int column, uint32_t value) {
  char digits[8];
  for (int i = 7; i >= 0; --i, value >>= 4) digits[i] = kHexDigits[value & 0xF];
  if (column >= 0 && column + 8 <= width_)
    std::memcpy(&line_[static_cast<size_t>(column)], digits, sizeof digits);
  else
    put(column, std::string_view(digits, sizeof digits));
}

void ListPage::put_name(int column, int width, std::string_view name, LongNames rule) {
  width = std::max(width, 1);
  if (static_cast<int>(name.size()) <= width) {
    put(column, name, width);
    return;
  }
  const bool go_on = rule == LongNames::kContinue || (rule == LongNames::kAsRun && continue_names_);
  put(column, name.substr(0, static_cast<size_t>(width)), width);
  put_char(width_ - 1, go_on ? kContinueMark : kCutMark);
  if (go_on) continuations_.push_back({column, std::string(name.substr(static_cast<size_t>(width))), width});
}

void ListPage::write_data_line() { flush_buffer(true); }

void ListPage::write_line() { flush_buffer(false); }

void ListPage::flush_buffer(bool table) {
  std::vector<Continuation> rest = std::move(continuations_);
  emit_buffer(table);
  for (Continuation& c : rest) {
    std::string_view left = c.rest;
    while (!left.empty()) {
      const size_t n = std::min(left.size(), static_cast<size_t>(c.width));
      put(c.column, left.substr(0, n), c.width);
      left.remove_prefix(n);
      if (!left.empty()) put_char(width_ - 1, kContinueMark);
      emit_buffer(table);
    }
  }
}

void ListPage::emit_buffer(bool table) {
  const size_t end = std::min(line_end_, line_.size());
  emit(std::string_view(line_).substr(0, end), table);
  clear_buffer();
}

void ListPage::write_text(std::string_view text) {
  const size_t end = text.find('\n');
  if (end != std::string_view::npos) text = text.substr(0, end);
  emit(text, false);
}

void ListPage::emit(std::string_view text, bool table) {
  // A page that is full begins its successor only when a line comes for
  // it, so no list ends with a page of a heading alone.
  if (page_due_) begin_page();
  if (table && want_header_) {
    want_header_ = false;
    send(header_);
  }
  send(text);
  if (length_ != 0 && line_count_ > length_) page_due_ = true;
}

void ListPage::send(std::string_view text) {
  check_abort(run_);
  if (!failed_ && is_open()) {
    out_ += text;
    out_ += '\n';
    if (out_.size() >= kListBuffer) write_out();
  }
  ++line_count_;
}

void ListPage::write_out() {
  if (!failed_ && is_open() && !out_.empty() &&
      std::fwrite(out_.data(), 1, out_.size(), file_->stream()) != out_.size())
    write_failed();
  out_.clear();
}

void ListPage::write_failed() {
  failed_ = true;
  message(run_, Msg::kWriteFailed, name_);
}

}  // namespace lnk
