/*
 * Puts names from the options into a NameList, searching for files first when a name holds a
 * wildcard, and reads entries back by number. add_name goes through search_wildcard for patterns,
 * and what it stores is a copy in the run's pool, so callers may pass views of short-lived text.
 */
#include "toolchain/link/driver/name_lists.h"

#include <new>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/runtime_log.h"

namespace lnk {

namespace {

constexpr uint32_t kNoEntry = 704;

}  // namespace

std::vector<std::string> search_wildcard(LinkContext& run, std::string_view pattern) {
  log_phase(run, "Search start");
  std::vector<std::string> found = wildcard_matches(pattern);
  if (found.empty()) message(run, Msg::kNoMatch, pattern);
  return found;
}

int add_name(LinkContext& run, std::string_view name, NameList& list) {
  try {
    if (!has_wildcard(name)) {
      list.push_back(run.pool.copy(name));
      return 0;
    }
    const size_t first = list.size();
    // Without a match this adds nothing and the result is still 0.
    for (const std::string& match : search_wildcard(run, name)) list.push_back(run.pool.copy(match));
    // Only the new matches are sorted: with z, a in the list, matches c and b give z, a, b, c.
    list.sort_from(first);
    return 0;
  } catch (const std::bad_alloc&) {
    message(run, Msg::kNoMemory);
    return 1;
  }
}

std::string_view name_at(LinkContext& run, const NameList& list, size_t n) {
  if (auto name = list.at(n)) return *name;
  message(run, Msg::kInternal, std::nullopt, std::nullopt, kNoEntry);
  return {};
}

}  // namespace lnk
