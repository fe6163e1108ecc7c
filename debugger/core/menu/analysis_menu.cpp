#include "debugger/core/menu/analysis_menu.h"

#include <cstdlib>
#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/emulator/performance.h"

namespace {

CDebWindowList* windows() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

int open_kind(int32_t kind, const DebWindowRequest* argument) {
  CDebWindowList* list = windows();
  CDebWindowKind* k = list ? list->Kind(kind) : nullptr;
  if (k) k->Open({}, argument);
  return 0;
}

// A clear that failed says why at once; every window shows the result.
int clear_then_refresh(int result) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  if (result != 0) core->messages().Output();
  core->window_list().RefreshAll(0);
  return 0;
}

int coverage_unit(int32_t unit) {
  CDebWindowList* list = windows();
  if (!list) return 0;
  if (!list->HasWindowKind(kKindCoverage)) DebCmdOpenCoverageWindow(nullptr);
  DebWindowRequest r;
  r.kind = kCovRequestUnit;
  r.value = unit;
  list->RequestKind(kKindCoverage, r);
  return 0;
}

}  // namespace

DebWindowRequest DebCovOpenRequest(const CovOpenState& s) {
  DebWindowRequest r;
  r.kind = kCovOpenArgument;
  r.mode = s.flags;
  r.value = s.unit;
  r.start = static_cast<int32_t>(s.address);
  r.type_index = s.second_unit;
  r.end = static_cast<int32_t>(s.second_address);
  r.extra2 = s.split_row;
  return r;
}

bool DebCovOpenStateOf(const DebWindowRequest& r, CovOpenState& out) {
  if (r.kind != kCovOpenArgument) return false;
  out = {r.mode, r.value, static_cast<uint32_t>(r.start) & 0xFFFFFF, r.type_index,
         static_cast<uint32_t>(r.end) & 0xFFFFFF, r.extra2};
  return true;
}

DebWindowRequest DebPfmOpenRequest(const PfmOpenState& s) {
  DebWindowRequest r;
  r.kind = kPfmOpenArgument;
  r.mode = s.flags;
  r.value = s.display;
  r.type_index = s.range_mode;
  r.radix_index = s.section;
  r.items = {std::to_string(s.lower), std::to_string(s.width)};
  return r;
}

bool DebPfmOpenStateOf(const DebWindowRequest& r, PfmOpenState& out) {
  if (r.kind != kPfmOpenArgument || r.items.size() != 2) return false;
  out = {r.mode, r.value, r.type_index, r.radix_index, std::strtod(r.items[0].c_str(), nullptr),
         std::strtod(r.items[1].c_str(), nullptr)};
  return true;
}

int DebCmdOpenCoverageWindow(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // An open window only comes forward.
  if (core->window_list().HasWindowKind(kKindCoverage)) return open_kind(kKindCoverage, nullptr);
  const CoverageView& v = core->emulator_environment().GetCoverageView();
  CovOpenState s;
  s.flags = kCovHasUnit | kCovHasAddress | (v.split_row != 0 ? kCovHasSecond : 0);
  s.unit = v.first_unit;
  s.address = v.first.address;
  s.second_unit = v.second_unit;
  s.second_address = v.second.address;
  s.split_row = v.split_row;
  const DebWindowRequest argument = DebCovOpenRequest(s);
  return open_kind(kKindCoverage, &argument);
}

int DebCmdCoverageUnit16(const DebCmdRequest*) { return coverage_unit(0); }
int DebCmdCoverageUnit1(const DebCmdRequest*) { return coverage_unit(1); }

int DebCmdCoverageClear(const DebCmdRequest*) {
  CDebStateGuard guard;
  return clear_then_refresh(cov_clear_data());
}

int DebCmdOpenPerformanceWindow(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  if (core->window_list().HasWindowKind(kKindPerformance)) return open_kind(kKindPerformance, nullptr);
  const PerformanceDisplay& d = core->emulator_environment().performance_display();
  const PfmOpenState s{kPfmHasDisplay | kPfmHasRanges, d.mode, d.automatic, d.scale, d.lower, d.interval};
  const DebWindowRequest argument = DebPfmOpenRequest(s);
  return open_kind(kKindPerformance, &argument);
}

int DebCmdPerformanceClear(const DebCmdRequest*) {
  CDebStateGuard guard;
  return clear_then_refresh(pfm_clear());
}

int DebCmdOpenObjectWindow(const DebCmdRequest*) {
  CDebStateGuard guard;
  return open_kind(kKindObject, nullptr);
}

int DebIsPerformanceWindowActive() {
  CDebWindowList* list = windows();
  return list && list->HasWindowKind(kKindPerformance) && list->GetActiveKind() == kKindPerformance ? 1 : 0;
}

int DebPerformanceCopy() {
  CDebWindowList* list = windows();
  if (!list || !list->HasWindowKind(kKindPerformance)) return 0;
  DebWindowRequest copy;
  copy.kind = kPfmRequestCopy;
  list->RequestKind(kKindPerformance, copy);
  return 1;
}
