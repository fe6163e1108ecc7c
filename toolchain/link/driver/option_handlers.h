// The handlers of the option table, each called with the text after its
// option's name (blanks skipped); each reads its argument from there.
#pragma once

#include "toolchain/link/driver/option_text.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Output and modes.
void opt_absolute(LinkRun& run, Cursor& in);
void opt_relocatable(LinkRun& run, Cursor& in);
void opt_incremental(LinkRun& run, Cursor& in);
void opt_output(LinkRun& run, Cursor& in);
void opt_debug(LinkRun& run, Cursor& in);
void opt_no_debug(LinkRun& run, Cursor& in);
void opt_entry(LinkRun& run, Cursor& in);
void opt_allocation_level(LinkRun& run, Cursor& in);
void opt_cpu(LinkRun& run, Cursor& in);
void opt_cpu_file(LinkRun& run, Cursor& in);
void opt_register_parameters(LinkRun& run, Cursor& in);
void opt_no_register_parameters(LinkRun& run, Cursor& in);
void opt_set_rora(LinkRun& run, Cursor& in);
void opt_no_set_rora(LinkRun& run, Cursor& in);
void opt_fill(LinkRun& run, Cursor& in);
void opt_check_sum(LinkRun& run, Cursor& in);
void opt_no_library_search(LinkRun& run, Cursor& in);
void opt_no_default_libraries(LinkRun& run, Cursor& in);
void opt_mixed_models(LinkRun& run, Cursor& in);
void opt_nci0302lib(LinkRun& run, Cursor& in);
void opt_no_nci0302lib(LinkRun& run, Cursor& in);
void opt_map(LinkRun& run, Cursor& in);
void opt_no_map(LinkRun& run, Cursor& in);
void opt_rom_ram_info(LinkRun& run, Cursor& in);
void opt_long_names(LinkRun& run, Cursor& in);
void opt_warning_level(LinkRun& run, Cursor& in);
void opt_page_width(LinkRun& run, Cursor& in);
void opt_page_length(LinkRun& run, Cursor& in);

// Checks and the standby check.
void opt_check_locate(LinkRun& run, Cursor& in);
void opt_no_check_locate(LinkRun& run, Cursor& in);
void opt_check_section(LinkRun& run, Cursor& in);
void opt_no_check_section(LinkRun& run, Cursor& in);
void opt_check_rora(LinkRun& run, Cursor& in);
void opt_no_check_rora(LinkRun& run, Cursor& in);
void opt_check_dirsize(LinkRun& run, Cursor& in);
void opt_no_check_dirsize(LinkRun& run, Cursor& in);
void opt_check_size0_sec(LinkRun& run, Cursor& in);
void opt_no_check_size0_sec(LinkRun& run, Cursor& in);
void opt_check_scf(LinkRun& run, Cursor& in);
void opt_no_check_scf(LinkRun& run, Cursor& in);
void opt_chip_check_scf(LinkRun& run, Cursor& in);
void opt_wf(LinkRun& run, Cursor& in);
void opt_no_wf(LinkRun& run, Cursor& in);

// The console and the run.
void opt_banner(LinkRun& run, Cursor& in);
void opt_banner_and_reader(LinkRun& run, Cursor& in);
void opt_no_banner(LinkRun& run, Cursor& in);
void opt_help(LinkRun& run, Cursor& in);
void opt_cwno(LinkRun& run, Cursor& in);
void opt_no_cwno(LinkRun& run, Cursor& in);
void opt_cmsg(LinkRun& run, Cursor& in);
void opt_no_cmsg(LinkRun& run, Cursor& in);
void opt_dqerr(LinkRun& run, Cursor& in);
void opt_no_dqerr(LinkRun& run, Cursor& in);
void opt_time(LinkRun& run, Cursor& in);
void opt_fdi(LinkRun& run, Cursor& in);
void opt_option_file(LinkRun& run, Cursor& in);
void opt_no_default_file(LinkRun& run, Cursor& in);
void opt_test(LinkRun& run, Cursor& in);
void opt_test_time(LinkRun& run, Cursor& in);
void opt_test_sec(LinkRun& run, Cursor& in);

// Structured arguments.
void opt_define(LinkRun& run, Cursor& in);
void opt_register_banks(LinkRun& run, Cursor& in);
void opt_rom_areas(LinkRun& run, Cursor& in);
void opt_ram_areas(LinkRun& run, Cursor& in);
void opt_placements(LinkRun& run, Cursor& in);
void opt_groups(LinkRun& run, Cursor& in);
void opt_libraries(LinkRun& run, Cursor& in);
void opt_library_dirs(LinkRun& run, Cursor& in);
void opt_entry_libraries(LinkRun& run, Cursor& in);

// The lists.
void opt_cross_reference(LinkRun& run, Cursor& in);
void opt_cross_reference_file(LinkRun& run, Cursor& in);
void opt_no_cross_reference(LinkRun& run, Cursor& in);
void opt_local_symbols(LinkRun& run, Cursor& in);
void opt_local_symbols_file(LinkRun& run, Cursor& in);
void opt_no_local_symbols(LinkRun& run, Cursor& in);
void opt_local_symbols_extended(LinkRun& run, Cursor& in);
void opt_local_symbols_extended_file(LinkRun& run, Cursor& in);
void opt_section_map(LinkRun& run, Cursor& in);
void opt_section_map_file(LinkRun& run, Cursor& in);
void opt_no_section_map(LinkRun& run, Cursor& in);
void opt_absolute_list(LinkRun& run, Cursor& in);
void opt_absolute_list_files(LinkRun& run, Cursor& in);
void opt_no_absolute_list(LinkRun& run, Cursor& in);
void opt_second_list(LinkRun& run, Cursor& in);
void opt_second_list_files(LinkRun& run, Cursor& in);
void opt_no_second_list(LinkRun& run, Cursor& in);
void opt_listing_dir(LinkRun& run, Cursor& in);
void opt_list_output_dir(LinkRun& run, Cursor& in);
void opt_by_address(LinkRun& run, Cursor& in);
void opt_by_name(LinkRun& run, Cursor& in);

}  // namespace lnk
