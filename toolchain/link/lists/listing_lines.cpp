#include "toolchain/link/lists/listing_lines.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ascii.h"
#include "platform/node_kind.h"
#include "platform/signals.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/names.h"

namespace lnk {

namespace {

constexpr std::string_view kSectionWord = ".SECTION";

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

bool only_line_end(std::string_view line) {
  for (char c : line)
    if (!is_line_end(c)) return false;
  return true;
}

// A line that goes on in the next: it ends in "\" before its line end.
bool continues(std::string_view line) {
  while (!line.empty() && is_line_end(line.back())) line.remove_suffix(1);
  return !line.empty() && line.back() == '\\';
}

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && is_line_end(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

bool ListingReader::open(const std::string& path) {
  close();
  name_ = path;
  file_ = std::fopen(path.c_str(), "rb");
  premature_end_ = false;
  return file_ != nullptr;
}

void ListingReader::close() {
  std::free(buffer_);
  buffer_ = nullptr;
  capacity_ = 0;
  if (file_) std::fclose(file_);
  file_ = nullptr;
  pushback_.clear();
  pushback_next_ = 0;
}

int ListingReader::read_line(LinkContext& run, std::string& line) {
  line.clear();
  if (pushback_next_ < pushback_.size()) {
    line = std::move(pushback_[pushback_next_++]);
    if (pushback_next_ == pushback_.size()) {
      pushback_.clear();
      pushback_next_ = 0;
    }
    return kLineRead;
  }
  if (!file_ || premature_end_) return kLineRead;
  ssize_t n = ::getline(&buffer_, &capacity_, file_);
  // A signal that breaks into the read (an interrupt while a FIFO waits)
  // is no read error: the read goes on, or, when it asked the run to stop,
  // the listing ends here as one that stops short does.
  while (n < 0 && std::ferror(file_) && errno == EINTR) {
    std::clearerr(file_);
    if (plat::abort_requested()) {
      message(run, Msg::kListingEnded, name_);
      premature_end_ = true;
      return kListingCut;
    }
    n = ::getline(&buffer_, &capacity_, file_);
  }
  if (n > 0) {
    const auto size = static_cast<size_t>(n);
    const bool ended = buffer_[size - 1] == '\n';
    // qasm513s writes no such line: what follows it cannot be trusted.
    if (size > kListingLine + (ended ? 1 : 0) || std::memchr(buffer_, 0, size) || !ended) {
      message(run, Msg::kListingEnded, name_);
      premature_end_ = true;
      return kListingCut;
    }
    line.assign(buffer_, size);
    return kLineRead;
  }
  if (std::ferror(file_)) {
    message(run, Msg::kReadFailed, name_);
    return kListingReadError;
  }
  if (std::feof(file_)) return kLineRead;
  message(run, Msg::kListingEnded, name_);
  premature_end_ = true;
  return kListingCut;
}

bool ListingReader::read_nonblank(LinkContext& run, std::string& line) {
  while (true) {
    if (read_line(run, line) != kLineRead || line.empty()) return false;
    if (!only_line_end(line)) return true;
  }
}

bool ListingReader::push_back(std::string line) {
  if (pushback_.size() >= kPushbackLines) return false;
  pushback_.push_back(std::move(line));
  return true;
}

int write_list_line(LinkContext& run, std::FILE* to, const std::string& name, std::string_view text, int& page_lines) {
  if (std::fwrite(text.data(), 1, text.size(), to) != text.size()) {
    message(run, Msg::kWriteFailed, name);
    return 3;
  }
  ++page_lines;
  return 0;
}

size_t next_word_end(std::string_view text, size_t from) {
  while (from < text.size() && text[from] != ' ' && text[from] != '\t' && !is_line_end(text[from])) ++from;
  return std::min(from, text.size());
}

std::optional<std::string> listing_section_name(LinkContext& run, ListingReader& in, std::string_view line,
                                                size_t source_column, int* result) {
  *result = 0;
  std::string_view source = line.substr(std::min(source_column, line.size()));
  while (!source.empty() && (source[0] == ' ' || source[0] == '\t')) source.remove_prefix(1);
  if (source.size() >= kSectionWord.size() &&
      plat::ascii_iequal(source.substr(0, kSectionWord.size()), kSectionWord)) {
    std::string text(without_line_end(source.substr(kSectionWord.size())));
    bool more = continues(source) || only_line_end(source.substr(kSectionWord.size()));
    if (continues(source)) text.pop_back();
    const long at = in.tell();
    std::string next;
    // The name can stand on a continuation line, past a page break whose
    // heading lines are no part of the statement.
    while (more && in.read_line(run, next) == kLineRead && !next.empty()) {
      if (next[0] == '\f') {
        for (int i = 0; i < kListingHeadingLines && in.read_line(run, next) == kLineRead; ++i) {
        }
        continue;
      }
      const std::string_view part = std::string_view(next).substr(std::min(source_column, next.size()));
      more = continues(part);
      text += without_line_end(part);
      if (more) text.pop_back();
      if (text.size() > kListingLine) {
        message(run, Msg::kListingEnded, in.name());
        *result = 2;
        in.seek(at);
        return std::nullopt;
      }
    }
    in.seek(at);
    std::string_view rest = text;
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find_first_of(", \t")));
  }
  const size_t open = line.find('<');
  if (open == std::string_view::npos) return std::string();
  const std::string_view after = line.substr(open + 1);
  const size_t close = after.find('>');
  if (close != std::string_view::npos && close <= kSectionColumnName) return std::string(after.substr(0, close));
  return std::string(after.substr(0, next_word_end(after, 0)));
}

std::FILE* open_list_file(LinkContext& run, const ListRequest& request, const char* suffix, std::string& name) {
  name = request.name.empty() ? with_suffix(run.output_name, suffix) : request.name;
  std::FILE* f = std::fopen(name.c_str(), "w");
  if (!f) message(run, Msg::kCannotCreateOutput, name + " (" + plat::open_failure_reason(name, errno) + ")");
  return f;
}

}  // namespace lnk
