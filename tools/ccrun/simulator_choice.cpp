/*
 * Works out how a chip's programs run and link. chip_run looks the chip up, takes its CPU type and
 * from that finds the simulator row and the series of the run-time files; the path functions then
 * build file names from the ChipRun it filled. The tables are checked while compiling, so a row
 * that breaks their rules stops the build.
 */
#include "tools/ccrun/simulator_choice.h"

#include "common/cpuinfo/cpuinfo.h"
#include "platform/paths.h"

namespace ccrun {
namespace {

constexpr bool is_fast(std::string_view module) { return module != "Wd513s1"; }

// Every row's CPU type has a core; a fast simulator runs every core but
// the full one, the interpretive one that alone; Wv513f3 takes chip code
// 80 and only it; the chip codes are the debugger's; every class has its
// files.
constexpr bool rows_follow_the_rules() {
  for (const SimulatorRow& row : kSimulators) {
    const cpui::CoreKind core = cpui::core_of_cpu_type(row.cpu_type, false);
    if (core == cpui::kCoreNone) return false;
    // Comparing two truth values checks both directions: the full core must have the interpretive
    // simulator, and no other core may have it.
    if (is_fast(row.module) != (core != cpui::kCoreF)) return false;
    if ((row.module == "Wv513f3") != (row.chip_code == cpui::kChipCodeFX)) return false;
    if (row.chip_code != 64 && row.chip_code != 66 && row.chip_code != 68 && row.chip_code != 70 &&
        row.chip_code != 80)
      return false;
  }
  // Now from the CPU types to the tables: a type with a core needs a simulator row, and its chip
  // class needs library files.
  for (const cpui::CpuType& type : cpui::kCpuTypes) {
    if (type.core == cpui::kCoreNone) continue;
    bool found = false;
    for (const SimulatorRow& row : kSimulators) found = found || row.cpu_type == type.name;
    bool has_files = false;
    for (const FamilyFiles& f : kFamilyFiles) has_files = has_files || f.chip_class == type.chip_class;
    if (!found || !has_files) return false;
  }
  return true;
}
static_assert(rows_follow_the_rules());

}  // namespace

std::string_view series_of(cpui::ChipClass chip_class) {
  for (const FamilyFiles& f : kFamilyFiles)
    if (f.chip_class == chip_class) return f.series;
  return {};
}

// The pointer is into the constant table, so it stays valid for the whole run and a ChipRun can
// keep it.
const SimulatorRow* simulator_of(std::string_view cpu_type) {
  for (const SimulatorRow& row : kSimulators)
    if (row.cpu_type == cpu_type) return &row;
  return nullptr;
}

std::optional<ChipRun> chip_run(const std::string& tool_root, std::string_view chip, std::string* why) {
  cpui::Reader reader;
  const int found = reader.look_up(cpui::Series::k513, std::string(chip), tool_root, std::nullopt);
  // This path serves the messages only; the look-up itself is given the tool root.
  const std::string csv = plat::join(tool_root, "lib/513/513.csv");
  if (found == cpui::kCannotOpen) {
    *why = "cannot read the CPU information " + csv;
    return std::nullopt;
  }
  if (found != cpui::kFound) {
    *why = "the CPU information " + csv + (found == cpui::kNotFound ? " does not know" : " has no usable line of") +
           " the chip " + std::string(chip);
    return std::nullopt;
  }
  ChipRun run;
  run.cpu_type = *reader.family();
  run.simulator = simulator_of(run.cpu_type);
  const cpui::CpuType* type = cpui::cpu_type_of(run.cpu_type);
  // Both are needed: the row says what runs the chip, and the type's class chooses the series.
  if (!run.simulator || !type) {
    *why = "the chip " + std::string(chip) + " has the CPU type " + run.cpu_type + ", which no simulator here runs";
    return std::nullopt;
  }
  run.series = series_of(type->chip_class);
  return run;
}

// Series 482 gives crt0_482.obj.
std::string start_up_object(const std::string& lib_dir, const ChipRun& run) {
  return plat::join(lib_dir, "crt0_" + std::string(run.series) + ".obj");
}

std::string runtime_library(const std::string& lib_dir, const ChipRun& run, Model model) {
  return plat::join(lib_dir, "lib" + std::string(run.series) + model_letter(model) + ".lib");
}

}  // namespace ccrun
