/*
 * Sorts a path by its lower-cased extension alone; the file itself is never opened.
 */
#include "tools/ccrun/inputs.h"

#include <cctype>
#include <string>

#include "platform/paths.h"

namespace ccrun {

InputKind input_kind(std::string_view path) {
  const size_t dot = plat::extension_dot(path);
  if (dot == std::string_view::npos) return InputKind::kOther;
  std::string ext(path.substr(dot + 1));
  // Without the unsigned char cast, a negative char would be undefined input to std::tolower.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "c") return InputKind::kC;
  if (ext == "asm") return InputKind::kAssembly;
  if (ext == "obj") return InputKind::kObject;
  return InputKind::kOther;
}

}  // namespace ccrun
