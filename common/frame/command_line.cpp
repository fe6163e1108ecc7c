#include "common/frame/command_line.h"

#include "common/frame/run.h"
#include "platform/paths.h"
#include "common/frame/option_file.h"

namespace frame {

namespace {

constexpr const char* kNoDefaultFile = "-Xdof";
constexpr const char* kOptionFile = "-f";

// The room left in the assembled text, the zero aside.
struct Assembly {
  size_t used = 0;
  bool full = false;
  std::vector<std::string> tokens;
};

// Takes a piece of n bytes (its blank counted) when it fits; once one has
// not fitted, nothing more is taken.
bool fits(Run& run, Assembly& a, size_t n) {
  if (a.full) return false;
  if (a.used + n < kCommandLineBuffer) {
    a.used += n;
    return true;
  }
  a.full = true;
  message(run, run.tool.numbers->too_long, {}, true);
  return false;
}

// Appends the lines of an option file; false when it cannot be opened.
bool append_option_file(Run& run, Assembly& a, const std::string& path) {
  // No line that passes the buffer could be taken, so no more of it is
  // kept than the buffer holds.
  const OptionFileRead read = read_option_file(path, kCommandLineBuffer, [&](std::string_view line, bool first) {
    if (!first) return true;
    const std::string_view part = line_before_comment(line);
    if (!fits(run, a, part.size() + 1)) return false;
    split_tokens(part, a.tokens);
    return true;
  });
  if (read == OptionFileRead::kCannotOpen) return false;
  if (read == OptionFileRead::kReadError || read == OptionFileRead::kTooLarge)
    message(run, run.tool.numbers->read_error, with_text(path), true);
  return true;
}

void append_default_file(Run& run, Assembly& a) {
  const char* name = run.tool.identity->default_option_file;
  auto dir = plat::env("OPT");
  const std::string folder = dir && !dir->empty() ? *dir : run.root + "lib/";
  const std::string path = plat::join(folder, name);
  // Only a file that is not there is passed over in silence.
  if (plat::input_state(path) == plat::InputState::kMissing) return;
  if (!append_option_file(run, a, path)) message(run, run.tool.numbers->read_error, with_text(path), true);
}

bool has_blank(const std::string& s) { return s.find_first_of(" \t") != std::string::npos; }

}  // namespace

std::string_view line_before_comment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\0') return line.substr(0, i);
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

void split_tokens(std::string_view text, std::vector<std::string>& tokens) {
  std::string token;
  bool in_token = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      in_token = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (in_token && !token.empty()) tokens.push_back(token);
      token.clear();
      in_token = false;
    } else {
      token += c;
      in_token = true;
    }
  }
  if (in_token && !token.empty()) tokens.push_back(token);
}

std::vector<std::string> assemble_command_line(Run& run) {
  Assembly a;
  bool read_default = true;
  for (const std::string& arg : run.args)
    if (arg == kNoDefaultFile) read_default = false;
  if (read_default) append_default_file(run, a);

  for (size_t i = 0; i < run.args.size() && run.worst < 2 && !aborted(); ++i) {
    const std::string& arg = run.args[i];
    if (arg == kOptionFile) {
      const bool named = i + 1 < run.args.size() && run.args[i + 1].compare(0, 1, "-") != 0;
      if (!named) {
        message(run, run.tool.numbers->bad_parameter, with_text(kOptionFile), true);
        continue;
      }
      const std::string& path = run.args[++i];
      if (!append_option_file(run, a, path)) message(run, run.tool.numbers->cannot_open, with_text(path), true);
      continue;
    }
    // An empty argument would make an empty pair of quotes, which the
    // parse takes for nothing.
    if (arg.empty()) continue;
    // The argument counts as the text it would be in the line: quoted when
    // it holds a blank. It stays one token as it stands, so a quote inside
    // it cannot join it to the arguments after it.
    if (!fits(run, a, arg.size() + (has_blank(arg) ? 2 : 0) + 1)) break;
    a.tokens.push_back(arg);
  }
  return a.tokens;
}

}  // namespace frame
