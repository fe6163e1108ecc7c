// The exports every target module takes from the shared export layer
// (shared_exports.cpp) rather than defining them itself, as far as the
// catalogue fixes their reply: the build writes no entries of its own for
// these.
#pragma once

#include <string_view>

#include "targets/iface/catalogue.h"

namespace wvdi {

inline constexpr std::string_view kSharedFixedReplies[] = {
    "WvdiEnvCondExecJudgeA",
    "WvdiEnvCondExecJudgeCC",
    "WvdiEnvInstCondCheckC",
};

constexpr bool defined_by_shared_layer(std::string_view name) {
  for (std::string_view n : kSharedFixedReplies)
    if (n == name) return true;
  return false;
}

namespace detail {
constexpr bool shared_replies_are_fixed() {
  for (std::string_view n : kSharedFixedReplies) {
    size_t i = find_export(n);
    if (i == kExportCount || kExports[i].reply.kind == ReplyKind::kNone || kExports[i].targets != kEveryTarget)
      return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::shared_replies_are_fixed(), "the shared layer answers these for every target");

}  // namespace wvdi
