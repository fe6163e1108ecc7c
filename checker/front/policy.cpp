#include "checker/front/policy.h"

namespace chk {

cc::DiagRoute route_diagnostic(const CheckItems& items, char severity, uint16_t internal) {
  for (const PolicyRow& row : kPolicy) {
    if (row.severity != severity || row.internal != internal) continue;
    if (row.policy == Policy::kNever || !row.items.on(items)) return {cc::DiagRoute::Action::kDrop};
    return {cc::DiagRoute::Action::kRenumber, row.check_severity, row.check};
  }
  return {};
}

}  // namespace chk
