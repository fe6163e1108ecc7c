// The front of an absolute assembly list: the listing's rule line, its
// page heading rewritten as the linker's, and the information page copied
// (in test mode without the texts that change from run to run), up to
// the title of the listing's first part. The listing's command line is
// read back out of the information page: a listing made without its
// information or source part cannot be rewritten.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/lists/absolute_list_module.h"

namespace lnk {

namespace {

// Columns (from 0) of the assembler's information page.
constexpr size_t kValueColumn = 38;      // a labelled value: 37 columns to 74
constexpr size_t kValueWidth = 37;
constexpr size_t kOptionNameColumn = 14;  // the option-file table's names: 36 columns
constexpr size_t kOptionNameWidth = 36;
constexpr size_t kCommandLineLimit = 2048;

constexpr std::string_view kLinkerTitle = "Z4QN-16 Family MERIDAX Linker    ";
static_assert(kLinkerTitle.size() == 33);
constexpr int kVersion = 30, kLevel = 13;
constexpr size_t kVersionColumn = 33, kStampColumn = 43;
constexpr std::string_view kInformationTitle = "- ASSEMBLE INFORMATION -";
constexpr std::string_view kTestDate = "0000-00-00 00:00:00 ";
constexpr size_t kProgramNameChars = 46;

// The labelled lines whose values name this run's folders and files.
constexpr std::string_view kMaskedLabels[] = {"Current path", "Include path", "Work file path",
                                              "Default Option file", "Command line"};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text[0] == ' ' || text[0] == '\t')) text.remove_prefix(1);
  return text;
}

bool starts_nocase(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && plat::ascii_iequal(text.substr(0, word.size()), word);
}

std::string_view without_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// The text inside the frame of an information-page line, or the line.
std::string_view framed_text(std::string_view line) {
  line = without_end(line);
  if (!line.empty() && line[0] == '|') line.remove_prefix(1);
  if (!line.empty() && line.back() == '|') line.remove_suffix(1);
  return line;
}

bool framed_empty(std::string_view line) {
  return without_end(line).size() > 1 && line[0] == '|' && trimmed(framed_text(line)).empty();
}

// The text of the line after the frame and the "**" of a count not 0.
std::string_view label_text(std::string_view line) {
  std::string_view t = trimmed(framed_text(line));
  if (t.substr(0, 2) == "**") t = trimmed(t.substr(2));
  return t;
}

void overwrite(std::string& line, size_t column, std::string_view text) {
  const size_t end = without_end(line).size();
  if (column >= end) return;
  line.replace(column, std::min(text.size(), end - column), text.substr(0, end - column));
}

// A date "19xx-" or "20xx-" with "-" at its eighth character.
void mask_dates(std::string& line) {
  for (size_t i = 0; i + 10 <= line.size(); ++i) {
    const std::string_view at(line.data() + i, line.size() - i);
    if ((at.substr(0, 2) == "19" || at.substr(0, 2) == "20") && plat::ascii_is_digit(at[2]) &&
        plat::ascii_is_digit(at[3]) && at[4] == '-' && at[7] == '-') {
      overwrite(line, i, kTestDate);
      i += kTestDate.size() - 1;
    }
  }
}

bool is_page_break(std::string_view line, const std::string& rule) {
  return (!line.empty() && line[0] == '\f') || (!rule.empty() && trimmed(line) == rule);
}

class Header {
 public:
  Header(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input)
      : run_(run), in_(in), state_(state), input_(input) {}

  int run();

 private:
  int unusable() {
    message(run_, Msg::kListingEnded, state_.listing_path);
    state_.unusable = true;
    return 2;
  }
  int read(std::string& line) {
    const int rc = in_.read_line(run_, line);
    if (rc == kListingCut) state_.unusable = true;
    return rc;
  }
  int write(std::string_view line) { return write_state_line(run_, state_, line); }
  void rewrite_heading(std::string_view listing_heading);
  bool names_module(std::string_view title) const;
  void collect_command_line(std::string_view line);
  // The line as the test mode shows it; false when it is dropped.
  bool test_mode_line(std::string& line);
  int check_command_line();

  LinkContext& run_;
  ListingReader& in_;
  AbsoluteListState& state_;
  RewriteInput& input_;
  std::string command_line_;
  bool in_command_line_ = false;
  bool command_line_seen_ = false;
  // Test mode: the value of a masked label goes on in lines without ":".
  bool dropping_value_ = false;
  enum class OptionTable { kOutside, kEntry, kName, kContents } table_ = OptionTable::kOutside;
};

void Header::rewrite_heading(std::string_view listing_heading) {
  std::string line(kLinkerTitle);
  char version[32];
  if (input_.test_mode)
    std::snprintf(version, sizeof version, "V%02dL%02dR%02d  ", 0, 0, 0);
  else
    std::snprintf(version, sizeof version, "V%02dL%02d     ", kVersion, kLevel);
  line += version;
  line.resize(kStampColumn);
  line += run_.stamp;
  // Blanks up to the listing's "Page"; the number follows at its column.
  const std::string_view rest = without_end(listing_heading);
  size_t page = std::string_view::npos;
  for (size_t i = line.size(); i + 4 <= rest.size(); ++i)
    if (plat::ascii_iequal(rest.substr(i, 4), "Page")) {
      page = i;
      break;
    }
  if (page != std::string_view::npos) {
    line.resize(page, ' ');
    line += rest.substr(page);
  }
  state_.heading_line = line;
  set_heading_page(state_);
  static_assert(kVersionColumn + 10 == kStampColumn);
}

// The information title names the listing's program, "( NAME )", cut
// to 46 characters and ".." when longer.
bool Header::names_module(std::string_view title) const {
  title = without_end(title);
  const size_t open = title.find("( ", kInformationTitle.size());
  if (open == std::string_view::npos || title.size() < open + 4 || title.substr(title.size() - 2) != " )") return true;
  const std::string_view name = title.substr(open + 2, title.size() - open - 4);
  const std::string_view module = input_.module.module->name;
  if (name.size() == kProgramNameChars + 2 && name.substr(kProgramNameChars) == "..")
    return module.size() > kProgramNameChars && module.substr(0, kProgramNameChars) == name.substr(0, kProgramNameChars);
  return name == module;
}

void Header::collect_command_line(std::string_view line) {
  const std::string_view label = label_text(line);
  if (starts_nocase(label, "COMMAND LINE")) {
    in_command_line_ = command_line_seen_ = true;
  } else if (starts_nocase(label, "TOTAL ERROR")) {
    in_command_line_ = false;
  }
  if (!in_command_line_) return;
  // The assembler breaks the value at the width of its column, inside a
  // word too: the pieces join without a blank.
  const std::string_view body = without_end(line);
  if (body.size() <= kValueColumn) return;
  std::string_view piece = body.substr(kValueColumn, kValueWidth);
  if (const size_t frame = piece.find('|'); frame != std::string_view::npos) piece = piece.substr(0, frame);
  if (command_line_.size() + piece.size() <= kCommandLineLimit) command_line_ += piece;
}

bool Header::test_mode_line(std::string& line) {
  const std::string_view text = framed_text(line);
  if (text.find("OPTION-FILE-NAME") != std::string_view::npos && text.find("CREATE DATE") != std::string_view::npos) {
    table_ = OptionTable::kEntry;
    return true;
  }
  if (table_ != OptionTable::kOutside) {
    const std::string_view t = trimmed(text);
    if (t.substr(0, 1) == "_") {
      table_ = OptionTable::kOutside;
      return true;
    }
    mask_dates(line);
    if (t.substr(0, 2) == "--") {  // between two entries
      table_ = OptionTable::kEntry;
      return true;
    }
    if (framed_empty(line) || t.substr(0, 1) == "#") return true;
    if (plat::ascii_is_digit(static_cast<unsigned char>(t.empty() ? ' ' : t[0])) && text.size() > 1 &&
        text.find_first_not_of(' ') < kOptionNameColumn - 1) {
      overwrite(line, kOptionNameColumn, std::string(kOptionNameWidth, 'x') + " ");
      table_ = OptionTable::kName;
      return true;
    }
    if (t.substr(0, 6) == "------") {  // the name's underline: the file's text follows
      table_ = OptionTable::kContents;
      return true;
    }
    return table_ != OptionTable::kName;  // a name's continuation is dropped
  }
  const std::string_view label = label_text(line);
  for (std::string_view masked : kMaskedLabels)
    if (starts_nocase(label, masked)) {
      const size_t colon = line.find(':');
      if (colon != std::string::npos) overwrite(line, colon + 3, std::string(kValueWidth, 'x') + " ");
      dropping_value_ = true;
      return true;
    }
  if (dropping_value_) {
    // A value goes on in the value column, below its first part; the
    // frame's closing underline ends it as well as a framed empty line.
    const size_t text = line.find_first_not_of(' ', 1);
    if (line.find(':') == std::string::npos && !framed_empty(line) && line[0] == '|' &&
        text != std::string::npos && text >= kValueColumn && line[text] != '\n')
      return false;
    dropping_value_ = false;
  }
  mask_dates(line);
  return true;
}

int Header::check_command_line() {
  std::string_view rest = command_line_;
  auto next_word = [&rest]() {
    rest = trimmed(rest);
    const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
  };
  for (std::string_view word = next_word(); !word.empty(); word = next_word()) {
    if (word[0] != '-' && word[0] != '/') continue;
    const std::string_view name = word.substr(1);
    if (plat::ascii_iequal(name, "LINF") || plat::ascii_iequal(name, "LSRC")) {
      std::string_view save = rest;
      if (plat::ascii_iequal(next_word(), "OFF")) return unusable();
      rest = save;
    } else if (plat::ascii_iequal(name, "PL") || plat::ascii_iequal(name, "PW")) {
      std::string_view save = rest;
      const std::string_view number = next_word();
      if (!number.empty() && plat::ascii_is_digit(static_cast<unsigned char>(number[0]))) {
        (plat::ascii_iequal(name, "PL") ? state_.page_length : state_.page_width) = listing_number(number);
      } else {
        rest = save;
      }
    }
  }
  return 0;
}

int Header::run() {
  std::string line;
  if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  if (line.empty()) return unusable();
  state_.rule_line = line;
  if (int rc = write(line); rc != 0) return rc;

  if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  if (!starts_nocase(line, "V3QN-16") && !starts_nocase(line, "Z4QN-16")) return unusable();
  rewrite_heading(line);
  if (int rc = write(state_.heading_line); rc != 0) return rc;

  // A listing without its information page (-linf OFF) gives no command
  // line to check: the rewrite needs the page.
  if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  if (!starts_nocase(trimmed(line), kInformationTitle)) return unusable();
  if (!names_module(line)) {
    // Another program's listing (a folder of listings of another link, a
    // name two folders share): its lines would get this module's bytes.
    message(run_, Msg::kNoModuleForListing, state_.listing_path);
    state_.unusable = true;
    return 2;
  }
  for (;;) {
    if (line.empty()) return unusable();
    if (is_page_break(line, state_.rule_line)) {
      // The page's count starts with its rule line, as on every later page.
      state_.page_lines = 0;
      if (int rc = write(line); rc != 0) return rc;
      ++state_.page_number;
      set_heading_page(state_);
      if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
      if (line.empty()) return unusable();
      if (int rc = write(state_.heading_line); rc != 0) return rc;
      if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
      if (line.empty()) return unusable();
      break;
    }
    collect_command_line(line);
    if (!input_.test_mode || test_mode_line(line))
      if (int rc = write(line); rc != 0) return rc;
    if (int rc = read(line); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  }
  state_.title_line = line;
  if (!input_.module.symbol)
    if (int rc = write(line); rc != 0) return rc;
  if (!command_line_seen_) return unusable();
  return check_command_line();
}

}  // namespace

int rewrite_header(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input) {
  return Header(run, in, state, input).run();
}

}  // namespace lnk
