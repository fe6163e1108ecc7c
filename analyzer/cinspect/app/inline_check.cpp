#include "analyzer/cinspect/app/inline_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/paths.h"
#include "platform/spawn.h"
#include "platform/tempfile.h"

namespace cinspect {

std::string inline_checker_folder(const std::string& tool_root, int family) {
  std::string folder = plat::with_trailing_separator(tool_root) + "lib/";
  switch (family) {
    case 0:
    case 3: folder += "742/"; break;
    case 1: folder += "513/"; break;
    case 2: folder += "318/"; break;
    default: break;
  }
  return folder;
}

std::vector<std::string> inline_check_arguments(const InlineCheckRequest& r, const std::string& result) {
  const std::string program = inline_checker_folder(r.tool_root, r.family) + "anack";
  return {program, "-a", "-i", "-w", "-o" + result, "-fc", r.caller, "-f", r.callee,
          plat::join(r.output_folder, r.caller_database)};
}

int RunInlineCheck(const InlineCheckRequest& r) {
  const auto result = plat::make_unique_file(plat::temp_dir() + "cinl");
  if (!result) return 0;
  const std::vector<std::string> args = inline_check_arguments(r, *result);
  if (r.echo) {
    std::string line;
    for (const std::string& a : args) {
      if (!line.empty()) line += ' ';
      line += a.find(' ') == std::string::npos ? a : "\"" + a + "\"";
    }
    r.echo(line + "\n");
  }
  const plat::ProgramEnd end = plat::run_program(args[0], args);
  if (end.how == plat::ProgramEnd::How::kNotStarted) {
    if (r.echo && !r.start_failed_text.empty()) r.echo(r.start_failed_text + "\n");
    ::unlink(result->c_str());
    return 0;
  }
  const int fd = ::open(result->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ::unlink(result->c_str());
    return 0;
  }
  char first = 0;
  const ssize_t n = ::read(fd, &first, 1);
  ::close(fd);
  ::unlink(result->c_str());
  // An empty or unreadable result counts as passed, as anack leaves it
  // when it has nothing to refuse.
  return n == 1 && first == '0' ? 0 : 1;
}

}  // namespace cinspect
