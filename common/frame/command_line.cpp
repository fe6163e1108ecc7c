#include "common/frame/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/frame/option_file.h"
#include "common/frame/run.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"

namespace frame {

namespace {

// The room left in the assembled text, the zero aside.
struct Assembly {
  const CommandLinePolicy& policy;
  size_t used = 0;
  bool full = false;
  std::vector<std::string> tokens;
};

// Takes a piece of n bytes (its blank counted) when it fits; once one has
// not fitted, nothing more is taken.
bool fits(Run& run, Assembly& a, size_t n) {
  if (a.full) return false;
  if (a.used + n < a.policy.room) {
    a.used += n;
    return true;
  }
  a.full = true;
  message(run, run.tool.numbers->too_long, {}, true);
  return false;
}

void say(Run& run, uint16_t id, const std::string& text, const char* text2 = nullptr) {
  Slots slots = with_text(text);
  if (text2) slots.text2 = text2;
  message(run, id, slots, true);
}

// Appends the lines of an option file; false when it cannot be opened.
bool append_option_file(Run& run, Assembly& a, const std::string& path) {
  const size_t tokens_before = a.tokens.size();
  const size_t used_before = a.used;
  // No line that passes the room could be taken, so no more of it is kept
  // than the room holds.
  const OptionFileRead read = read_option_file(path, a.policy.room, [&](std::string_view line, bool first) {
    if (!first) return true;
    const std::string_view part = line_before_comment(line, a.policy.comment);
    if (!fits(run, a, part.size() + 1)) return false;
    split_tokens(part, a.policy, a.tokens);
    return true;
  });
  if (read == OptionFileRead::kCannotOpen) return false;
  if (read == OptionFileRead::kReadError || read == OptionFileRead::kTooLarge) {
    // A file that could not be read whole gives nothing: what came of it
    // (the bytes of a device that never ends) is no option.
    a.tokens.resize(tokens_before);
    a.used = used_before;
    say(run, run.tool.numbers->read_error, path);
  }
  return true;
}

void append_default_file(Run& run, Assembly& a) {
  const std::string path =
      default_option_file(run.tool.identity->default_option_file, a.policy.variable, run.root + a.policy.folder);
  // Only a file that is not there is passed over in silence.
  if (plat::input_state(path) == plat::InputState::kMissing || append_option_file(run, a, path)) return;
  if (a.policy.default_unreadable_is_read_error)
    say(run, run.tool.numbers->read_error, path);
  else
    say(run, run.tool.numbers->cannot_open, path, a.policy.cannot_open_text2);
}

bool has_blank(std::string_view s) { return s.find_first_of(" \t") != std::string_view::npos; }

std::string in_quotes(std::string_view s) {
  std::string q = "\"";
  q += s;
  q += '"';
  return q;
}

// Each comma-separated piece through f.
template <typename F>
std::string per_item(std::string_view arg, F f) {
  std::string out;
  size_t at = 0;
  while (true) {
    const size_t comma = arg.find(',', at);
    out += f(arg.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    out += ',';
    at = comma + 1;
  }
  return out;
}

}  // namespace

std::string quoted_argument(std::string_view arg, cap::Quoting quoting) {
  // An empty argument stays one, rather than letting the next word pass
  // for the argument of the option before it.
  if (arg.empty()) return "\"\"";
  switch (quoting) {
    case cap::Quoting::kListItems:
      return per_item(arg, [](std::string_view item) { return has_blank(item) ? in_quotes(item) : std::string(item); });
    case cap::Quoting::kValues:
      return per_item(arg, [](std::string_view item) {
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos || !has_blank(item.substr(eq + 1))) return std::string(item);
        return std::string(item.substr(0, eq + 1)) + in_quotes(item.substr(eq + 1));
      });
    case cap::Quoting::kWhole:
      break;
  }
  return has_blank(arg) ? in_quotes(arg) : std::string(arg);
}

std::string default_option_file(const char* name, const char* variable, const std::string& folder, bool fall_back) {
  if (auto dir = plat::env(variable); dir && !dir->empty()) {
    std::string path = plat::join(*dir, name);
    if (!fall_back || plat::input_state(path) != plat::InputState::kMissing) return path;
  }
  return plat::join(folder, name);
}

std::string_view line_before_comment(std::string_view line, char comment) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\0') return line.substr(0, i);
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == comment && !quoted) return line.substr(0, i);
  }
  return line;
}

void split_tokens(std::string_view text, const CommandLinePolicy& policy, std::vector<std::string>& tokens) {
  std::string word;
  for (size_t at = 0; next_word(text, at, policy.words, word);)
    if (!word.empty()) tokens.push_back(word);
}

std::vector<std::string> assemble_command_line(Run& run, const CommandLinePolicy& policy) {
  Assembly a{policy, 0, false, {}};
  bool read_default = true;
  for (const std::string& arg : run.args)
    if (arg == kNoDefaultFileOption) read_default = false;
  if (read_default) append_default_file(run, a);

  for (size_t i = 0; i < run.args.size(); ++i) {
    if (policy.stop_at_error && (run.worst >= 2 || aborted())) break;
    const std::string& arg = run.args[i];
    if (arg == kOptionFileOption) {
      const bool named = i + 1 < run.args.size() && run.args[i + 1].compare(0, 1, "-") != 0;
      if (!named) {
        say(run, run.tool.numbers->bad_parameter, policy.file_option_text);
        continue;
      }
      const std::string& path = run.args[++i];
      if (!append_option_file(run, a, path)) say(run, run.tool.numbers->cannot_open, path, policy.cannot_open_text2);
      continue;
    }
    // An empty argument would make an empty pair of quotes, which the
    // parse takes for nothing.
    if (arg.empty() && policy.skip_empty_arguments) continue;
    // The argument counts as the text it would be in the line: quoted when
    // it holds a blank. It stays one token as it stands, so a quote inside
    // it cannot join it to the arguments after it.
    if (!fits(run, a, arg.size() + (has_blank(arg) ? 2 : 0) + 1)) break;
    a.tokens.push_back(arg);
  }
  return a.tokens;
}

std::optional<std::string> joined_default_file(const CommandLinePolicy& policy, const char* name,
                                               const std::string& folder) {
  const std::string path = default_option_file(name, policy.variable, folder, policy.fall_back);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == EACCES && !policy.unsearchable_is_missing) return path;
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode) && policy.directory_is_missing) return std::nullopt;
  return path;
}

JoinedFile read_joined_option_file(const std::string& path, const CommandLinePolicy& policy, std::string& text) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return JoinedFile::kMissing;
  if (S_ISDIR(st.st_mode)) return JoinedFile::kDirectory;
  if (::access(path.c_str(), R_OK) != 0) return JoinedFile::kUnreadable;
  // A piece one longer than a line may be tells a line too long; a line
  // that splits is read in pieces of line_max. What is read counts, not
  // what is kept: the text after a NUL byte of a line is dropped.
  const size_t piece = policy.long_lines_split ? policy.line_max : policy.line_max + 1;
  bool too_long = false;
  const OptionFileRead read = read_option_file(path, piece, [&](std::string_view line, bool) {
    if (line.size() > policy.line_max) return !(too_long = true);
    const std::string_view part = line_before_comment(line, policy.comment);
    if (!text.empty()) text += ' ';
    text += part;
    if (policy.close_open_quote && std::count(part.begin(), part.end(), '"') % 2 != 0) text += '"';
    return true;
  });
  if (too_long) return JoinedFile::kLineTooLong;
  switch (read) {
    case OptionFileRead::kWhole:
    case OptionFileRead::kStopped: return JoinedFile::kRead;
    case OptionFileRead::kCannotOpen: return JoinedFile::kCannotOpen;
    case OptionFileRead::kReadError: return JoinedFile::kReadError;
    case OptionFileRead::kTooLarge: return JoinedFile::kTooLarge;
    case OptionFileRead::kAborted: return JoinedFile::kAborted;
  }
  return JoinedFile::kReadError;
}

}  // namespace frame
