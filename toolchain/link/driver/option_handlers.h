// The handlers of the option table, each called with the text after its
// option's name (blanks skipped); each reads its argument from there.
#pragma once

#include "toolchain/link/driver/option_text.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Output and modes.
void opt_absolute(LinkContext& run, Cursor& in);
void opt_relocatable(LinkContext& run, Cursor& in);
void opt_incremental(LinkContext& run, Cursor& in);
void opt_output(LinkContext& run, Cursor& in);
void opt_debug(LinkContext& run, Cursor& in);
void opt_no_debug(LinkContext& run, Cursor& in);
void opt_entry(LinkContext& run, Cursor& in);
void opt_allocation_level(LinkContext& run, Cursor& in);
void opt_cpu(LinkContext& run, Cursor& in);
void opt_cpu_file(LinkContext& run, Cursor& in);
void opt_register_parameters(LinkContext& run, Cursor& in);
void opt_no_register_parameters(LinkContext& run, Cursor& in);
void opt_set_rora(LinkContext& run, Cursor& in);
void opt_no_set_rora(LinkContext& run, Cursor& in);
void opt_fill(LinkContext& run, Cursor& in);
void opt_check_sum(LinkContext& run, Cursor& in);
void opt_no_library_search(LinkContext& run, Cursor& in);
void opt_no_default_libraries(LinkContext& run, Cursor& in);
void opt_mixed_models(LinkContext& run, Cursor& in);
void opt_nci0302lib(LinkContext& run, Cursor& in);
void opt_no_nci0302lib(LinkContext& run, Cursor& in);
void opt_map(LinkContext& run, Cursor& in);
void opt_no_map(LinkContext& run, Cursor& in);
void opt_rom_ram_info(LinkContext& run, Cursor& in);
void opt_long_names(LinkContext& run, Cursor& in);
void opt_warning_level(LinkContext& run, Cursor& in);
void opt_page_width(LinkContext& run, Cursor& in);
void opt_page_length(LinkContext& run, Cursor& in);

// Checks and the standby check.
void opt_check_locate(LinkContext& run, Cursor& in);
void opt_no_check_locate(LinkContext& run, Cursor& in);
void opt_check_section(LinkContext& run, Cursor& in);
void opt_no_check_section(LinkContext& run, Cursor& in);
void opt_check_rora(LinkContext& run, Cursor& in);
void opt_no_check_rora(LinkContext& run, Cursor& in);
void opt_check_dirsize(LinkContext& run, Cursor& in);
void opt_no_check_dirsize(LinkContext& run, Cursor& in);
void opt_check_size0_sec(LinkContext& run, Cursor& in);
void opt_no_check_size0_sec(LinkContext& run, Cursor& in);
void opt_check_scf(LinkContext& run, Cursor& in);
void opt_no_check_scf(LinkContext& run, Cursor& in);
void opt_chip_check_scf(LinkContext& run, Cursor& in);
void opt_wf(LinkContext& run, Cursor& in);
void opt_no_wf(LinkContext& run, Cursor& in);

// The console and the run.
void opt_banner(LinkContext& run, Cursor& in);
void opt_banner_and_reader(LinkContext& run, Cursor& in);
void opt_no_banner(LinkContext& run, Cursor& in);
void opt_help(LinkContext& run, Cursor& in);
void opt_cwno(LinkContext& run, Cursor& in);
void opt_no_cwno(LinkContext& run, Cursor& in);
void opt_cmsg(LinkContext& run, Cursor& in);
void opt_no_cmsg(LinkContext& run, Cursor& in);
void opt_dqerr(LinkContext& run, Cursor& in);
void opt_no_dqerr(LinkContext& run, Cursor& in);
void opt_time(LinkContext& run, Cursor& in);
void opt_fdi(LinkContext& run, Cursor& in);
void opt_option_file(LinkContext& run, Cursor& in);
void opt_no_default_file(LinkContext& run, Cursor& in);
void opt_test(LinkContext& run, Cursor& in);
void opt_test_time(LinkContext& run, Cursor& in);
void opt_test_sec(LinkContext& run, Cursor& in);

// Structured arguments.
void opt_define(LinkContext& run, Cursor& in);
void opt_register_banks(LinkContext& run, Cursor& in);
void opt_rom_areas(LinkContext& run, Cursor& in);
void opt_ram_areas(LinkContext& run, Cursor& in);
void opt_placements(LinkContext& run, Cursor& in);
void opt_groups(LinkContext& run, Cursor& in);
void opt_libraries(LinkContext& run, Cursor& in);
void opt_library_dirs(LinkContext& run, Cursor& in);
void opt_entry_libraries(LinkContext& run, Cursor& in);

// The lists.
void opt_cross_reference(LinkContext& run, Cursor& in);
void opt_cross_reference_file(LinkContext& run, Cursor& in);
void opt_no_cross_reference(LinkContext& run, Cursor& in);
void opt_local_symbols(LinkContext& run, Cursor& in);
void opt_local_symbols_file(LinkContext& run, Cursor& in);
void opt_no_local_symbols(LinkContext& run, Cursor& in);
void opt_local_symbols_extended(LinkContext& run, Cursor& in);
void opt_local_symbols_extended_file(LinkContext& run, Cursor& in);
void opt_section_map(LinkContext& run, Cursor& in);
void opt_section_map_file(LinkContext& run, Cursor& in);
void opt_no_section_map(LinkContext& run, Cursor& in);
void opt_absolute_list(LinkContext& run, Cursor& in);
void opt_absolute_list_files(LinkContext& run, Cursor& in);
void opt_no_absolute_list(LinkContext& run, Cursor& in);
void opt_second_list(LinkContext& run, Cursor& in);
void opt_second_list_files(LinkContext& run, Cursor& in);
void opt_no_second_list(LinkContext& run, Cursor& in);
void opt_listing_dir(LinkContext& run, Cursor& in);
void opt_list_output_dir(LinkContext& run, Cursor& in);
void opt_by_address(LinkContext& run, Cursor& in);
void opt_by_name(LinkContext& run, Cursor& in);

}  // namespace lnk
