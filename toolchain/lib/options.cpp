#include "toolchain/lib/options.h"

#include <glob.h>
#include <sys/stat.h>

#include "common/frame/command_line.h"
#include "common/frame/options.h"
#include "platform/ascii.h"
#include "platform/paths.h"

namespace qlib {

namespace {

constexpr const char* kObjectExtension = ".obj";
constexpr const char* kListExtension = ".mp2";
constexpr const char* kLibraryExtension = ".lib";
constexpr size_t kChipMin = 7, kChipMax = 39;
constexpr unsigned kWidthMin = 70, kWidthMax = 1023, kLengthMin = 20, kLengthMax = 255;

LibRun& lib(frame::Run& f) { return frame::tool_state<LibRun>(f); }

void deferred(LibRun& run, Msg id, std::optional<std::string> text = std::nullopt,
              std::optional<std::string> text2 = std::nullopt) {
  say(run, id, std::move(text), std::move(text2), true);
}

// An option's word without its argument: "-x option".
std::string option_text(const char* name) { return std::string("-") + name + " option"; }

// The next word as the option's argument, a comma list joined across
// blanks around its commas; nullopt (and message 100) when there is none.
std::optional<std::string> take_argument(frame::Run& f, frame::Tokens& rest, const char* name, bool list) {
  const std::string* first = rest.take_value();
  if (!first) {
    deferred(lib(f), Msg::kBadOptionArgument, option_text(name));
    return std::nullopt;
  }
  std::string value = *first;
  while (list) {
    const std::string* next = rest.peek();
    if (!value.empty() && value.back() == ',' && next) {
      value += *next;
      rest.skip();
    } else if (next && !next->empty() && (*next)[0] == ',') {
      value += *next;
      rest.skip();
    } else {
      break;
    }
  }
  return value;
}

std::string trimmed(std::string s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A comma list's items, blanks around the commas dropped.
std::vector<std::string> split_commas(const std::string& text) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (;;) {
    const size_t comma = text.find(',', at);
    parts.push_back(trimmed(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return parts;
}

bool has_wildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// The object files of one -a or -r argument: ".obj" added to a name
// without extension, wildcards expanded to the files they match.
void add_files(frame::Run& f, RequestKind kind, const char* name, const std::string& list) {
  LibRun& run = lib(f);
  for (const std::string& item : split_commas(list)) {
    if (item.empty()) {
      deferred(run, Msg::kBadOptionArgument, option_text(name));
      continue;
    }
    const std::string file = plat::has_extension(item) ? item : item + kObjectExtension;
    if (!has_wildcard(file)) {
      run.requests.push_back({kind, file});
      continue;
    }
    glob_t g{};
    if (glob(file.c_str(), 0, nullptr, &g) != 0 || g.gl_pathc == 0) {
      deferred(run, Msg::kNoMatch, file);
    } else {
      for (size_t i = 0; i < g.gl_pathc; ++i) run.requests.push_back({kind, g.gl_pathv[i]});
    }
    globfree(&g);
  }
}

void take_add(frame::Run& f, frame::Tokens& rest) {
  if (auto v = take_argument(f, rest, "a", true)) add_files(f, RequestKind::kAdd, "a", *v);
}
void take_replace(frame::Run& f, frame::Tokens& rest) {
  if (auto v = take_argument(f, rest, "r", true)) add_files(f, RequestKind::kReplace, "r", *v);
}
void take_delete(frame::Run& f, frame::Tokens& rest) {
  auto v = take_argument(f, rest, "d", true);
  if (!v) return;
  for (const std::string& module : split_commas(*v)) {
    if (module.empty())
      deferred(lib(f), Msg::kBadOptionArgument, option_text("d"));
    else
      lib(f).requests.push_back({RequestKind::kDelete, module});
  }
}
void take_extract(frame::Run& f, frame::Tokens& rest) {
  auto v = take_argument(f, rest, "x", true);
  if (!v) return;
  const std::vector<std::string> parts = split_commas(*v);
  if (parts.size() > 2 || parts[0].empty() || (parts.size() == 2 && parts[1].empty())) {
    deferred(lib(f), Msg::kBadOptionArgument, option_text("x"));
    return;
  }
  lib(f).requests.push_back({RequestKind::kExtract, parts.size() == 2 ? parts[0] + ',' + parts[1] : parts[0]});
}
void take_list(frame::Run& f, frame::Tokens& rest) {
  // "-" names the standard output, not an option.
  if (const std::string* next = rest.peek(); next && *next == "-") {
    rest.skip();
    lib(f).list = std::string(1, '-');
    return;
  }
  auto v = take_argument(f, rest, "m", false);
  if (!v) return;
  if (!plat::has_extension(*v)) v->append(kListExtension);
  lib(f).list = std::move(*v);
}
void take_no_list(frame::Run& f, frame::Tokens&) { lib(f).list.reset(); }

// -pw and -pl: a decimal number in its range, else message 127.
void take_page(frame::Run& f, frame::Tokens& rest, const char* name, unsigned& value, bool& given, bool width) {
  auto v = take_argument(f, rest, name, false);
  if (!v) return;
  unsigned n = 0;
  bool digits = !v->empty() && v->size() <= 5;
  for (char c : *v) {
    if (c < '0' || c > '9') digits = false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  const bool in_range = digits && (width ? n >= kWidthMin && n <= kWidthMax : n == 0 || (n >= kLengthMin && n <= kLengthMax));
  if (!in_range) {
    deferred(lib(f), Msg::kPageSizeRange, *v);
    return;
  }
  value = n;
  given = true;
}
void take_page_width(frame::Run& f, frame::Tokens& rest) {
  take_page(f, rest, "pw", lib(f).page_width, lib(f).page_width_given, true);
}
void take_page_length(frame::Run& f, frame::Tokens& rest) {
  take_page(f, rest, "pl", lib(f).page_length, lib(f).page_length_given, false);
}
void take_details(frame::Run& f, frame::Tokens& rest) {
  auto v = take_argument(f, rest, "dt", true);
  if (!v) return;
  ListDetails& d = lib(f).details;
  for (const std::string& letter : split_commas(*v)) {
    if (letter == "s") d.sections = true;
    else if (letter == "d") d.defined = true;
    else if (letter == "r") d.referenced = true;
    else if (letter == "a") d.all = true;
    else deferred(lib(f), Msg::kBadOptionArgument, option_text("dt"));
  }
}

void take_optimise(frame::Run& f, frame::Tokens&) { lib(f).optimise = true; }
void take_debug(frame::Run& f, frame::Tokens&) { lib(f).add_debug = true; }
void take_no_debug(frame::Run& f, frame::Tokens&) { lib(f).add_debug = false; }
void take_check(frame::Run& f, frame::Tokens&) { lib(f).check = true; }
void take_backup(frame::Run& f, frame::Tokens&) { lib(f).backup = true; }
void take_no_backup(frame::Run& f, frame::Tokens&) { lib(f).backup = false; }
void take_exectime(frame::Run& f, frame::Tokens&) { lib(f).exectime = true; }
void take_nocuttmp(frame::Run& f, frame::Tokens&) { lib(f).keep_temporaries = true; }
void take_cpu(frame::Run& f, frame::Tokens& rest) {
  auto v = take_argument(f, rest, "cpu", false);
  if (!v) return;
  if (v->size() < kChipMin || v->size() > kChipMax) {
    deferred(lib(f), Msg::kBadOptionArgument, option_text("cpu"));
    return;
  }
  lib(f).chip = plat::ascii_upper_copy(*v);
}
void take_cif(frame::Run& f, frame::Tokens& rest) {
  if (auto v = take_argument(f, rest, "cif", false)) lib(f).cif = *v;
}
// Read while the argument text was made; here it only needs to be known.
void take_no_default_file(frame::Run&, frame::Tokens&) {}
void take_no_family_check(frame::Run& f, frame::Tokens&) { lib(f).no_family_check = true; }
void take_model_mismatch(frame::Run& f, frame::Tokens&) { lib(f).model_mismatch_ok = true; }
void take_register_parameters(frame::Run& f, frame::Tokens&) { lib(f).register_parameters = true; }
void take_no_register_parameters(frame::Run& f, frame::Tokens&) { lib(f).register_parameters = false; }
// An -f that reaches the option pass stood in an option file; its file
// name goes with it, so that it is not taken for the library.
void take_nested_option_file(frame::Run& f, frame::Tokens& rest) {
  deferred(lib(f), Msg::kOptionFileInOptions, "-f");
  rest.take_value();
}

// Sorted by byte value: searched by halving.
constexpr cap::Row kOptions[] = {
    frame::option<take_no_family_check>("@NCTK"),
    frame::option<take_model_mismatch>("@Xmc"),
    frame::option<take_optimise>("O"),
    frame::option<take_no_backup>("Xb"),
    frame::option<take_no_default_file>("Xdof"),
    frame::option<take_no_debug>("Xg"),
    frame::option<take_no_list>("Xm"),
    frame::option<take_no_register_parameters>("Xrp"),
    frame::option<take_add>("a", cap::Kind::String),
    frame::option<take_backup>("b"),
    frame::option<take_check>("c"),
    frame::option<take_cif>("cif", cap::Kind::String),
    frame::option<take_cpu>("cpu", cap::Kind::String),
    frame::option<take_delete>("d", cap::Kind::String),
    frame::option<take_details>("dt", cap::Kind::String),
    frame::option<take_exectime>("exectime"),
    frame::option<take_nested_option_file>("f", cap::Kind::String),
    frame::option<take_debug>("g"),
    frame::option<take_list>("m", cap::Kind::String),
    frame::option<take_nocuttmp>("nocuttmp"),
    frame::option<take_page_length>("pl", cap::Kind::String),
    frame::option<take_page_width>("pw", cap::Kind::String),
    frame::option<take_replace>("r", cap::Kind::String),
    frame::option<take_register_parameters>("rp"),
    frame::option<take_extract>("x", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kOptions));
static_assert(std::size(kOptions) == 25);

// The argument text: $OPT513 or the tool root's lib/513/ for the default
// option file, "#" comments, a million characters, every argument taken;
// a -f in an option file is refused by its row.
constexpr frame::CommandLinePolicy kCommandLine = {
    .variable = "OPT513",
    .folder = "lib/513/",
    .comment = '#',
    .room = kMaxArgumentText + 1,
    .file_option_text = "-f option",
    .cannot_open_text2 = "open",
};

// The options that -O and -c allow beside them are -exectime and
// -nocuttmp alone; settings of the run (chip, messages, banner, option
// files) are no requests and stay allowed.
bool other_requests(const LibRun& run, bool besides_optimise) {
  return !run.requests.empty() || run.list || run.add_debug || run.backup || run.page_width_given ||
         run.page_length_given || run.details.sections || run.details.defined || run.details.referenced ||
         run.details.all || (besides_optimise ? run.check : run.optimise);
}

bool has_action(const LibRun& run) {
  return run.check || run.list || run.optimise || run.add_debug || !run.requests.empty() || run.backup ||
         run.page_width_given || run.page_length_given || run.details.sections || run.details.defined ||
         run.details.referenced || run.details.all;
}

void need_library(LibRun& run) {
  if (!run.library_exists) {
    deferred(run, Msg::kCannotOpen, *run.library, "open");
    run.stop = true;
  }
}

void check_options(LibRun& run, bool empty_name) {
  if (!run.library) {
    const bool lone_banner = !has_action(run) && !run.exectime && !run.keep_temporaries && run.frame.console.banner;
    if (!lone_banner && !empty_name) {
      deferred(run, run.frame.console.banner ? Msg::kNoLibraryName : Msg::kEmptyLibraryName);
      run.stop = true;
    }
    return;
  }
  // Whether anything stands under the name; the reading tells whether it
  // is a library (a FIFO is opened once, by the reading).
  struct stat st;
  run.library_exists = ::stat(run.library->c_str(), &st) == 0;
  if (run.optimise && other_requests(run, true)) {
    deferred(run, Msg::kOptimiseAlone);
    run.stop = true;
    return;
  }
  if (run.check && other_requests(run, false)) {
    deferred(run, Msg::kCheckAlone);
    run.stop = true;
    return;
  }
  if (!has_action(run)) {
    if (!run.frame.console.banner && !run.exectime && !run.keep_temporaries) {
      deferred(run, Msg::kNoLibraryName);
      run.stop = true;
      return;
    }
    need_library(run);
  }
  if (!run.list) run.page_width_given = run.page_length_given = false;
  if (run.add_debug) {
    bool adds = false;
    for (const Request& r : run.requests) adds = adds || r.kind == RequestKind::kAdd || r.kind == RequestKind::kReplace;
    if (!adds) {
      deferred(run, Msg::kDebugIgnored);
      run.add_debug = false;
    }
  }
  if (run.check || run.optimise || run.backup) need_library(run);
}

}  // namespace

std::vector<std::string> argument_tokens(LibRun& run) { return frame::assemble_command_line(run.frame, kCommandLine); }

void banner_pass(LibRun& run, const std::vector<std::string>& tokens) {
  for (const std::string& tok : tokens) {
    frame::ConsoleOptions& c = run.frame.console;
    if (tok == "-V") c.banner = true;
    if (tok == "-XV") c.banner = c.reader_version = false;
    if (tok == "-@V") c.banner = c.reader_version = true;
  }
}

void option_pass(LibRun& run, std::vector<std::string> tokens) {
  frame::Tokens rest(std::move(tokens));
  bool empty_name = false;
  while (const std::string* tok = rest.peek()) {
    const std::string token = *tok;
    rest.skip();
    if (!token.empty() && token[0] == '-') {
      const cap::Row* row = frame::find_console_row(kOptions, std::string_view(token).substr(1), true);
      if (!row) {
        deferred(run, Msg::kUnknownOption, token);
        continue;
      }
      row->handler(cap::Item(*row, rest), run.frame);
      continue;
    }
    // An empty name is refused whether or not a library is named too.
    if (token.empty()) {
      if (!empty_name) deferred(run, Msg::kEmptyLibraryName);
      empty_name = true;
      run.stop = true;
      continue;
    }
    if (run.library) {
      deferred(run, Msg::kSecondLibraryName, token);
      continue;
    }
    run.library = plat::has_extension(token) ? token : token + kLibraryExtension;
  }
  // -help does nothing else, so nothing else is checked.
  if (!run.frame.console.help) check_options(run, empty_name);
}

std::span<const cap::Row> option_table() { return kOptions; }

}  // namespace qlib
