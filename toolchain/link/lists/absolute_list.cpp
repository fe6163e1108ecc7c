// The list phase 20: which modules get an absolute assembly list, where
// their listings are found and the lists go, and the making of each list
// under a work name that becomes the list's name only when it is whole.
#include "toolchain/link/lists/absolute_list.h"

#include <cerrno>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ascii.h"
#include "platform/output_file.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/driver/work_files.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/lists/absolute_list_module.h"
#include "toolchain/link/lists/list_completion.h"
#include "toolchain/link/lists/list_tables.h"
#include "toolchain/link/lists/symbol_listings.h"

namespace lnk {

namespace {

// The modes of the two forms: not asked, switched off, every module, the
// named listings.
enum class Mode : int { kNotAsked = -1, kOff = 10, kAll = 11, kNamed = 1 };

constexpr std::string_view kListingSuffix = ".LST";
constexpr std::string_view kListSuffix = ".ALS";
constexpr std::string_view kProgramWord = ".PROGRAM";
constexpr size_t kSourceColumn = 51;

bool exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The listing of a path: the path itself, else the one file of its
// folder whose name equals its file-name part without regard to case
// (qasm513s writes "a.lst" where the list looks for "a.LST").
std::optional<std::string> find_listing(const std::string& path) {
  if (exists(path)) return path;
  if (path.find_first_of("*?[\\") != std::string::npos) return std::nullopt;
  std::vector<std::string> found = wildcard_matches(path);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::string_view up_to_dot(std::string_view name) { return name.substr(0, name.find('.')); }

bool has_directory(std::string_view name) { return !directory_part(name).empty(); }

std::string with_listing_suffix(std::string path) {
  if (file_name_part(path).find('.') == std::string_view::npos) path += kListingSuffix;
  return path;
}

class AbsoluteLists {
 public:
  AbsoluteLists(LinkContext& run, const LinkResults& link, ListTables& tables)
      : run_(run), link_(link), settings_(run.settings.absolute_list), tables_(tables) {}
  int run();

 private:
  void gather_modules();
  int select();
  // The module a -alsf / -alrf name stands for, or none (result in rc).
  ListedModule* named_module(std::string_view name, int& rc);
  ListedModule* look_up_program(std::string_view name, int& rc);
  void take_name(ListedModule& m, std::string_view name);
  int make(ListedModule& m);
  int symbol_listings(AbsoluteListState& state, const ListedModule& m);

  LinkContext& run_;
  const LinkResults link_;
  const AbsoluteListSettings& settings_;
  ListTables& tables_;
  std::vector<ListedModule> modules_;
  bool debug_reading_ = false;
  ModuleBytes bytes_;
  // The symbol table, read when the first module with symbol listings is made.
  std::optional<SymbolListingData> symbol_data_;
};

int AbsoluteLists::symbol_listings(AbsoluteListState& state, const ListedModule& m) {
  if (!symbol_data_) {
    symbol_data_.emplace(tables_);
    if (const int rc = symbol_data_->prepare(run_, link_.resolution)) return rc;
  }
  return symbol_data_->write(run_, link_.input, state, *m.module);
}

void AbsoluteLists::gather_modules() {
  modules_.reserve(tables_.module_count());
  for (size_t n = 0; n < tables_.module_count(); ++n) {
    const ModuleEntry& e = *tables_.module(n);
    ListedModule& l = modules_.emplace_back();
    l.module = e.module;
    if (e.listing) l.base = l.listing_name = *e.listing;
    for (const SectionPiece* p : e.module->pieces) {
      l.by_name.emplace(p->name, l.sections.size());
      l.sections.push_back(ListedSection{p, {}, false});
    }
  }
}

void AbsoluteLists::take_name(ListedModule& m, std::string_view name) {
  if (has_directory(name))
    m.alternative = name;
  else
    m.listing_name = name;
}

ListedModule* AbsoluteLists::look_up_program(std::string_view name, int& rc) {
  std::string path(name);
  if (!settings_.listing_dir.empty() && !has_directory(name)) path = join_path(settings_.listing_dir, name);
  path = with_listing_suffix(path);
  const std::optional<std::string> found = find_listing(path);
  if (!found) {
    message(run_, Msg::kListingMissing, path);
    rc = 2;
    return nullptr;
  }
  ListingReader in;
  if (!in.open(*found)) {
    message(run_, Msg::kCannotCreateOutput, *found);
    rc = 3;
    return nullptr;
  }
  std::string line;
  for (;;) {
    const int r = in.read_line(run_, line);
    if (r == kListingReadError) {
      rc = 3;
      return nullptr;
    }
    if (r != kLineRead || line.empty()) break;
    if (line.size() < kSourceColumn + 1) continue;
    std::string_view source = std::string_view(line).substr(kSourceColumn);
    while (!source.empty() && source[0] == ' ') source.remove_prefix(1);
    if (source.size() < kProgramWord.size() || !plat::ascii_iequal(source.substr(0, kProgramWord.size()), kProgramWord))
      continue;
    source.remove_prefix(kProgramWord.size());
    while (!source.empty() && (source[0] == ' ' || source[0] == '\t')) source.remove_prefix(1);
    std::string_view word = source.substr(0, next_word_end(source, 0));
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') word = word.substr(1, word.size() - 2);
    for (ListedModule& m : modules_)
      if (m.module->name == word) {
        take_name(m, name);
        return &m;
      }
  }
  message(run_, Msg::kNoModuleForListing, name);
  rc = 2;
  return nullptr;
}

ListedModule* AbsoluteLists::named_module(std::string_view name, int& rc) {
  const std::string_view wanted = up_to_dot(file_name_part(name));
  for (ListedModule& m : modules_)
    if (!m.base.empty() && plat::ascii_iequal(up_to_dot(file_name_part(m.base)), wanted)) {
      take_name(m, name);
      return &m;
    }
  return look_up_program(name, rc);
}

int AbsoluteLists::select() {
  const Mode plain = settings_.second_all                  ? Mode::kAll
                     : !settings_.second_listings.empty() ? Mode::kNamed
                     : settings_.second_off               ? Mode::kOff
                                                          : Mode::kNotAsked;
  const Mode symbol = settings_.all_listings ? Mode::kAll : !settings_.listings.empty() ? Mode::kNamed : Mode::kNotAsked;
  int result = 0;
  if (plain == Mode::kAll) {
    for (ListedModule& m : modules_) m.make = !m.base.empty();
  } else if (plain == Mode::kNamed) {
    for (size_t i = 0; i < settings_.second_listings.size(); ++i) {
      int rc = 0;
      if (ListedModule* m = named_module(*settings_.second_listings.at(i), rc)) m->make = true;
      if (rc == 3) return 3;
      result = std::max(result, rc);
    }
  }
  if (symbol == Mode::kAll) {
    for (ListedModule& m : modules_) {
      if (m.base.empty()) continue;
      m.symbol = debug_reading_;
      if (plain == Mode::kNotAsked) m.make = true;
    }
  } else if (symbol == Mode::kNamed) {
    for (size_t i = 0; i < settings_.listings.size(); ++i) {
      int rc = 0;
      if (ListedModule* m = named_module(*settings_.listings.at(i), rc)) {
        m->symbol = debug_reading_;
        if (plain != Mode::kOff) m->make = true;
      }
      if (rc == 3) return 3;
      result = std::max(result, rc);
    }
  }
  return result;
}

int AbsoluteLists::make(ListedModule& m) {
  std::string path = m.alternative;
  if (path.empty())
    path = settings_.listing_dir.empty() ? m.listing_name
                                         : join_path(settings_.listing_dir, file_name_part(m.listing_name));
  path = with_listing_suffix(path);
  const std::optional<std::string> found = find_listing(path);
  if (!found) {
    message(run_, Msg::kListingMissing, path);
    return 2;
  }
  ListingReader in;
  if (!in.open(*found)) {
    message(run_, Msg::kCannotCreateOutput, *found);
    return 3;
  }
  const std::string output =
      join_path(settings_.output_dir, up_to_dot(file_name_part(m.listing_name)), kListSuffix);
  // Written under a work name and named only when whole; removed when
  // the run ends first (an abort, a fatal end, a crash).
  auto out = std::make_unique<plat::OutputFile>();
  if (!out->open(output, "wb")) {
    const int error = errno;
    message(run_, Msg::kCannotCreateOutput, output + " (" + plat::why_not_opened(*out, error) + ")");
    return 3;
  }

  reset_list_counts(run_);
  AbsoluteListState state;
  state.output = out->stream();
  state.output_name = output;
  state.listing_path = *found;
  state.module_index = static_cast<size_t>(&m - modules_.data());
  RewriteInput input{m, bytes_, tables_, settings_.extended_sections, run_.settings.test_mode};
  int result = 0;
  if (!bytes_.loaded()) result = bytes_.read(run_, tables_);
  if (result == 0) result = rewrite_header(run_, in, state, input);
  if (result == 0 && m.symbol) result = symbol_listings(state, m);
  if (result == 0 || (result == 2 && !state.unusable)) result = std::max(result, rewrite_body(run_, in, state, input));
  // A listing cut short (4354 from the reader) is unusable wherever the
  // cut was met: in a page heading, a wrapped name or the section list.
  if (in.premature_end()) state.unusable = true;
  in.close();
  if (!out->close()) {
    message(run_, Msg::kWriteFailed, output);
    result = 3;
  }
  if (state.unusable || result == 3) {
    out->discard();
    // A list of an earlier run must not pass for this listing's.
    if (state.unusable && exists(output)) std::remove(output.c_str());
  } else {
    // Named with the output, at the end of a run that ended well.
    keep_list(run_, std::move(out));
  }
  if (!state.unusable && result != 3) write_completion_line(run_, *found);
  return state.unusable ? 2 : result;
}

int AbsoluteLists::run() {
  gather_modules();
  debug_reading_ =
      (settings_.all_listings || !settings_.listings.empty()) && link_.output.any_debug && run_.has(kModeDebugInfo);
  int result = select();
  if (result == 3) return 3;
  for (ListedModule& m : modules_) {
    if (!m.make || m.listing_name.empty()) continue;
    check_abort(run_);
    result = std::max(result, make(m));
    if (result == 3) break;
  }
  return result;
}

}  // namespace

void write_absolute_lists(LinkContext& run, const LinkResults& link) {
  if (!run.settings.absolute_list.in_force() || run.output_kind() != OutputKind::kAbsolute) return;
  run.phase = Phase::kAbsoluteList;
  log_phase(run, "MEAL start");
  check_abort(run);
  ListTables tables;
  int result = tables.build(run, link);
  if (result == 0) result = AbsoluteLists(run, link, tables).run();
  // An unusable listing is a warning of the phase: the other lists are made.
  end_list_phase(run, result == 2 ? 1 : result);
  run.phase = Phase::kLink;
}

}  // namespace lnk
