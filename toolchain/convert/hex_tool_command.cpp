#include "toolchain/convert/hex_tool_command.h"

#include "common/frame/command_line.h"
#include "platform/paths.h"
#include "toolchain/convert/option_number.h"
#include "toolchain/convert/option_tables.h"

namespace convert {

namespace {

constexpr uint16_t id(Msg m) { return static_cast<uint16_t>(m); }
// $OPT when it holds the default option file, else <root>/lib/ (a
// directory of that name passed over like a missing file); lines of at
// most 1024 characters, "#" comments; a quote groups only at a word's
// start, a comma ends a list value, ";" is text; an option file names no
// further one.
constexpr frame::CommandLinePolicy kCommandLine = {
    .variable = "OPT",
    .folder = "lib/",
    .fall_back = true,
    .directory_is_missing = true,
    .line_max = kHexOptionLineMax,
    .comment = '#',
    .words = {.quotes = frame::QuoteRule::kLeading, .list_separator = ','},
    .max_level = 1,
    .message = {0, id(Msg::kCannotOpen), id(Msg::kCannotOpen), id(Msg::kCannotOpen), id(Msg::kCannotOpen),
                id(Msg::kTooLong), id(Msg::kReadError), id(Msg::kReadError), id(Msg::kReadError)},
};
static_assert(frame::kJoinedFileOutcomes == 9);

bool next_word(std::string_view text, size_t& at, std::string& word,
               frame::WordEnd end = frame::WordEnd::kWord) {
  return frame::next_word(text, at, kCommandLine.words, word, end);
}

// The options every program has. -f is read where it stands, by the
// token walk itself; its row only gives its name and argument.
bool take_nothing(HexToolRun&, const HexOptionUse&) { return true; }

bool take_no_default_file(HexToolRun& run, const HexOptionUse&) {
  if (run.option_file_level > 0) return hex_tool_message(run, Msg::kNestedOptionFile);
  return true;
}

bool take_output(HexToolRun& run, const HexOptionUse& use) {
  const std::string& name = use.values[0];
  if (name.empty()) return hex_tool_message(run, Msg::kBadParameter, use.name);
  if (!plat::path_fits(name)) return hex_tool_message(run, Msg::kNameTooLong, name);
  run.settings.output = name;
  return true;
}

bool take_range(HexToolRun& run, const HexOptionUse& use) {
  if (use.count == 0) return hex_tool_message(run, Msg::kBadParameter, use.name);
  uint32_t start = 0;
  if (!hex_tool_number(run, use.name, use.values[0], start)) return false;
  uint32_t end = start > 0xFFFF0000u ? 0xFFFFFFFFu : start + 0xFFFFu;
  if (use.count > 1 && !hex_tool_number(run, use.name, use.values[1], end)) return false;
  run.settings.range_given = true;
  run.settings.range_start = start;
  run.settings.range_end = end;
  return true;
}

bool take_pad(HexToolRun& run, const HexOptionUse& use) {
  uint32_t v = 0;
  if (!hex_tool_number(run, use.name, use.values[0], v)) return false;
  if (v > 0xFF) return hex_tool_message(run, Msg::kBadValue, use.values[0]);
  run.settings.pad = static_cast<uint8_t>(v);
  return true;
}

using frame::kNoDefaultFileOption;
using frame::kOptionFileOption;

// Sorted by name: searched by halving; the console options stand behind
// them (-cwno is taken and means nothing here: every message is fatal).
constexpr cap::Row kCommonOptions[] = {
    hex_option<take_no_default_file>("Xdof"),
    hex_option<take_nothing>("Xdqerr"),
    hex_option<take_nothing>("dqerr"),
    hex_option<take_nothing>("f", cap::Kind::String),
    hex_option<take_output>("o", cap::Kind::String),
    hex_option<take_pad>("p", cap::Kind::String),
    hex_option<take_range>("ran", cap::Kind::List),
};
static_assert(cap::sorted_by_name(kCommonOptions));

// The row of an option as typed, with its "-".
const cap::Row* find_row(const HexToolRun& run, std::string_view option) {
  if (option.empty() || option[0] != '-') return nullptr;
  const std::string_view name = option.substr(1);
  if (const cap::Row* row = cap::find_row(run.program.options, name)) return row;
  return frame::find_console_row(kCommonOptions, name, false);
}

// The row's arguments from text at at. False when a required one is
// missing.
bool take_arguments(const cap::Row& row, std::string_view text, size_t& at, HexOptionUse& use) {
  use.name = std::string("-") + row.name;
  if (row.kind == cap::Kind::Switch) return true;
  if (row.kind == cap::Kind::String) {
    if (!next_word(text, at, use.values[0])) return false;
    use.count = 1;
    return true;
  }
  if (!next_word(text, at, use.values[0], frame::WordEnd::kListItem)) return false;
  use.count = 1;
  const size_t comma = frame::skip_to_word(text, at, kCommandLine.words);
  if (comma < text.size() && text[comma] == kCommandLine.words.list_separator) {
    at = comma + 1;
    if (next_word(text, at, use.values[1], frame::WordEnd::kListItem)) use.count = 2;
  }
  return true;
}

// The -Xdof among the options, their arguments passed over.
bool names_no_default_file(const HexToolRun& run, std::string_view text) {
  size_t at = 0;
  std::string token;
  while (next_word(text, at, token)) {
    if (token == kNoDefaultFileOption) return true;
    const cap::Row* row = find_row(run, token);
    HexOptionUse use;
    if (row) take_arguments(*row, text, at, use);
  }
  return false;
}

bool enter_name(HexToolRun& run) {
  if (++run.names > kHexNameListMax) return hex_tool_message(run, Msg::kTooLong);
  return true;
}

bool take_input(HexToolRun& run, std::string name) {
  if (!plat::path_fits(name)) return hex_tool_message(run, Msg::kNameTooLong, name);
  // "." alone names the current folder, not an empty name (103 below).
  if (name.back() == '.') {
    if (name.size() > 1) name.pop_back();
  } else if (!plat::has_extension(name)) {
    name += run.program.constants->input_extension;
  }
  if (!plat::path_fits(name)) return hex_tool_message(run, Msg::kNameTooLong, name);
  if (!enter_name(run)) return false;
  run.settings.inputs.push_back(std::move(name));
  return true;
}

bool process_text(HexToolRun& run, std::string_view text);

bool read_option_file(HexToolRun& run, const std::string& path) {
  std::string text;
  if (!hex_tool_option_file_text(run, path, text)) return false;
  ++run.option_file_level;
  const bool ok = process_text(run, text);
  --run.option_file_level;
  return ok;
}

bool take_option_file(HexToolRun& run, const std::string& name) {
  if (run.option_file_level >= kCommandLine.max_level) return hex_tool_message(run, Msg::kNestedOptionFile);
  if (name.empty()) return hex_tool_message(run, Msg::kBadParameter, kOptionFileOption);
  if (!plat::path_fits(name)) return hex_tool_message(run, Msg::kNameTooLong, name);
  if (!enter_name(run)) return false;
  switch (plat::input_state(name)) {
    case plat::InputState::kMissing: return hex_tool_message(run, Msg::kNoSuchFile, name);
    case plat::InputState::kDirectory: return hex_tool_message(run, Msg::kBadParameter, kOptionFileOption);
    default: break;
  }
  return read_option_file(run, name);
}

bool process_text(HexToolRun& run, std::string_view text) {
  size_t at = 0;
  std::string token;
  while (next_word(text, at, token)) {
    if (!hex_tool_go_on(run)) return false;
    if (token.empty()) continue;
    if (token[0] != '-') {
      if (!take_input(run, token)) return false;
      continue;
    }
    const cap::Row* row = find_row(run, token);
    if (!row) {
      if (token.size() > 2 && token[1] == '-') {
        if (!take_input(run, token.substr(1))) return false;
        continue;
      }
      return hex_tool_message(run, Msg::kUnknownOption, token);
    }
    HexOptionUse use;
    if (!take_arguments(*row, text, at, use)) return hex_tool_message(run, Msg::kBadParameter, use.name);
    if (use.name == kOptionFileOption) {
      if (!take_option_file(run, use.values[0])) return false;
    } else {
      row->handler(cap::Item(*row, use), run);
      if (run.failed) return false;
    }
  }
  return true;
}


bool say(HexToolRun& run, frame::JoinedFile read, const std::string& path) {
  const Msg said = static_cast<Msg>(kCommandLine.message[static_cast<size_t>(read)]);
  return read == frame::JoinedFile::kLineTooLong ? hex_tool_message(run, said) : hex_tool_message(run, said, path);
}

}  // namespace

bool hex_tool_option_file_text(HexToolRun& run, const std::string& path, std::string& text) {
  const frame::JoinedFile read = frame::read_joined_option_file(path, kCommandLine, text);
  // A file not read and a line too long are said before Ctrl-C is looked at.
  if (read != frame::JoinedFile::kRead && read < frame::JoinedFile::kTooLarge) return say(run, read, path);
  if (!hex_tool_go_on(run)) return false;
  return read == frame::JoinedFile::kRead || say(run, read, path);
}

bool hex_tool_read_command_line(HexToolRun& run, const std::vector<std::string>& args) {
  const std::string text = frame::join_arguments(args);
  run.settings.no_default_file = names_no_default_file(run, text);
  if (!run.settings.no_default_file) {
    const auto path = frame::joined_default_file(kCommandLine, run.program.constants->option_file, run.root + kCommandLine.folder);
    if (path && !read_option_file(run, *path)) return false;
  }
  return process_text(run, text);
}

int hex_tool_parse_number(std::string_view text, uint32_t& value) {
  return static_cast<int>(read_option_number(text, value));
}

bool hex_tool_number(HexToolRun& run, std::string_view option, std::string_view text, uint32_t& value) {
  switch (hex_tool_parse_number(text, value)) {
    case 0: return true;
    case 1: return hex_tool_message(run, Msg::kBadValue, text);
    default: return hex_tool_message(run, Msg::kBadParameter, option);
  }
}

std::span<const cap::Row> hex_tool_common_options() { return kCommonOptions; }

}  // namespace convert
