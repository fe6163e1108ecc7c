// The record cursor of the loader: one decoded record at a time, its kind
// as the loader sees it, and the progress it counts.
#include "debugger/engine/debug_info/loader_state.h"

#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/host_services.h"

namespace {

LoaderState g_loader;

inline constexpr uint32_t kRecordsBetweenReports = 101;

void count_progress(int kind) {
  LoaderState& s = g_loader;
  if (!s.progress) return;
  const dbg_info* info = dbg_model();
  if (info && (info->flags & kOnDemand)) {
    if (kind == kRecModule || kind == kRecSectionSelect) ++s.progress_counter;
    if ((kind == kRecModule || kind == kRecSectionSelect) && DebIsRefreshDue()) {
      DebProgressStep(static_cast<int32_t>(s.progress_counter));
      s.progress_counter = 0;
    }
    return;
  }
  s.progress_counter += omf::omf_last_record_size(*s.active) + 4;
  if (++s.records_counted % kRecordsBetweenReports == 0 || kind == kRecData) {
    if (DebIsRefreshDue()) {
      DebProgressStep(static_cast<int32_t>(s.progress_counter));
      s.progress_counter = 0;
    }
  }
}

}  // namespace

LoaderState& loader_state() { return g_loader; }

int dbg_next_record() {
  LoaderState& s = g_loader;
  s.record.reset();
  int type = 0;
  const omf::OmfStatus st = omf::omf_next_record(*s.active, s.file, type, s.record);
  if (st != omf::OmfStatus::kOk) {
    s.record.reset();
    s.kind = -1;
    return kErrFormat;
  }
  s.kind = loader_kind(type);
  count_progress(s.kind);
  return 0;
}

int cur_kind() { return g_loader.kind; }

int record_value_width() {
  const omf::OmfReader& r = *g_loader.active;
  return r.format == 1 ? 2 : r.address_size;
}
