// SHOW COVERAGE: the maps, the total rate and the status; the listings
// and the rate list have files of their own.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/coverage_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2, kErrParameter = 6, kErrAreaSpec = 281, kErrRunning = 1028;
inline constexpr uint32_t kTop = 0xFFFFFF;
inline constexpr int kKindAttributes = 1, kKindNoRunningRead = 2;
inline constexpr size_t kLineRoom = 2049;

// An open end covers columns * page_lines addresses: 1024 * 7 = 7168 (1C00 hex) for the general
// map, 16 * 9 = 144 (90 hex) for the detailed one.
struct MapForm {
  uint32_t columns;     // addresses per line
  uint32_t page_lines;  // lines an open end covers
  int general;          // the heading's kind
  int (*line)(uint32_t columns, const cov_area* range, char* buf, int buf_len);
};
inline constexpr MapForm kGeneral{.columns = 1024, .page_lines = 7, .general = 1, .line = cov_map_line_general};
inline constexpr MapForm kDetail{.columns = 16, .page_lines = 9, .general = 0, .line = cov_map_line_detail};

// The range of a map or the total: 0, or the result of pushing 281.
int resolve_range(const cmd_args* args, const MapForm* form, cov_area* out) {
  const std::vector<cov_area_node>& areas = cov_state().areas;
  uint32_t start = 0;
  bool open_end = true;
  uint32_t end = kTop;
  if (const cmd_arg* a = cov_range_arg(args, 0)) {
    const cmd_expr_arg* e = cmd_arg_expr(a);
    start = e->start.address & kTop;
    if (e->is_range) {
      open_end = false;
      end = e->end & kTop;
    }
  } else if (!form) {
    // The total of everything, whatever the areas.
    *out = {{0, 0, 0}, kTop};
    return 0;
  } else {
    start = coverage_cursor().next_map.address & kTop;
  }
  if (areas.empty()) return err_push(kErrAreaSpec);
  // From the first area that ends at or after the start; past the last
  // area the maps begin again at the first.
  auto it = std::find_if(areas.begin(), areas.end(), [&](const cov_area_node& n) { return n.end >= start; });
  if (it == areas.end()) start = areas.front().start.address;
  else start = std::max(start, it->start.address);
  if (open_end) end = form ? std::min<uint64_t>(kTop, uint64_t{start} + form->columns * form->page_lines - 1) : kTop;
  const cov_area_node* last = nullptr;
  // Finds the last area that begins within the range, whose end then limits it. From 1000 a
  // general page would reach 2BFF; with the areas above it is cut to 1FFF. Gaps between areas
  // inside the range stay part of it.
  for (const cov_area_node& n : areas)
    if (n.start.address <= end) last = &n;
  // A typed range that lies in a gap fails here: for 2000 to 3000 the start has moved to 4000,
  // beyond the end.
  if (!last || end < start) return err_push(kErrAreaSpec);
  end = std::min(end, last->end);
  if (end < start) return err_push(kErrAreaSpec);
  *out = {{start, 0, 0}, end};
  return 0;
}

int show_map(const cmd_args* args, const MapForm& form) {
  cov_area range{};
  if (int r = resolve_range(args, &form, &range); r != 0) return r;
  char heading[3][kCovHeaderRoom];
  cov_map_header(form.general, heading);
  // The header may fill fewer than its three lines; empty ones are not printed.
  for (const char* line : heading)
    if (*line) DebPrintText(line);
  uint32_t at = range.start.address;
  int result = kCmdDone;
  for (;;) {
    const uint32_t line_end = std::min<uint64_t>(uint64_t{at} + form.columns - 1, range.end);
    const cov_area line_range{{at, 0, 0}, line_end};
    char line[kLineRoom];
    if (form.line(form.columns, &line_range, line, sizeof line) != 0) {
      result = kCmdFailed;
      break;
    }
    DebPrintText(line);
    at = (line_end + 1) & kTop;
    // Compares the end of the line, not the next address: after FFFFFF that has wrapped to 0, and
    // testing it would start the map over.
    if (line_end >= range.end) break;
  }
  // After a failure this is the line that could not be made, so the next map begins with it again.
  coverage_cursor().next_map = {at, 0, 0};
  return result;
}

int show_total(const cmd_args* args) {
  cov_area range{};
  if (int r = resolve_range(args, nullptr, &range); r != 0) return r;
  // The cells are the engine's to count unless the target runs, where
  // the emulators count faster themselves.
  const int use_cells = DebGetCommunicationKind() != 0 && !run_target_running() ? 1 : 0;
  uint32_t covered = 0, measured = 0;
  if (cov_count_range(&range, use_cells, &covered, &measured) != 0) return kCmdFailed;
  char line[64];
  // Nothing measured gives 0 instead of a division by zero; 30 covered of 120 measured gives 25.
  cov_rate_text(measured ? 100.0 * covered / measured : 0.0, line, sizeof line, 1);
  DebPrintText(line);
  return kCmdDone;
}

int show_status(const cmd_args* args, int kind) {
  // The status covers all areas, so an argument is an error, while an empty item is let through.
  if (cmd_item_at(args, 0) && cmd_item_at(args, 0)->cell) return err_push(kErrParameter);
  int32_t status[16] = {};
  if (cov_read_status(status) != 0) return kCmdFailed;
  DebPrintText((std::string("enable/disable = ") + (status[0] ? "enable" : "disable")).c_str());
  if (kind == kKindAttributes) {
    int attr = 0;
    // Only a negative result is a failure here, unlike the status read above, where anything but 0
    // is.
    if (cov_read_attr(&attr) < 0) return kCmdFailed;
    std::string line = "attribute = ";
    // Printed in the order code, read, write, not in bit order: 5 shows as "/code/read".
    if (attr & 4) line += "/code";
    if (attr & 1) line += "/read";
    if (attr & 2) line += "/write";
    DebPrintText(line.c_str());
  }
  DebPrintText("coverage area");
  for (const cov_area_node& n : cov_state().areas) {
    char line[32];
    std::snprintf(line, sizeof line, "%06lX .. %06lX", static_cast<unsigned long>(n.start.address),
                  static_cast<unsigned long>(n.end));
    DebPrintText(line);
  }
  return kCmdDone;
}

enum class Form { kGeneral, kDetail, kTotal, kStatus, kInstruction, kSource, kModule };

struct FormRow {
  uint16_t qualifier;
  Form form;
};
inline constexpr std::array<FormRow, 7> kForms{{
    {cov_qual("GENERAL"), Form::kGeneral},
    {cov_qual("DETAIL"), Form::kDetail},
    {cov_qual("TOTAL"), Form::kTotal},
    {cov_qual("STATUS"), Form::kStatus},
    {cov_qual("INSTRUCTION"), Form::kInstruction},
    {cov_qual("SOURCE"), Form::kSource},
    {cov_qual("MODULE"), Form::kModule},
}};

}  // namespace

int cmd_show_coverage(const cmd_args* args) {
  int kind = 0;
  if (int r = coverage_prologue(&kind, false); r != 0 || kind == 0) return r;
  const uint16_t q = cmd_qual_at(args, 0);
  // No qualifier means the general map. One that is not in the table leaves row null and gives
  // error 2.
  const FormRow* row = q == 0 ? &kForms[0] : nullptr;
  for (const FormRow& f : kForms)
    if (f.qualifier == q) row = &f;
  if (!row) return err_push(kErrQualifier);
  // A running target changes its coverage while it is shown, so cells read earlier are invalidated
  // before any form but the status. A kind that cannot be read during a run refuses every form,
  // the status too.
  if (run_target_running()) {
    if (kind == kKindNoRunningRead) return err_push(kErrRunning);
    if (row->form != Form::kStatus) cov_invalidate();
  }
  switch (row->form) {
    case Form::kGeneral: return show_map(args, kGeneral);
    case Form::kDetail: return show_map(args, kDetail);
    case Form::kTotal: return show_total(args);
    case Form::kStatus: return show_status(args, kind);
    case Form::kInstruction: return show_coverage_instructions(args);
    case Form::kSource: return show_coverage_source(args);
    case Form::kModule: return show_coverage_modules(args);
  }
  return kCmdDone;
}
