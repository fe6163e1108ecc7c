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

bool stopped(const LinkContext& run) { return run.diag.out_of_memory || run.diag.level() >= 3; }

}  // namespace

void link_objects(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout,
                  OutputState& output) {
  log_phase(run, "LINK start");
  check_abort(run);
  input.modules_read = reserved_module_numbers(run);
  read_module_tables(run, input, resolution, layout);
  if (stopped(run)) return;
  search_libraries(run, input, resolution, layout);
  if (stopped(run)) return;
  check_abort(run);
  apply_symbol_definitions(run, resolution);
  resolve_externals(run, input, resolution);
  add_register_banks(run, input, layout);
  report_duplicate_modules(run, input);
  expand_section_patterns(run, input);
  merge_sections(run, input, layout);
  build_groups(run, layout);
  if (stopped(run)) return;
  check_abort(run);
  allocate(run, layout);
  set_entry_point(run, input, resolution);
  list_by_address(layout);
  number_rom_copies(run, input);
  if (run.settings.warning_level > 0 && run.output_kind() != OutputKind::kRelocatable) check_overlaps(run, layout);
  check_abort(run);
  write_output_module(run, input, resolution, layout, output);
}

void check_option_areas(LinkContext& run) { check_areas_against_chip(run); }

void post_link_checks(LinkContext& run, const LayoutState& layout) {
  check_abort(run);
  check_locations(run, layout);
  check_sections_placed(run, layout);
  check_direct_size(run, layout);
}

void write_map_list(LinkContext& run, const LinkResults& link) {
  log_phase(run, "MP1 start");
  check_abort(run);
  write_map_file(run, link);
}

void write_optional_lists(LinkContext& run, const LinkResults& link) {
  check_abort(run);
  write_absolute_lists(run, link);
  // The cross-reference, local symbol and section map lists, in this order.
  const Settings& s = run.settings;
  const msg::Sink& sink = run.diag.sink;
  if (s.cross_reference.on && sink.maximum(sink_phase(Phase::kCrossReference)) < 3)
    write_xref_list(run, link.input, link.resolution);
  if (s.local_symbols.on && sink.maximum(sink_phase(Phase::kLocalSymbols)) < 3)
    write_local_symbol_list(run, link.input);
  if (s.section_map.on && sink.maximum(sink_phase(Phase::kSectionMap)) < 3) write_section_map_list(run, link.input);
}

}  // namespace lnk
