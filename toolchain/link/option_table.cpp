#include <algorithm>

#include "toolchain/link/option_handlers.h"
#include "toolchain/link/options.h"

namespace lnk {

namespace {

constexpr Quoting kWhole = Quoting::kWhole;
constexpr Quoting kList = Quoting::kListItems;
constexpr Quoting kValues = Quoting::kValues;
constexpr Takes kNone = Takes::kNothing;
constexpr Takes kArg = Takes::kArgument;
constexpr Seen kCounts = Seen::kCounts;
constexpr Seen kSilent = Seen::kSilent;

// Sorted by the bytes of the names: the analysis finds a name by halving.
constexpr OptionRow kOptions[] = {
    {".sec", opt_test_sec, kWhole, kNone, kCounts},
    {".test", opt_test, kWhole, kNone, kCounts},
    {".time", opt_test_time, kWhole, kNone, kCounts},
    {"@V", opt_banner_and_reader, kWhole, kNone, kSilent},
    {"@Xmc", opt_mixed_models, kWhole, kNone, kCounts},
    {"@sl", opt_local_symbols_extended, kWhole, kNone, kCounts},
    {"@slf", opt_local_symbols_extended_file, kWhole, kArg, kCounts},
    {"AL", opt_allocation_level, kWhole, kArg, kCounts},
    {"L", opt_library_dirs, kList, kArg, kCounts},
    {"NCI0302LIB", opt_nci0302lib, kWhole, kNone, kCounts},
    {"V", opt_banner, kWhole, kNone, kSilent},
    {"Wf", opt_wf, kWhole, kNone, kCounts},
    {"XNCI0302LIB", opt_no_nci0302lib, kWhole, kNone, kCounts},
    {"XV", opt_no_banner, kWhole, kNone, kSilent},
    {"XWf", opt_no_wf, kWhole, kNone, kCounts},
    {"XXcheck_SCF", opt_chip_check_scf, kWhole, kNone, kCounts},
    {"Xalr", opt_no_absolute_list, kWhole, kNone, kCounts},
    {"Xals", opt_no_second_list, kWhole, kNone, kCounts},
    {"Xcheck_SCF", opt_no_check_scf, kWhole, kNone, kCounts},
    {"Xcheck_dirsize", opt_no_check_dirsize, kWhole, kNone, kCounts},
    {"Xcheck_locate", opt_no_check_locate, kWhole, kNone, kCounts},
    {"Xcheck_rora", opt_no_check_rora, kWhole, kNone, kCounts},
    {"Xcheck_section", opt_no_check_section, kWhole, kNone, kCounts},
    {"Xcheck_size0_sec", opt_no_check_size0_sec, kWhole, kNone, kCounts},
    {"Xcmsg", opt_no_cmsg, kWhole, kNone, kCounts},
    {"Xcwno", opt_no_cwno, kWhole, kNone, kCounts},
    {"Xdof", opt_no_default_file, kWhole, kNone, kCounts},
    {"Xdqerr", opt_no_dqerr, kWhole, kNone, kCounts},
    {"Xg", opt_no_debug, kWhole, kNone, kCounts},
    {"Xm", opt_no_map, kWhole, kNone, kCounts},
    {"Xml", opt_no_section_map, kList, kNone, kCounts},
    {"Xrp", opt_no_register_parameters, kWhole, kNone, kCounts},
    {"Xset_rora", opt_no_set_rora, kWhole, kNone, kCounts},
    {"Xsl", opt_no_local_symbols, kList, kNone, kCounts},
    {"Xxl", opt_no_cross_reference, kList, kNone, kCounts},
    {"a", opt_absolute, kWhole, kNone, kCounts},
    {"alin", opt_listing_dir, kList, kArg, kCounts},
    {"alout", opt_list_output_dir, kList, kArg, kCounts},
    {"alr", opt_absolute_list, kWhole, kNone, kCounts},
    {"alrf", opt_absolute_list_files, kList, kArg, kCounts},
    {"als", opt_second_list, kWhole, kNone, kCounts},
    {"alsf", opt_second_list_files, kList, kArg, kCounts},
    {"an", opt_by_address, kWhole, kNone, kCounts},
    {"check_SCF", opt_check_scf, kWhole, kNone, kCounts},
    {"check_dirsize", opt_check_dirsize, kWhole, kNone, kCounts},
    {"check_locate", opt_check_locate, kWhole, kNone, kCounts},
    {"check_rora", opt_check_rora, kWhole, kNone, kCounts},
    {"check_section", opt_check_section, kWhole, kNone, kCounts},
    {"check_size0_sec", opt_check_size0_sec, kWhole, kNone, kCounts},
    {"cif", opt_cpu_file, kList, kArg, kCounts},
    {"cmsg", opt_cmsg, kWhole, kNone, kCounts},
    {"cpu", opt_cpu, kWhole, kArg, kCounts},
    {"cs", opt_check_sum, kWhole, kArg, kCounts},
    {"cwno", opt_cwno, kWhole, kNone, kCounts},
    {"df", opt_define, kWhole, kArg, kCounts},
    {"dqerr", opt_dqerr, kWhole, kNone, kCounts},
    {"dt", opt_long_names, kWhole, kNone, kCounts},
    {"e", opt_entry, kWhole, kArg, kCounts},
    {"el", opt_entry_libraries, kValues, kArg, kCounts},
    {"f", opt_option_file, kList, kArg, kCounts},
    {"fdi", opt_fdi, kWhole, kNone, kCounts},
    {"fill", opt_fill, kWhole, kArg, kCounts},
    {"g", opt_debug, kWhole, kNone, kCounts},
    {"gr", opt_groups, kWhole, kArg, kCounts},
    {"help", opt_help, kWhole, kNone, kCounts},
    {"il", opt_incremental, kWhole, kNone, kCounts},
    {"l", opt_libraries, kList, kArg, kCounts},
    {"m", opt_map, kList, kArg, kCounts},
    {"ml", opt_section_map, kWhole, kNone, kCounts},
    {"mlf", opt_section_map_file, kList, kArg, kCounts},
    {"mmi", opt_rom_ram_info, kWhole, kNone, kCounts},
    {"na", opt_by_name, kWhole, kNone, kCounts},
    {"nd", opt_no_default_libraries, kWhole, kNone, kCounts},
    {"nl", opt_no_library_search, kWhole, kNone, kCounts},
    {"o", opt_output, kList, kArg, kCounts},
    {"pl", opt_page_length, kWhole, kArg, kCounts},
    {"pw", opt_page_width, kWhole, kArg, kCounts},
    {"r", opt_relocatable, kWhole, kNone, kCounts},
    {"ra", opt_ram_areas, kWhole, kArg, kCounts},
    {"rg", opt_register_banks, kWhole, kArg, kCounts},
    {"ro", opt_rom_areas, kWhole, kArg, kCounts},
    {"rp", opt_register_parameters, kWhole, kNone, kCounts},
    {"sc", opt_placements, kWhole, kArg, kCounts},
    {"set_rora", opt_set_rora, kWhole, kNone, kCounts},
    {"sl", opt_local_symbols, kWhole, kNone, kCounts},
    {"slf", opt_local_symbols_file, kList, kArg, kCounts},
    {"time", opt_time, kWhole, kNone, kCounts},
    {"w", opt_warning_level, kWhole, kArg, kCounts},
    {"xl", opt_cross_reference, kWhole, kNone, kCounts},
    {"xlf", opt_cross_reference_file, kList, kArg, kCounts},
};

constexpr int compare(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

constexpr bool strictly_sorted() {
  for (size_t i = 1; i < std::size(kOptions); ++i)
    if (compare(kOptions[i - 1].name, kOptions[i].name) >= 0) return false;
  return true;
}

static_assert(std::size(kOptions) == 90);
static_assert(strictly_sorted(), "the option table must be sorted by the bytes of the names, each name once");

}  // namespace

std::span<const OptionRow> option_table() { return kOptions; }

const OptionRow* find_option(std::string_view name) {
  const OptionRow* end = std::end(kOptions);
  const OptionRow* at = std::lower_bound(std::begin(kOptions), end, name, [](const OptionRow& row, std::string_view n) {
    return std::string_view(row.name) < n;
  });
  return at != end && at->name == name ? at : nullptr;
}

}  // namespace lnk
