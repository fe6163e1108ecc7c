#include "toolchain/drivers/chkdrv/compilers.h"

#include "platform/paths.h"

namespace chkdrv {
namespace {

struct CompilerRow {
  char first;                 // lower case; either case matches
  std::string_view tail;      // after `skip` characters; empty: any
  std::size_t skip;
  CompilerKind kind;
  std::string_view series;
  std::string_view name;      // empty: the value itself
  char mode_letter;
  std::string_view include_series;
};

// First matching row wins: the catch-alls of each letter come last.
inline constexpr CompilerRow kCompilers[] = {
    {'q', "742", 3, CompilerKind::kQcc742, "742", "", 0, "742"},
    {'q', "513", 3, CompilerKind::kQcc513, "513", "", 0, "513"},
    {'q', "", 0, CompilerKind::kQcc318, "318", "", 0, "318"},
    {'a', "32", 5, CompilerKind::kAnsi32, "742", "qcc742", 'c', ""},
    {'a', "16", 5, CompilerKind::kAnsi16, "513", "qcc513", 'c', ""},
    {'a', "8", 5, CompilerKind::kAnsi8, "318", "qcc318", 'c', ""},
    {'a', "", 0, CompilerKind::kAnsi, "742", "qcc742", 'c', ""},
    {'c', "", 0, CompilerKind::kCc513, "513", "qcc513", 0, "513"},
};
static_assert(std::size(kCompilers) == 8);

const CompilerRow& row_of(CompilerKind kind) {
  for (const CompilerRow& row : kCompilers)
    if (row.kind == kind) return row;
  return kCompilers[0];
}

}  // namespace

CompilerChoice default_compiler(const std::string& tool_root, char language_letter) {
  auto holds = [&](const char* series) {
    const std::string folder = tool_root + "/lib/" + series + "/";
    const std::string file = folder + "cpp" + series + "_" + language_letter + ".chk";
    return plat::input_state(file) == plat::InputState::kReadable &&
           plat::input_state(folder + "include") == plat::InputState::kDirectory;
  };
  if (!holds("742") && holds("513")) return *choose_compiler("qcc513");
  return CompilerChoice{};
}

std::optional<CompilerChoice> choose_compiler(std::string_view value) {
  if (value.empty()) return std::nullopt;
  char first = value[0] >= 'A' && value[0] <= 'Z' ? static_cast<char>(value[0] - 'A' + 'a') : value[0];
  for (const CompilerRow& row : kCompilers) {
    if (row.first != first) continue;
    if (!row.tail.empty() && (value.size() <= row.skip || value.substr(row.skip) != row.tail)) continue;
    CompilerChoice choice;
    choice.kind = row.kind;
    choice.series = row.series;
    choice.name = row.name.empty() ? std::string(value) : std::string(row.name);
    choice.mode_letter = row.mode_letter;
    return choice;
  }
  return std::nullopt;
}

std::string_view include_drop_series(CompilerKind kind) { return row_of(kind).include_series; }

}  // namespace chkdrv
