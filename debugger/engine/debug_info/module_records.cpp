// One module's debug records, read at load time in full mode and on
// demand otherwise: the module start, the basic types' sizes, the symbol
// and type groups, the line table, then the indexes.
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/text/paths.h"

namespace {

inline constexpr uint8_t kGroupBegin = 0, kGroupEnd = 1;
inline constexpr size_t kPathRoom = 2048;

// A module's tables as they were before its records were read; its
// symbols stay in the pool.
void drop_module_tables(dbg_module& m) {
  m.vars_by_name.clear();
  m.vars_by_name.shrink_to_fit();
  m.vars_by_display.clear();
  m.vars_by_display.shrink_to_fit();
  m.syms_by_address.clear();
  m.syms_by_address.shrink_to_fit();
  m.lines.clear();
  m.lines.shrink_to_fit();
  m.lines_by_address.clear();
  m.lines_by_address.shrink_to_fit();
  m.lines_of_source.clear();
  m.lines_per_source.clear();
  m.types.clear();
  m.type_names.clear();
  m.scope_index.clear();
  m.scope_max_end.clear();
  m.line_count = 0;
}

// The 0xCC groups: skipped whole.
int skip_groups() {
  while (cur_kind() == kRecGroup) {
    const auto* g = cur<omf::OmfDebugLongPair>();
    if (!g || dbg_fields::group_byte(*g) != kGroupBegin) return kErrFormat;
    do {
      if (dbg_next_record()) return kErrFormat;
    } while (cur_kind() == kRecGroupItem);
    const auto* end = cur<omf::OmfDebugLongPair>();
    if (cur_kind() != kRecGroup || !end || dbg_fields::group_byte(*end) != kGroupEnd) return kErrFormat;
    if (dbg_next_record()) return kErrFormat;
  }
  return 0;
}

}  // namespace

int mod_read_records() {
  LoaderState& s = loader_state();
  dbg_info* info = dbg_model();
  const auto* start = cur_kind() == kRecModuleStart ? cur<omf::OmfDebugHeaderValue>() : nullptr;
  if (!info || !start) return kErrFormat;
  const dbg_fields::ModuleStart ms = dbg_fields::module_start(*start);
  if (ms.module >= info->module_count) return kErrFormat;
  dbg_module& m = info->modules[ms.module];
  s.m = ModuleReading{};
  s.m.module = ms.module;
  const int module = static_cast<int>(ms.module);
  m.has_debug = 1;
  m.load_state = kLoaded;
  m.type_count = ms.type_count;
  if (dbg_next_record()) return kErrFormat;
  if (cur_kind() == kRecStartExtension) {
    m.start_record = std::move(s.record);
    if (dbg_next_record()) return kErrFormat;
  }
  if (int r = skip_groups(); r) return r;
  while (cur_kind() == kRecBasicSize) {
    const auto* b = cur<omf::OmfDebugBytePair>();
    if (!b) return kErrFormat;
    const dbg_fields::BasicSize size = dbg_fields::basic_size(*b);
    if (size.position >= kBasicCodeCount) return kErrFormat;
    m.basic_sizes[size.position] = size.size;
    if (dbg_next_record()) return kErrFormat;
  }
  while (cur_kind() == kRecSymbol || cur_kind() == kRecTypeGroup) {
    const int r = cur_kind() == kRecSymbol ? dbg_read_symbol_group(module) : dbg_read_type_group(module);
    if (r) return r;
  }
  if (s.m.types_pending)
    if (int r = dbg_resolve_types(module); r) return r;
  if (cur_kind() == kRecLines) {
    if (int r = dbg_read_line_table(module); r) return r;
    if (dbg_next_record()) return kErrFormat;
  }
  if (s.m.function) s.m.function->flags |= kFlagHidden;
  return dbg_build_indexes(module);
}

int mod_load(uint32_t n) {
  LoaderState& s = loader_state();
  dbg_info* info = dbg_model();
  if (!info) {
    err_push(kErrTable);
    return kErrTable;
  }
  if (n >= info->module_count) return -1;
  dbg_module& m = info->modules[n];
  if (!m.has_debug || m.load_state == kLoadFailed || m.load_state == kLoaded) return 0;
  if (!(info->flags & kOnDemand) || info->module_offsets.empty()) return -1;
  const int32_t offset = info->module_offsets[n];
  if (offset == -1) return 0;
  const bool repeated = s.last_failed_module == static_cast<int32_t>(n);
  auto fail = [&](int number, const char* text) -> int {
    s.last_failed_module = static_cast<int32_t>(n);
    if (!repeated) {
      if (text) err_push_text(static_cast<uint32_t>(number), text);
      else err_push(static_cast<uint32_t>(number));
    }
    return number;
  };
  char path[kPathRoom];
  path_add_default_ext(info->file_name.get(), path, ".abs");
  std::FILE* f = std::fopen(path, "rb");
  struct stat st {};
  if (!f || ::stat(path, &st) != 0) {
    if (f) std::fclose(f);
    return fail(kErrCannotOpen, path);
  }
  if (static_cast<uint32_t>(st.st_size) != info->file_size || static_cast<uint32_t>(st.st_mtime) != info->file_time) {
    std::fclose(f);
    if (!repeated) notice_file_changed();
    s.last_failed_module = static_cast<int32_t>(n);
    return -1;
  }
  if (std::fseek(f, offset, SEEK_SET) != 0) {
    std::fclose(f);
    m.load_state = kLoadFailed;
    return fail(kErrFormat, nullptr);
  }
  std::FILE* outer_file = s.file;
  omf::OmfReader* outer_reader = s.active;
  const int outer_kind = s.kind;
  omf::OmfRecordPtr outer_record = std::move(s.record);
  const bool outer_progress = s.progress;
  const ModuleReading outer_reading = s.m;
  s.file = f;
  s.active = &s.demand_reader;
  s.demand_reader.bound = false;
  s.progress = false;
  int r = dbg_next_record();
  if (r == 0) {
    const auto* start = cur<omf::OmfDebugHeaderValue>();
    r = cur_kind() == kRecModuleStart && start && dbg_fields::module_start(*start).module == n ? mod_read_records()
                                                                                             : kErrFormat;
  }
  s.record.reset();
  s.file = outer_file;
  s.active = outer_reader;
  s.kind = outer_kind;
  s.record = std::move(outer_record);
  s.progress = outer_progress;
  s.m = outer_reading;
  s.demand_reader.bound = false;
  std::fclose(f);
  if (r == 0) {
    if (s.last_failed_module == static_cast<int32_t>(n)) s.last_failed_module = -1;
    return 0;
  }
  drop_module_tables(m);
  m.load_state = kLoadFailed;
  return fail(r, nullptr);
}
