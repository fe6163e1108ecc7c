#include "toolchain/link/driver/options.h"

#include <cstdio>

#include "common/frame/command_line.h"
#include "platform/paths.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/name_lists.h"
#include "toolchain/link/driver/runtime_log.h"

namespace lnk {

namespace {

constexpr const char* kDefaultFileName = "qlnk513.opt";
constexpr const char* kObjectSuffix = ".obj";

constexpr uint16_t id(Msg m) { return static_cast<uint16_t>(m); }
// The joined form, read where -f stands: $OPT513 else the tool root's
// lib/513/ for the default option file (a directory of that name read, to
// give 113; one that cannot be looked at is none); lines of 1022
// characters (a longer one goes on as further lines, as a reader of a
// fixed buffer takes it), "#" comments, a quote left open closed at the
// line's end; a quote anywhere in a word switches quoting, a comma ends an
// input name; an option file names no further one (137, said by -f).
constexpr frame::CommandLinePolicy kCommandLine = {
    .variable = "OPT513",
    .folder = "lib/513/",
    .unsearchable_is_missing = true,
    .line_max = 1022,
    .long_lines_split = true,
    .comment = '#',
    .close_open_quote = true,
    .words = kLinkerWords,
    .max_level = 1,
    .message = {0, id(Msg::kFileMissing), id(Msg::kFileMissing), id(Msg::kReadFailed), id(Msg::kReadFailed), 0,
                id(Msg::kReadFailed), id(Msg::kReadFailed), 0},
};
static_assert(frame::kJoinedFileOutcomes == 9);

void write_option_record(LinkContext& run, const std::string& text) {
  std::FILE* f = run.temps.option_record_stream;
  if (!f) return;
  if (run.option_source != OptionSource::kCommandLine) std::fputs("@ ", f);
  std::fputs(text.c_str(), f);
  std::fputc('\n', f);
}

void analyse_option(LinkContext& run, Cursor& in) {
  in.advance();  // the "-"
  const std::string name = read_word_here(in);
  in.skip_blanks();
  in.begin_option(name);
  if (const cap::Row* row = find_option(name)) {
    if (!row->silent) run.set(kModeOptionSeen);
    row->handler(cap::Item(*row, in), run);
  } else {
    message(run, Msg::kUnknownOption, in.option_text());
  }
  write_option_record(run, in.option_text());
}

void analyse_input_name(LinkContext& run, Cursor& in) {
  // The word up to a blank, a tab or a comma outside double quotes.
  std::string name = read_word_here(in, frame::WordEnd::kListItem);
  const std::string text = name;
  run.set(kModeOptionSeen);
  if (!name.empty()) add_input_file(run, std::move(name), text);
  // The name is taken all the same; the comma is passed over.
  if (in.peek() == kCommandLine.words.list_separator) {
    in.advance();
    message(run, Msg::kBadArgument, text + ",");
  }
}

}  // namespace

void analyse_text(LinkContext& run, std::string_view text) {
  Cursor in(text);
  while (true) {
    in.skip_blanks();
    if (in.at_end()) return;
    if (in.peek() == '-')
      analyse_option(run, in);
    else
      analyse_input_name(run, in);
  }
}


std::string join_arguments(LinkContext& run, const std::vector<std::string>& args) {
  bool takes_this = false;  // the argument belongs to the option before it
  std::string joined = frame::join_arguments(args, [&](const std::string& arg) {
    if (arg == frame::kNoDefaultFileOption && !takes_this) run.settings.no_default_file = true;
    const cap::Row* row = !arg.empty() && arg[0] == '-' ? find_option(std::string_view(arg).substr(1)) : nullptr;
    takes_this = row && row->kind != cap::Kind::Switch;
    return row ? row->quoting : cap::Quoting::kWhole;
  });
  // Each argument ends at a blank, the last one too.
  if (!args.empty()) joined += ' ';
  return joined;
}

std::optional<std::string> default_option_file(const LinkContext& run) {
  const std::string& under = run.test_dir.empty() ? run.tool_root : run.test_dir;
  return frame::joined_default_file(kCommandLine, kDefaultFileName,
                                    under.empty() ? std::string() : plat::join(under, kCommandLine.folder));
}

void analyse_option_file(LinkContext& run, const std::string& path, OptionSource source) {
  std::string joined;
  const frame::JoinedFile read = frame::read_joined_option_file(path, kCommandLine, joined);
  if (const uint16_t said = kCommandLine.message[static_cast<size_t>(read)]) message(run, static_cast<Msg>(said), path);
  if (!frame::joined_text_taken(read)) return;
  joined += ' ';
  const OptionSource outer = run.option_source;
  run.option_source = source;
  analyse_text(run, joined);
  run.option_source = outer;
}

void add_input_file(LinkContext& run, std::string name, const std::string& option_text) {
  if (!plat::path_fits(name)) {
    message(run, Msg::kBadArgument, option_text);
    return;
  }
  add_default_suffix(name, kObjectSuffix);
  auto append = [&](std::string_view n) {
    if (run.input_names.count(n)) {
      message(run, Msg::kNameTwice, n);
      return;
    }
    InputFile file;
    file.name = run.pool.copy(n);
    run.inputs.push_back(file);
    run.input_names.insert(file.name);
  };
  if (!has_wildcard(name)) {
    append(name);
    return;
  }
  for (const std::string& match : search_wildcard(run, name)) append(match);
}

void analyse_options(LinkContext& run) {
  log_phase(run, "Opt start");
  Settings& s = run.settings;
  run.set_output_kind(OutputKind::kAbsolute);
  s.cmsg = s.cwno = false;
  s.chip.reset();
  s.mixed_models = false;
  s.test_mode = s.runtime_log = false;
  s.cross_reference = s.local_symbols = s.section_map = ListRequest{};
  s.local_symbols_extended = false;
  s.absolute_list = AbsoluteListSettings{};
  s.page_width = 132;
  s.page_length = 60;
  s.check_size0_sec = false;
  run.lists.banks = {};
  run.lists.banks_given = false;

  const std::string joined = join_arguments(run, run.args);
  run.default_option_file = s.no_default_file ? std::nullopt : default_option_file(run);
  if (run.default_option_file) {
    analyse_option_file(run, *run.default_option_file, OptionSource::kDefaultFile);
    if (s.test_mode)
      std::printf("Test mode information : Successful default option file analyze.(%s)\n",
                  run.default_option_file->c_str());
  }
  analyse_text(run, joined);
}

}  // namespace lnk
