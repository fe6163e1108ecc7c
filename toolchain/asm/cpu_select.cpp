/*
 * Fills the CPU state in two steps: flags read from the spelling of the chip's name, then the core
 * kind found from its CPU type. Both steps write core_kind, whose low byte holds the kind and
 * whose bit 16 holds a name flag. The second step therefore replaces only the low byte.
 */
#include "toolchain/asm/cpu_select.h"

#include <cctype>
#include <cstring>
#include <iterator>

#include "common/cpuinfo/core.h"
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

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void cpu_defaults(CpuState& cpu) {
  cpu.core_kind = cpui::kCoreL;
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
  // Set before the three-digit check below, so a name that fails that check still keeps this flag.
  if (name[i] == '5') cpu.div486_series = true;
  if (i + 2 >= name.size() || !is_digit(name[i + 1]) || !is_digit(name[i + 2])) return;
  // KQ51337LA has the digits 337, then L, then A, which sets the flag; a character other than a
  // capital letter ends the search.
  for (size_t j = i + 3; j < name.size() && is_upper(name[j]); ++j) {
    if (name[j] == 'A') {
      cpu.core_kind |= kASuffixFlag;
      break;
    }
  }
}

void cpu_set_core(AsmRun& run, const std::optional<std::string>& cpu_type) {
  CpuState& cpu = run.cpu;
  if (cpu.chip_arg_length != 0) analyse_chip_name(cpu);
  cpu.cpu_type = cpu_type;
  // The dereference that follows relies on this call not returning.
  if (!cpu_type) report_fatal(run, Msg::kCpuInfoNotFound, cpu.chip_upper);
  const cpui::CoreKind kind = cpui::core_of_cpu_type(*cpu_type, run.is_set(kOpt_CO));
  if (kind == cpui::kCoreNone) report_fatal(run, Msg::kCpuInfoNotFound);
  // With the name flag set, kind 3 gives 0x10003: the mask keeps 0x10000 and clears the default
  // kind.
  cpu.core_kind = (cpu.core_kind & ~0xFFu) | static_cast<uint32_t>(kind);
}

}  // namespace qasm
