// #INCLUDE: the include-name forms, the search order (the including file's
// directory for quoted and bare names, then -I, INC513 and the library's
// include directory) and the push of the include file.
#include <cstdio>
#include <string>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

// A name is cut below the path limit, and a path that passes the
// system's limits is error 129 (the original host's were 260 and 256).
constexpr size_t kCutName = plat::kPathMax - 1;

bool drive_absolute(const std::string& name) {
  return name.size() >= 3 && plat::ascii_is_alpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
         (name[2] == '\\' || name[2] == '/');
}

bool is_absolute_name(const std::string& name) {
  return !name.empty() && (name[0] == '\\' || name[0] == '/' || drive_absolute(name));
}

// Each of the directories of a ";"-separated list, in order.
std::optional<std::string> search_list(const std::string& list, const std::string& name) {
  std::string text = list.substr(0, std::min(list.size(), kCutName));
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string dir = text.substr(start, end - start);
    if (!dir.empty()) {
      std::string path = plat::with_trailing_separator(dir) + name;
      if (plat::file_exists(path)) return path;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> find_include(PpRun& pp, const std::string& name, bool angle) {
  if (is_absolute_name(name) && plat::file_exists(name)) return name;
  if (plat::ends_with_separator(name)) {
    error(pp, Msg::kIncludeNameMissing);
    return std::nullopt;
  }
  if (!angle) {
    const std::string& current = pp.file_level()->name;
    size_t sep = plat::last_separator(current);
    std::string path = sep == std::string::npos ? name : current.substr(0, sep + 1) + name;
    if (plat::file_exists(path)) return path;
  }
  for (const std::string& dir : pp.set.include_dirs)
    if (auto path = search_list(dir, name)) return path;
  if (auto path = search_list(pp.set.environment_include, name)) return path;
  if (auto path = search_list(pp.set.library_include, name)) return path;
  error(pp, Msg::kIncludeNotFound, name);
  return std::nullopt;
}

}  // namespace

void on_include(PpRun& pp) {
  const uint8_t depth = pp.current().include_depth;
  if (depth >= kMaxIncludeDepth) {
    error(pp, Msg::kIncludeTooDeep);
    skip_to_end(pp);
    return;
  }
  const Token& t = next_token(pp, Scan::IncludeName);
  if (t.kind == kEnd || t.text.empty()) {
    error(pp, Msg::kIncludeNameMissing);
    skip_to_end(pp);
    return;
  }
  const bool angle = t.is('<');
  std::string name = t.text.substr(0, std::min(t.text.size(), kCutName));
  if (!plat::path_fits(name)) {
    error(pp, Msg::kNameTooLong);
    skip_to_end(pp);
    return;
  }
  std::optional<std::string> path = find_include(pp, name, angle);
  if (!path) {
    skip_to_end(pp);
    return;
  }
  if (!plat::path_fits(*path)) {
    error(pp, Msg::kNameTooLong);
    skip_to_end(pp);
    return;
  }
  expect_end(pp);
  account_statement(pp);
  const uint8_t new_depth = static_cast<uint8_t>(depth + 1);
  write_include_begin(pp, new_depth, *path);
  flush_diagnostics(pp);
  if (pp.set.show_includes) std::printf("%s\n", path->c_str());
  if (pp.include_list) std::fprintf(pp.include_list, "%s\n", path->c_str());
  take_const(pp, path->size() + 1, "PIOpush_include");
  push_include(pp, *path, new_depth);
}

}  // namespace qasm::pp
