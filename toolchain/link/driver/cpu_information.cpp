#include "toolchain/link/driver/cpu_information.h"

#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/structured_args.h"

namespace lnk {

namespace {

inline constexpr int kOldestFile = 4;
inline constexpr int kCurrentFile = 14;
inline constexpr uint32_t kUnknownResult = 500;
inline constexpr uint32_t kUnknownCore = 501;
inline constexpr int32_t kStandbyBit = 1;

// The kinds of the ranges that the older columns give.
inline constexpr int32_t kColumnRom = 5;
inline constexpr int32_t kColumnIo = 6;
inline constexpr int32_t kColumnRam = 7;

std::vector<MemoryRange> ranges_of(const cpui::AreaList& list, const cpui::Range& column, int32_t column_kind) {
  std::vector<MemoryRange> out;
  auto address = [](int32_t v) { return static_cast<uint32_t>(v); };
  if (list.count >= 1) {
    for (const cpui::Area& a : list.areas) out.push_back({address(a.start), address(a.end), a.flags});
  } else if (column.present) {
    out.push_back({address(column.start), address(column.end), column_kind});
  }
  return out;
}

}  // namespace

ChipMemory chip_memory_of(const cpui::ChipRecord& chip) {
  ChipMemory m;
  m.rom = ranges_of(chip.rom_areas, chip.rom, kColumnRom);
  m.ram = ranges_of(chip.ram_areas, chip.ram.ram, kColumnRam);
  m.io = ranges_of(chip.io_areas, chip.io, kColumnIo);
  return m;
}

std::optional<cpui::ChipClass> chip_class_of(std::string_view cpu_type, bool register_parameters) {
  // The CPU types of other series select no core of this instruction set.
  const cpui::CpuType* row = cpui::cpu_type_of(cpu_type);
  if (!row || row->core == cpui::kCoreNone) return std::nullopt;
  return register_parameters ? cpui::in_second_convention(row->chip_class) : row->chip_class;
}

int load_cpu_information(LinkContext& run) {
  const Settings& s = run.settings;
  const std::string root = run.tool_root.empty() ? "./" : run.tool_root;
  const std::string chip = plat::ascii_upper_copy(*s.chip);
  const int rc = run.chip.reader.look_up(cpui::Series::k513, chip, root, s.cpu_file);
  // A read a stop cut short says nothing of the file.
  check_abort(run);
  const bool explicit_file = s.cpu_file.has_value();
  const std::string& file = run.chip.reader.file_name();
  switch (rc) {
    case cpui::kFound: run.chip.read = true; return 0;
    case cpui::kNoMemory: message(run, Msg::kNoMemory); break;
    case cpui::kFormatError:
      if (explicit_file)
        message(run, Msg::kBadRecord, file);
      else
        message(run, Msg::kCpuFileFormat);
      break;
    case cpui::kNotFound:
      if (explicit_file)
        message(run, Msg::kCpuNotInFile, file);
      else
        message(run, Msg::kCpuNotFound);
      break;
    case cpui::kCannotOpen:
      if (explicit_file)
        message(run, Msg::kCpuFileNotOpened, file);
      else
        message(run, Msg::kCpuFilesNotOpened);
      break;
    default: input_internal_error(run, std::nullopt, kUnknownResult); break;
  }
  return 2;
}

bool set_chip_defaults(LinkContext& run) {
  if (load_cpu_information(run) != 0) return false;
  const cpui::Reader& reader = run.chip.reader;
  if (reader.file_version() < kOldestFile)
    message(run, Msg::kCpuFileTooOld);
  else if (reader.file_version() < kCurrentFile)
    message(run, Msg::kOldCpuFile);
  const cpui::ChipRecord& chip = *reader.record();
  if (auto chip_class = chip_class_of(chip.family, run.settings.register_parameters))
    run.chip.chip_class = *chip_class;
  else
    input_internal_error(run, std::nullopt, kUnknownCore);
  run.chip.name = chip.name;
  if (run.output_kind() == OutputKind::kAbsolute && run.settings.set_rora) add_chip_areas(run, chip);
  if (run.diag.level() < 3) run.chip.memory = chip_memory_of(chip);
  // A column-48 value of -1 (not read) leaves the check off.
  run.chip.attributes = reader.column48();
  return true;
}

bool standby_attribute(const LinkContext& run) {
  return run.chip.attributes != -1 && (run.chip.attributes & kStandbyBit);
}

}  // namespace lnk
