/*
 * Finds a diagnostic's row in the sorted policy table by binary search, then lets the row's policy
 * and the items in force choose the route.
 */
#include "checker/front/policy.h"

#include <algorithm>
#include <iterator>

namespace chk {

cc::DiagRoute route_diagnostic(const CheckItems& items, char severity, uint16_t internal) {
  const PolicyRow* end = std::end(kPolicy);
  const PolicyRow* row = std::lower_bound(std::begin(kPolicy), end, std::pair{severity, internal},
                                          [](const PolicyRow& r, const std::pair<char, uint16_t>& k) {
                                            return r.severity < k.first ||
                                                   (r.severity == k.first && r.internal < k.second);
                                          });
  // The search gives the first row not below the key, perhaps another diagnostic's, so both key
  // parts are compared again.
  if (row == end || row->severity != severity || row->internal != internal) return {};
  if (row->policy == Policy::kNever || !row->items.on(items)) return {cc::DiagRoute::Action::kDrop};
  return {cc::DiagRoute::Action::kRenumber, row->check_severity, row->check};
}

}  // namespace chk
