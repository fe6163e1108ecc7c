#include "targets/montools/monload/startup.h"

#include <cstdlib>

#include "targets/transport/profile.h"
#include "targets/transport/transport.h"

namespace monload {

ProgramStart start_program(const std::vector<std::string>& args) {
  ProgramStart start;
  // The row first: choosing it later would put its default time-out over
  // the one of -t.
  trans::use_profile(trans::kProfileMonload);
  if (!args.empty()) start.log_path = args[0] + ".log";
  std::string text;
  for (size_t i = 1; i < args.size(); ++i) {
    if (i > 1) text += ' ';
    text += args[i];
  }
  if (text.empty()) return start;
  read_argument(text, start.line);
  if (start.line.timeout_ms) start.timeout_result = TransSetTimeout(*start.line.timeout_ms);
  return start;
}

std::optional<PatchRequest> patch_request(const CommandLine& line) {
  if (!line.patch) return std::nullopt;
  PatchRequest p;
  p.address = static_cast<uint32_t>(std::strtoul(line.patch_address.c_str(), nullptr, 16));
  p.value = static_cast<uint8_t>(std::strtoul(line.patch_value.c_str(), nullptr, 16));
  return p;
}

}  // namespace monload
