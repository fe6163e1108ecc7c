#include "debugger/core/object/members.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "common/cpuinfo/cpuinfo.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/errors.h"

namespace {
inline constexpr int32_t kChipNameSize = 64;
}  // namespace

std::string McuInformation::name() const {
  if (!chip_.empty()) return chip_;
  char name[kChipNameSize + 1] = "";
  if (CallUviManDLLGetMCUType(name, kChipNameSize) <= 0) return {};
  return name;
}

namespace {

// The chip types of the family names (compared with case); a name of the
// family root that is none of them selects type 1.
struct FamilyType {
  const char* family;
  int32_t chip_type;
};
inline constexpr FamilyType kFamilyTypes[] = {{"RQN16L", 0}, {"RQN16LX", 1}, {"RQN16H", 2},
                                              {"RQN16", 3},  {"RQN16F", 4},  {"RQN16FX", 5}};
static_assert(std::size(kFamilyTypes) == 6 && kFamilyTypes[5].chip_type == 5);
inline constexpr char kFamilyRoot[] = "RQN16";
inline constexpr int32_t kOtherFamilyType = 1;
inline constexpr int kNotOfTheFamily = 3;

}  // namespace

int McuInformation::Check(const std::string& tool_root) {
  chip_ = name();
  if (chip_.empty()) return error_ = 0;
  cpui::Reader reader;
  if (reader.look_up(cpui::Series::k513, chip_, tool_root, std::nullopt) != cpui::kFound) return error_ = 1;
  const std::string& family = *reader.family();
  if (family.find(kFamilyRoot) == std::string::npos) return error_ = kNotOfTheFamily;
  family_index_ = kOtherFamilyType;
  for (const FamilyType& row : kFamilyTypes)
    if (family == row.family) family_index_ = row.chip_type;
  return error_ = 0;
}
