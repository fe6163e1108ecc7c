#include "toolchain/link/driver/defaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/node_kind.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/tempfile.h"
#include "toolchain/link/driver/cpu_information.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/phases.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/driver/work_files.h"
#include "toolchain/link/input/names.h"

namespace lnk {

namespace {

struct ModeRow {
  OutputKind kind;
  const char* mode;
  const char* suffix;
};
constexpr ModeRow kModes[] = {
    {OutputKind::kAbsolute, "ABS", ".abs"},
    {OutputKind::kRelocatable, "REL", ".rel"},
    {OutputKind::kIncremental, "Incremental_Link", ".il"},
};
static_assert(std::size(kModes) == 3);

const ModeRow& mode_row(OutputKind kind) {
  for (const ModeRow& row : kModes)
    if (row.kind == kind) return row;
  return kModes[0];
}

// An output that does not exist must be creatable and readable (it is
// made and removed again); an existing one must be a plain file that can
// be read and written.
// Why the output cannot be made, as the system words it; none when it can.
std::optional<std::string> output_refusal(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return plat::open_failure_reason(name, EINVAL);
    if (::access(name.c_str(), R_OK | W_OK) != 0) return plat::open_failure_reason(name, errno);
    return std::nullopt;
  }
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return plat::open_failure_reason(name, errno);
  std::fclose(f);
  f = std::fopen(name.c_str(), "rb");
  const int error = errno;
  if (f) std::fclose(f);
  std::remove(name.c_str());
  if (!f) return plat::open_failure_reason(name, error);
  return std::nullopt;
}

void drop_banks(LinkContext& run, const char* mode) {
  if (!run.lists.banks_given) return;
  message(run, Msg::kNoEffectInMode, mode, "-rg");
  run.lists.banks = {};
  run.lists.banks_given = false;
}

struct ListName {
  ListRequest* request;
  std::string* name;
  const char* suffix;
};

}  // namespace

const char* mode_name(OutputKind kind) { return mode_row(kind).mode; }

std::string output_name_for(const LinkContext& run) {
  const std::string& suffix = mode_row(run.output_kind()).suffix;
  if (run.settings.output) {
    std::string name = *run.settings.output;
    add_default_suffix(name, suffix);
    return name;
  }
  if (run.inputs.empty()) return {};
  return with_suffix(file_name_part(run.inputs.front().name), suffix);
}

void take_creation_stamp(LinkContext& run) {
  if (run.settings.test_mode) {
    run.stamp = "0000-00-00 00:00:00";
    run.stamp_digits = "00000000000000";
    return;
  }
  const std::tm tm = plat::output_time();
  char text[64], digits[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  run.stamp = text;
  run.stamp_digits = digits;
}

void set_defaults(LinkContext& run) {
  log_phase(run, "SetDefault");
  Settings& s = run.settings;
  if (s.mixed_models) run.set(kModeNoDefaultLibraries);
  if (run.output_kind() == OutputKind::kRelocatable) drop_banks(run, mode_name(OutputKind::kRelocatable));
  if (run.output_kind() == OutputKind::kIncremental) drop_banks(run, mode_name(OutputKind::kIncremental));

  // Without a chip there is no core type and no family word to link for.
  if (!s.chip)
    message(run, Msg::kNoCpu, "-cpu");
  else if (!set_chip_defaults(run))
    stop_run();

  if (run.allocation_level() == 2 && (run.lists.rom.empty() || run.lists.ram.empty()))
    message(run, Msg::kAllocationAreas);

  run.output_suffix = mode_row(run.output_kind()).suffix;
  run.output_name = output_name_for(run);
  // The name with the system's reason: a folder or a FIFO under it is
  // told for what it is.
  if (const auto why = output_refusal(run.output_name))
    message(run, Msg::kCannotCreateOutput, run.output_name + " (" + *why + ")");

  // The load module is written beside the output (the file it names when
  // it is a symbolic link), so that it takes the output's place by one
  // rename.
  const std::string dir = directory_part(plat::resolve_links(run.output_name));
  if (auto name = plat::make_temporary(dir)) {
    run.temps.load_module = *name;
  } else {
    Slots slots;
    slots.first = plat::temporary_template(dir);
    issue(run, msg::kCannotOpenBuiltin, slots, run.diag.queue);
  }
  const std::string_view file = file_name_part(run.output_name);
  run.module_name = std::string(file.substr(0, file.find('.')));

  if (s.map_name) {
    run.map_name = *s.map_name;
    add_default_suffix(run.map_name, ".mp1");
  } else {
    run.map_name = with_suffix(file, ".mp1");
  }
  if (plat::same_file(run.map_name, run.output_name)) message(run, Msg::kNameTwice, run.map_name);

  const ListName lists[] = {
      {&s.cross_reference, &run.cross_reference_name, ".mpx"},
      {&s.local_symbols, &run.local_symbols_name, ".mps"},
      {&s.section_map, &run.section_map_name, ".mpm"},
  };
  for (const ListName& list : lists) {
    if (!list.request->on) continue;
    *list.name = list.request->name.empty() ? with_suffix(run.output_name, list.suffix) : list.request->name;
    if (plat::same_file(*list.name, run.output_name) || plat::same_file(*list.name, run.map_name))
      message(run, Msg::kNameTwice, *list.name);
  }

  for (const InputFile& input : run.inputs) {
    const std::string name(input.name);
    bool clash = plat::same_file(name, run.output_name) || plat::same_file(name, run.map_name);
    for (const ListName& list : lists) clash = clash || (list.request->on && plat::same_file(name, *list.name));
    if (clash) message(run, Msg::kInputIsOutput, name);
  }
  // Nor a library named with -l, whether or not the search comes to read it.
  for (std::string_view library : run.lists.libraries.names()) {
    const std::string name(library);
    bool clash = plat::same_file(name, run.output_name) || plat::same_file(name, run.map_name);
    for (const ListName& list : lists) clash = clash || (list.request->on && plat::same_file(name, *list.name));
    if (clash) message(run, Msg::kInputIsOutput, name);
  }
  // Nor is any other file the run has read (an option file, the message
  // file, a CPU-information file): they are recorded as they are read.
  std::vector<const std::string*> outputs = {&run.output_name, &run.map_name};
  for (const ListName& list : lists)
    if (list.request->on) outputs.push_back(list.name);
  for (const std::string* name : outputs)
    if (const auto input = plat::input_at(*name)) message(run, Msg::kInputIsOutput, *input);

  if (run.output_kind() == OutputKind::kAbsolute) check_option_areas(run);
  take_creation_stamp(run);
}

void mode_summary(LinkContext& run) {
  const OutputKind kind = run.output_kind();
  const char* mode = mode_name(kind);
  if (run.has(kModeBanner)) std::printf("** %s mode **\n", mode);
  if (kind == OutputKind::kAbsolute) return;
  AbsoluteListSettings& al = run.settings.absolute_list;
  const struct {
    bool given;
    const char* option;
  } dropped[] = {
      {al.all_listings, "-alr"},        {!al.listings.empty(), "-alrf"},
      {al.second_all, "-als"},          {!al.second_listings.empty(), "-alsf"},
      {!run.lists.fills.empty(), "-fill"}, {!run.lists.check_sums.empty(), "-cs"},
  };
  for (const auto& d : dropped)
    if (d.given) message(run, Msg::kNoEffectInMode, mode, d.option);
  const bool extended = al.extended_sections;
  al = AbsoluteListSettings{};
  al.extended_sections = extended;
  run.lists.fills.clear();
  run.lists.check_sums.clear();
  run.lists.fill_requests.clear();
  run.lists.check_sum_requests.clear();
}

}  // namespace lnk
