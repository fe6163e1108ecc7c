// The handlers of the options that take no structured argument.
#include "toolchain/link/driver/option_handlers.h"

#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/options.h"

namespace lnk {

namespace {

// A number option with its range: out of range gives 9026 and the old
// value stays.
template <typename Accept>
void number_option(LinkContext& run, Cursor& in, int& setting, Accept accept) {
  uint32_t v = 0;
  // When no number can be read the setting also keeps its value.
  if (!read_number_word(run, in, v)) return;
  if (!accept(v)) {
    message(run, Msg::kOutOfRange, in.option_text());
    return;
  }
  // The range was tested on the unsigned value, and the ranges used here end at 1023 at most, so
  // the cast loses nothing.
  setting = static_cast<int>(v);
}

void file_option(LinkContext& run, Cursor& in, std::optional<std::string>& setting) {
  std::string name;
  if (read_file_argument(run, in, name)) setting = std::move(name);
}

// The argument of -fill and -cs: blanks next to a comma belong to it; the
// first other blank ends it.
std::string_view comma_joined_argument(Cursor& in) {
  // The result is a view of the cursor's own text, with the blanks around commas still in it;
  // request_option copies it before keeping it. In `A, B -x` the blank after the comma is passed
  // over, the one before "-" has no comma on either side, and the result is `A, B`.
  const size_t start = in.pos();
  // Blanks between double quotes never end the argument; a quote left open takes everything up to
  // the end of the text.
  bool quote = false;
  while (!in.at_end()) {
    const char c = in.peek();
    if (c == '"') quote = !quote;
    if (!quote && is_blank(c)) {
      size_t ahead = 0;
      while (is_blank(in.peek_at(ahead))) ++ahead;
      // The first character of the argument has nothing before it that counts, so a blank there
      // ends the argument at once unless a comma follows the blanks.
      const char before = in.pos() > start ? in.text()[in.pos() - 1] : '\0';
      if (before != ',' && in.peek_at(ahead) != ',') break;
      // The whole run of blanks is passed in one go, which leaves the cursor on the comma or on
      // the first character after it.
      in.advance(ahead);
      continue;
    }
    in.advance();
  }
  return in.text().substr(start, in.pos() - start);
}

// The text is kept (it says the option was given); the entry read from
// it only when the text reads without a fault.
template <typename Request, typename Read>
void request_option(LinkContext& run, Cursor& in, std::vector<std::string_view>& texts, std::vector<Request>& requests,
                    Read read) {
  const std::string_view text = comma_joined_argument(in);
  if (text.empty()) {
    message(run, Msg::kBadArgument, in.option_text());
    return;
  }
  texts.push_back(run.pool.copy(text));
  // The reading gets the pool's copies, not the cursor's text, so what it keeps of them does not
  // hang on the option line. A text with a fault stays in texts without an entry in requests, so
  // the two vectors must not be matched by index.
  RequestReading<Request> r = read(texts.back(), run.pool.copy(in.option_text()));
  if (r.fault)
    message(run, r.fault->number, r.fault->text);
  else
    requests.push_back(std::move(*r.request));
}

}  // namespace

// The three output kinds share one value, so the last of these options decides.
void opt_absolute(LinkContext& run, Cursor&) { run.set_output_kind(OutputKind::kAbsolute); }
void opt_relocatable(LinkContext& run, Cursor&) { run.set_output_kind(OutputKind::kRelocatable); }
void opt_incremental(LinkContext& run, Cursor&) { run.set_output_kind(OutputKind::kIncremental); }
void opt_output(LinkContext& run, Cursor& in) { file_option(run, in, run.settings.output); }
void opt_debug(LinkContext& run, Cursor&) { run.set(kModeDebugInfo); }
void opt_no_debug(LinkContext& run, Cursor&) { run.set(kModeDebugInfo, false); }

void opt_entry(LinkContext& run, Cursor& in) {
  in.skip_blanks();
  const std::string_view name = read_name(in);
  auto rest_of_word = [&] {
    while (!in.at_end() && !is_blank(in.peek())) in.advance();
  };
  // A name may not start with a digit. When the name is missing and the next option follows at
  // once, its "-" is left where it is, so that this option is still read; other text is skipped up
  // to the next blank.
  if (name.empty() || plat::ascii_is_digit(static_cast<unsigned char>(name[0]))) {
    if (in.peek() != '-') rest_of_word();
    message(run, Msg::kBadArgument, in.option_text());
    return;
  }
  // The name ended at a character that cannot belong to it. The message quotes from that character
  // to the end of the word, and the entry set before stays.
  if (!in.at_end() && !is_blank(in.peek())) {
    const size_t bad = in.pos();
    rest_of_word();
    message(run, Msg::kUnexpectedCharacter, in.text().substr(bad, in.pos() - bad));
    return;
  }
  run.settings.entry = std::string(name);
}

void opt_allocation_level(LinkContext& run, Cursor& in) {
  // The level is reached only through its getter and setter, so number_option works on a local
  // copy. If the number is refused, the copy still holds the current level and the same value is
  // written back.
  int level = run.allocation_level();
  number_option(run, in, level, [](uint32_t v) { return v <= 2; });
  run.set_allocation_level(level);
}

void opt_cpu(LinkContext& run, Cursor& in) { file_option(run, in, run.settings.chip); }
void opt_cpu_file(LinkContext& run, Cursor& in) { file_option(run, in, run.settings.cpu_file); }
void opt_register_parameters(LinkContext& run, Cursor&) { run.settings.register_parameters = true; }
void opt_no_register_parameters(LinkContext& run, Cursor&) { run.settings.register_parameters = false; }
void opt_set_rora(LinkContext& run, Cursor&) { run.settings.set_rora = true; }
void opt_no_set_rora(LinkContext& run, Cursor&) { run.settings.set_rora = false; }
void opt_fill(LinkContext& run, Cursor& in) {
  request_option(run, in, run.lists.fills, run.lists.fill_requests, read_fill_request);
}
void opt_check_sum(LinkContext& run, Cursor& in) {
  request_option(run, in, run.lists.check_sums, run.lists.check_sum_requests, read_check_sum_request);
}

void opt_no_library_search(LinkContext& run, Cursor&) {
  run.set(kModeNoLibrarySearch);
  // The libraries named so far are dropped too, not just the search switched off.
  run.lists.libraries.clear();
}
void opt_no_default_libraries(LinkContext& run, Cursor&) { run.set(kModeNoDefaultLibraries); }
void opt_mixed_models(LinkContext& run, Cursor&) { run.settings.mixed_models = true; }
void opt_nci0302lib(LinkContext& run, Cursor&) { run.settings.nci0302lib = true; }
void opt_no_nci0302lib(LinkContext& run, Cursor&) { run.settings.nci0302lib = false; }

void opt_map(LinkContext& run, Cursor& in) {
  file_option(run, in, run.settings.map_name);
  // Asking for a map undoes an earlier opt_no_map, even when no file name could be read; the
  // driver's map_wanted looks at this mode before the map step.
  run.set(kModeNoMapList, false);
}
// The map name is left as it was; only the step that writes the map is held back.
void opt_no_map(LinkContext& run, Cursor&) { run.set(kModeNoMapList); }
void opt_rom_ram_info(LinkContext& run, Cursor&) { run.settings.rom_ram_info = true; }
void opt_long_names(LinkContext& run, Cursor&) { run.set(kModeLongNames); }

void opt_warning_level(LinkContext& run, Cursor& in) {
  number_option(run, in, run.settings.warning_level, [](uint32_t v) { return v <= 2; });
}
void opt_page_width(LinkContext& run, Cursor& in) {
  // Both ends are allowed: 70 and 1023 pass, 69 and 1024 are refused.
  number_option(run, in, run.settings.page_width, [](uint32_t v) { return v >= 70 && v <= 1023; });
}
void opt_page_length(LinkContext& run, Cursor& in) {
  // 0 is accepted besides 20 to 255, while 1 to 19 are refused.
  number_option(run, in, run.settings.page_length, [](uint32_t v) { return v == 0 || (v >= 20 && v <= 255); });
}

void opt_check_locate(LinkContext& run, Cursor&) { run.settings.check_locate = true; }
void opt_no_check_locate(LinkContext& run, Cursor&) { run.settings.check_locate = false; }
void opt_check_section(LinkContext& run, Cursor&) { run.settings.check_section = true; }
void opt_no_check_section(LinkContext& run, Cursor&) { run.settings.check_section = false; }
void opt_check_rora(LinkContext& run, Cursor&) { run.settings.check_rora = true; }
void opt_no_check_rora(LinkContext& run, Cursor&) { run.settings.check_rora = false; }
void opt_check_dirsize(LinkContext& run, Cursor&) { run.settings.check_dirsize = true; }
void opt_no_check_dirsize(LinkContext& run, Cursor&) { run.settings.check_dirsize = false; }
void opt_check_size0_sec(LinkContext& run, Cursor&) { run.settings.check_size0_sec = true; }
void opt_no_check_size0_sec(LinkContext& run, Cursor&) { run.settings.check_size0_sec = false; }
// One setting with three values, so each of these three options replaces what the others chose.
void opt_check_scf(LinkContext& run, Cursor&) { run.settings.standby = StandbyCheck::kAlways; }
void opt_no_check_scf(LinkContext& run, Cursor&) { run.settings.standby = StandbyCheck::kNever; }
void opt_chip_check_scf(LinkContext& run, Cursor&) { run.settings.standby = StandbyCheck::kAsChipSays; }
void opt_wf(LinkContext& run, Cursor&) { run.settings.standby_wf = true; }
void opt_no_wf(LinkContext& run, Cursor&) { run.settings.standby_wf = false; }

// -V in the default option file shows its banner only after the analysis.
void opt_banner(LinkContext& run, Cursor&) {
  // banner_and_queue turns this flag into kModeBanner only after its test for a run with the
  // banner option as its single argument. Setting the mode here instead would make a default file
  // with this option end a run with one argument, such as one input, after the banner.
  if (run.option_source == OptionSource::kDefaultFile)
    run.settings.banner_in_default_file = true;
  else
    run.set(kModeBanner);
}
void opt_banner_and_reader(LinkContext& run, Cursor& in) {
  opt_banner(run, in);
  run.settings.reader_version = true;
}
void opt_no_banner(LinkContext& run, Cursor&) {
  // All three are cleared, so that a banner asked for in the default option file is undone as
  // well.
  run.set(kModeBanner, false);
  run.settings.banner_in_default_file = false;
  run.settings.reader_version = false;
}
// Takes the same path as an empty command line: the banner and the usage text are printed and no
// link is run.
void opt_help(LinkContext& run, Cursor&) { run.no_arguments = true; }
// Used only at the end, when finish works out the exit code from the error level.
void opt_cwno(LinkContext& run, Cursor&) { run.settings.cwno = true; }
void opt_no_cwno(LinkContext& run, Cursor&) { run.settings.cwno = false; }
void opt_cmsg(LinkContext& run, Cursor&) { run.settings.cmsg = true; }
void opt_no_cmsg(LinkContext& run, Cursor&) { run.settings.cmsg = false; }
void opt_dqerr(LinkContext& run, Cursor&) { run.settings.dqerr = true; }
void opt_no_dqerr(LinkContext& run, Cursor&) { run.settings.dqerr = false; }
void opt_time(LinkContext& run, Cursor&) { run.set(kModeRunningTime); }
// finish then prints the internal dump in place of removing the work files; an abort removes them
// all the same.
void opt_fdi(LinkContext& run, Cursor&) { run.set(kModeKeepTemporaries); }

void opt_option_file(LinkContext& run, Cursor& in) {
  std::string name;
  // The name is read before the nesting test, so that a refused option has still used up its
  // argument and the name is not taken for an input.
  if (!read_file_argument(run, in, name)) return;
  // Only the command line may name an option file, which keeps option files from including each
  // other without end.
  if (run.option_source != OptionSource::kCommandLine) {
    message(run, Msg::kNestedOptionFile, in.option_text());
    return;
  }
  analyse_option_file(run, name, OptionSource::kOptionFile);
}

// The joined command line has already taken it into account; in an
// option file it comes too late.
void opt_no_default_file(LinkContext&, Cursor&) {}
// Changes the banner to its short test title. run_linker has already set this and the log switch
// when both options open the command line; given elsewhere, they act only from the moment they are
// analysed.
void opt_test(LinkContext& run, Cursor&) { run.settings.test_mode = true; }
void opt_test_time(LinkContext& run, Cursor&) { run.settings.runtime_log = true; }
void opt_test_sec(LinkContext& run, Cursor&) { run.settings.absolute_list.extended_sections = true; }

}  // namespace lnk
