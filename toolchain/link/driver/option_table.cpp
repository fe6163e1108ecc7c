#include <iterator>

#include "toolchain/link/driver/option_handlers.h"
#include "toolchain/link/driver/options.h"

namespace lnk {

namespace {

constexpr cap::Quoting kWhole = cap::Quoting::kWhole;
constexpr cap::Quoting kList = cap::Quoting::kListItems;
constexpr cap::Quoting kValues = cap::Quoting::kValues;
enum Takes : bool { kNone, kArg };
enum Seen : bool { kCounts, kSilent };

constexpr cap::Row row(const char* name, cap::Handler handler, cap::Quoting quoting, Takes takes, Seen seen) {
  cap::Row r = cap::walked_row(name, takes == kArg ? cap::Kind::String : cap::Kind::Switch, handler);
  r.quoting = quoting;
  r.silent = seen == kSilent;
  return r;
}

// Sorted by the bytes of the names: the analysis finds a name by halving.
constexpr cap::Row kOptions[] = {
    row(".sec", row_handler<opt_test_sec>, kWhole, kNone, kCounts),
    row(".test", row_handler<opt_test>, kWhole, kNone, kCounts),
    row(".time", row_handler<opt_test_time>, kWhole, kNone, kCounts),
    row("@V", row_handler<opt_banner_and_reader>, kWhole, kNone, kSilent),
    row("@Xmc", row_handler<opt_mixed_models>, kWhole, kNone, kCounts),
    row("@sl", row_handler<opt_local_symbols_extended>, kWhole, kNone, kCounts),
    row("@slf", row_handler<opt_local_symbols_extended_file>, kWhole, kArg, kCounts),
    row("AL", row_handler<opt_allocation_level>, kWhole, kArg, kCounts),
    row("L", row_handler<opt_library_dirs>, kList, kArg, kCounts),
    row("NCI0302LIB", row_handler<opt_nci0302lib>, kWhole, kNone, kCounts),
    row("V", row_handler<opt_banner>, kWhole, kNone, kSilent),
    row("Wf", row_handler<opt_wf>, kWhole, kNone, kCounts),
    row("XNCI0302LIB", row_handler<opt_no_nci0302lib>, kWhole, kNone, kCounts),
    row("XV", row_handler<opt_no_banner>, kWhole, kNone, kSilent),
    row("XWf", row_handler<opt_no_wf>, kWhole, kNone, kCounts),
    row("XXcheck_SCF", row_handler<opt_chip_check_scf>, kWhole, kNone, kCounts),
    row("Xalr", row_handler<opt_no_absolute_list>, kWhole, kNone, kCounts),
    row("Xals", row_handler<opt_no_second_list>, kWhole, kNone, kCounts),
    row("Xcheck_SCF", row_handler<opt_no_check_scf>, kWhole, kNone, kCounts),
    row("Xcheck_dirsize", row_handler<opt_no_check_dirsize>, kWhole, kNone, kCounts),
    row("Xcheck_locate", row_handler<opt_no_check_locate>, kWhole, kNone, kCounts),
    row("Xcheck_rora", row_handler<opt_no_check_rora>, kWhole, kNone, kCounts),
    row("Xcheck_section", row_handler<opt_no_check_section>, kWhole, kNone, kCounts),
    row("Xcheck_size0_sec", row_handler<opt_no_check_size0_sec>, kWhole, kNone, kCounts),
    row("Xcmsg", row_handler<opt_no_cmsg>, kWhole, kNone, kCounts),
    row("Xcwno", row_handler<opt_no_cwno>, kWhole, kNone, kCounts),
    row("Xdof", row_handler<opt_no_default_file>, kWhole, kNone, kCounts),
    row("Xdqerr", row_handler<opt_no_dqerr>, kWhole, kNone, kCounts),
    row("Xg", row_handler<opt_no_debug>, kWhole, kNone, kCounts),
    row("Xm", row_handler<opt_no_map>, kWhole, kNone, kCounts),
    row("Xml", row_handler<opt_no_section_map>, kList, kNone, kCounts),
    row("Xrp", row_handler<opt_no_register_parameters>, kWhole, kNone, kCounts),
    row("Xset_rora", row_handler<opt_no_set_rora>, kWhole, kNone, kCounts),
    row("Xsl", row_handler<opt_no_local_symbols>, kList, kNone, kCounts),
    row("Xxl", row_handler<opt_no_cross_reference>, kList, kNone, kCounts),
    row("a", row_handler<opt_absolute>, kWhole, kNone, kCounts),
    row("alin", row_handler<opt_listing_dir>, kList, kArg, kCounts),
    row("alout", row_handler<opt_list_output_dir>, kList, kArg, kCounts),
    row("alr", row_handler<opt_absolute_list>, kWhole, kNone, kCounts),
    row("alrf", row_handler<opt_absolute_list_files>, kList, kArg, kCounts),
    row("als", row_handler<opt_second_list>, kWhole, kNone, kCounts),
    row("alsf", row_handler<opt_second_list_files>, kList, kArg, kCounts),
    row("an", row_handler<opt_by_address>, kWhole, kNone, kCounts),
    row("check_SCF", row_handler<opt_check_scf>, kWhole, kNone, kCounts),
    row("check_dirsize", row_handler<opt_check_dirsize>, kWhole, kNone, kCounts),
    row("check_locate", row_handler<opt_check_locate>, kWhole, kNone, kCounts),
    row("check_rora", row_handler<opt_check_rora>, kWhole, kNone, kCounts),
    row("check_section", row_handler<opt_check_section>, kWhole, kNone, kCounts),
    row("check_size0_sec", row_handler<opt_check_size0_sec>, kWhole, kNone, kCounts),
    row("cif", row_handler<opt_cpu_file>, kList, kArg, kCounts),
    row("cmsg", row_handler<opt_cmsg>, kWhole, kNone, kCounts),
    row("cpu", row_handler<opt_cpu>, kWhole, kArg, kCounts),
    row("cs", row_handler<opt_check_sum>, kWhole, kArg, kCounts),
    row("cwno", row_handler<opt_cwno>, kWhole, kNone, kCounts),
    row("df", row_handler<opt_define>, kWhole, kArg, kCounts),
    row("dqerr", row_handler<opt_dqerr>, kWhole, kNone, kCounts),
    row("dt", row_handler<opt_long_names>, kWhole, kNone, kCounts),
    row("e", row_handler<opt_entry>, kWhole, kArg, kCounts),
    row("el", row_handler<opt_entry_libraries>, kValues, kArg, kCounts),
    row("f", row_handler<opt_option_file>, kList, kArg, kCounts),
    row("fdi", row_handler<opt_fdi>, kWhole, kNone, kCounts),
    row("fill", row_handler<opt_fill>, kWhole, kArg, kCounts),
    row("g", row_handler<opt_debug>, kWhole, kNone, kCounts),
    row("gr", row_handler<opt_groups>, kWhole, kArg, kCounts),
    row("help", row_handler<opt_help>, kWhole, kNone, kCounts),
    row("il", row_handler<opt_incremental>, kWhole, kNone, kCounts),
    row("l", row_handler<opt_libraries>, kList, kArg, kCounts),
    row("m", row_handler<opt_map>, kList, kArg, kCounts),
    row("ml", row_handler<opt_section_map>, kWhole, kNone, kCounts),
    row("mlf", row_handler<opt_section_map_file>, kList, kArg, kCounts),
    row("mmi", row_handler<opt_rom_ram_info>, kWhole, kNone, kCounts),
    row("na", row_handler<opt_by_name>, kWhole, kNone, kCounts),
    row("nd", row_handler<opt_no_default_libraries>, kWhole, kNone, kCounts),
    row("nl", row_handler<opt_no_library_search>, kWhole, kNone, kCounts),
    row("o", row_handler<opt_output>, kList, kArg, kCounts),
    row("pl", row_handler<opt_page_length>, kWhole, kArg, kCounts),
    row("pw", row_handler<opt_page_width>, kWhole, kArg, kCounts),
    row("r", row_handler<opt_relocatable>, kWhole, kNone, kCounts),
    row("ra", row_handler<opt_ram_areas>, kWhole, kArg, kCounts),
    row("rg", row_handler<opt_register_banks>, kWhole, kArg, kCounts),
    row("ro", row_handler<opt_rom_areas>, kWhole, kArg, kCounts),
    row("rp", row_handler<opt_register_parameters>, kWhole, kNone, kCounts),
    row("sc", row_handler<opt_placements>, kWhole, kArg, kCounts),
    row("set_rora", row_handler<opt_set_rora>, kWhole, kNone, kCounts),
    row("sl", row_handler<opt_local_symbols>, kWhole, kNone, kCounts),
    row("slf", row_handler<opt_local_symbols_file>, kList, kArg, kCounts),
    row("time", row_handler<opt_time>, kWhole, kNone, kCounts),
    row("w", row_handler<opt_warning_level>, kWhole, kArg, kCounts),
    row("xl", row_handler<opt_cross_reference>, kWhole, kNone, kCounts),
    row("xlf", row_handler<opt_cross_reference_file>, kList, kArg, kCounts),
};

static_assert(std::size(kOptions) == 90);
static_assert(cap::sorted_by_name(kOptions), "the option table must be sorted by the bytes of the names, each name once");

}  // namespace

std::span<const cap::Row> option_table() { return kOptions; }

const cap::Row* find_option(std::string_view name) { return cap::find_row(kOptions, name); }

}  // namespace lnk
