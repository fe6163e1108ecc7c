#include "toolchain/link/driver/phases.h"

#include "toolchain/link/driver/defaults.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/input/library_search.h"
#include "toolchain/link/input/object_input.h"
#include "toolchain/link/layout/allocation.h"
#include "toolchain/link/layout/generated_sections.h"
#include "toolchain/link/layout/memory_checks.h"
#include "toolchain/link/layout/sections.h"
#include "toolchain/link/lists/absolute_list.h"
#include "toolchain/link/lists/local_symbol_list.h"
#include "toolchain/link/lists/map_list.h"
#include "toolchain/link/lists/section_map_list.h"
#include "toolchain/link/lists/xref_list.h"
#include "toolchain/link/output/output_image.h"
#include "toolchain/link/output/output_writer.h"
#include "toolchain/link/resolve/symbols.h"

namespace lnk {

namespace {

bool stopped(const LinkRun& run) { return run.diag.out_of_memory || run.diag.level() >= 3; }

}  // namespace

void link_objects(LinkRun& run) {
  log_phase(run, "LINK start");
  check_abort(run);
  reserve_generated_module(run);
  read_module_tables(run);
  if (stopped(run)) return;
  search_libraries(run);
  if (stopped(run)) return;
  check_abort(run);
  apply_symbol_definitions(run);
  resolve_externals(run);
  add_register_banks(run);
  report_duplicate_modules(run);
  expand_section_patterns(run);
  merge_sections(run);
  build_groups(run);
  if (stopped(run)) return;
  check_abort(run);
  allocate(run);
  set_entry_point(run);
  list_by_address(run);
  number_rom_copies(run);
  if (run.settings.warning_level > 0 && run.output_kind() != OutputKind::kRelocatable) check_overlaps(run);
  check_abort(run);
  write_output_module(run);
}

void check_option_areas(LinkRun& run) { check_areas_against_chip(run); }

void post_link_checks(LinkRun& run) {
  check_abort(run);
  check_locations(run);
  check_sections_placed(run);
  check_direct_size(run);
}

void write_map_list(LinkRun& run) {
  log_phase(run, "MP1 start");
  check_abort(run);
  write_map_file(run);
}

void write_optional_lists(LinkRun& run) {
  check_abort(run);
  write_absolute_lists(run);
  // The cross-reference, local symbol and section map lists, in this order.
  const Settings& s = run.settings;
  const msg::Sink& sink = run.diag.sink;
  if (s.cross_reference.on && sink.maximum(sink_phase(Phase::kCrossReference)) < 3) write_xref_list(run, run.model);
  if (s.local_symbols.on && sink.maximum(sink_phase(Phase::kLocalSymbols)) < 3) write_local_symbol_list(run, run.model);
  if (s.section_map.on && sink.maximum(sink_phase(Phase::kSectionMap)) < 3) write_section_map_list(run, run.model);
}

}  // namespace lnk
