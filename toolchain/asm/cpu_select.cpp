#include "toolchain/asm/cpu_select.h"

#include <cctype>
#include <cstring>
#include <iterator>

#include "toolchain/asm/diag.h"

namespace qasm {
namespace {

// Chips whose division instructions are replaced; a chip name matches when
// it begins with one of these.
inline constexpr const char* kDivReplacementChips[] = {
    "KQ51337L", "KQ51337LS", "KQ51338L", "KQ51338LS", "KQ51339",
    "KQ51339S", "KQ5F338L",  "KQ5F338LS", "KQ5F339",  "KQ5F339S",
};
static_assert(std::size(kDivReplacementChips) == 10);

inline constexpr uint32_t kASuffixFlag = 1u << 16;

struct CoreName {
  const char* cpu_type;
  int kind;
  int kind_common;  // with -CO
};
// Compared in this order, exactly and with case.
inline constexpr CoreName kCoreNames[] = {
    {"RQN16F", 1, 1}, {"RQN16LX", 2, 6}, {"RQN16L", 3, 3},
    {"RQN16", 4, 4},  {"RQN16H", 4, 4},  {"RQN16FX", 5, 6},
};

struct FamilyRow {
  const char* normal;
  const char* second;
};
inline constexpr FamilyRow kFamilyTexts[] = {
    {"NULL", "NULL"},
    {"V3QN-16F", "V3QN-16F_ABI2"},
    {"V3QN-16LX", "V3QN-16LX_ABI2"},
    {"V3QN-16L", "V3QN-16L_ABI2"},
    {"V3QN-16L", "V3QN-16L_ABI2"},
    {"V3QN-16FX", "V3QN-16FX_ABI2"},
    {"V3QN-16COM", "V3QN-16COM_ABI2"},
};
static_assert(std::size(kFamilyTexts) == 7);

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void cpu_defaults(CpuState& cpu) {
  cpu.core_kind = 3;
  cpu.branch_opt = true;
  cpu.branch_opt_warning = true;
  cpu.floating_type = true;
}

void analyse_chip_name(CpuState& cpu) {
  const std::string& name = cpu.chip_upper;
  for (const char* chip : kDivReplacementChips)
    if (name.compare(0, std::strlen(chip), chip) == 0) cpu.div_replacement_chip = true;

  if (name.compare(0, 4, "KQ51") != 0 && name.compare(0, 4, "KQ5F") != 0) return;
  size_t i = 4;
  while (i < name.size() && is_upper(name[i])) ++i;
  if (i >= name.size() || !is_digit(name[i])) return;
  if (name[i] == '5') cpu.div486_series = true;
  if (i + 2 >= name.size() || !is_digit(name[i + 1]) || !is_digit(name[i + 2])) return;
  for (size_t j = i + 3; j < name.size() && is_upper(name[j]); ++j) {
    if (name[j] == 'A') {
      cpu.core_kind |= kASuffixFlag;
      break;
    }
  }
}

int core_kind_for(const std::string& cpu_type, bool common_object) {
  for (const CoreName& c : kCoreNames)
    if (cpu_type == c.cpu_type) return common_object ? c.kind_common : c.kind;
  return 0;
}

void cpu_set_core(AsmRun& run, const std::optional<std::string>& cpu_type) {
  CpuState& cpu = run.cpu;
  if (cpu.chip_arg_length != 0) analyse_chip_name(cpu);
  cpu.cpu_type = cpu_type;
  if (!cpu_type) report_fatal(run, Msg::kCpuInfoNotFound, cpu.chip_upper);
  int kind = core_kind_for(*cpu_type, run.is_set(kOpt_CO));
  if (kind == 0) report_fatal(run, Msg::kCpuInfoNotFound);
  cpu.core_kind = (cpu.core_kind & ~0xFFu) | static_cast<uint32_t>(kind);
}

const char* family_text(int core_kind, bool second_convention) {
  if (core_kind < 0 || core_kind >= static_cast<int>(std::size(kFamilyTexts))) core_kind = 0;
  const FamilyRow& row = kFamilyTexts[core_kind];
  return second_convention ? row.second : row.normal;
}

}  // namespace qasm
