/*
 * Turns the project's MCU name into the facts the debugger needs: a chip type, names for interrupt
 * vectors and a default frequency. Check drives it: it settles the name, looks up the chip's row,
 * rejects foreign families and passes two columns to ReadVectorNames, whose results
 * VectorFactorName later searches.
 */
#include "debugger/core/object/members.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "common/cpuinfo/cpuinfo.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/errors.h"

namespace {
inline constexpr int32_t kChipNameSize = 64;
}  // namespace

// A name already stored wins, so the manager is asked only while chip_ is empty. The zeroed buffer
// has one byte beyond the size passed, which keeps a 64-character name terminated.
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

namespace {

inline constexpr int kVectorNamesColumn = 23, kResetVectorColumn = 30, kDefaultFrequencyColumn = 34;
inline constexpr int32_t kVectorCount = 256;

// Empty items are kept: "5::7" gives "5", "" and "7", and an empty text gives one empty item, so
// the result always has an element 0.
std::vector<std::string> colon_items(const std::string& text) {
  std::vector<std::string> items;
  size_t from = 0;
  for (;;) {
    const size_t colon = text.find(':', from);
    items.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
    if (colon == std::string::npos) return items;
    from = colon + 1;
  }
}

// A number item: decimal, or hexadecimal with its 0x.
std::optional<int32_t> number_item(const std::string& item) {
  if (item.empty()) return std::nullopt;
  const bool hex = item.size() > 2 && item[0] == '0' && (item[1] == 'x' || item[1] == 'X');
  char* end = nullptr;
  const long v = std::strtol(item.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  // Trailing characters reject the whole item: "0x1F" gives 31, but "12a" gives nothing.
  if (!end || *end != '\0') return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

void McuInformation::ReadVectorNames(const std::string& sources, const std::string& reset_vector) {
  vector_names_.clear();
  const std::vector<std::string> items = colon_items(sources);
  // The array holds a name for each vector at most; further pairs are left.
  for (size_t i = 0; i + 1 < items.size() && vector_names_.size() < size_t(kVectorCount); i += 2) {
    const std::optional<int32_t> vector = number_item(items[i]);
    // A bad number ends the list, keeping the pairs before it, while an empty name only skips its
    // own pair.
    if (!vector) break;
    if (!items[i + 1].empty()) vector_names_.push_back({*vector, items[i + 1]});
  }
  reset_vector_given_ = false;
  const std::vector<std::string> reset = colon_items(reset_vector);
  if (reset_vector.empty()) return;
  reset_vector_name_ = reset[0];
  // The name is taken even here, but VectorFactorName uses it only when the second item is filled.
  if (reset.size() < 2 || reset[1].empty()) return;
  if (reset.size() > 2)
    if (const std::optional<int32_t> n = number_item(reset[2])) reset_vector_ = *n;
  reset_vector_given_ = true;
}

// The reset name goes first, then the earliest pair for a vector. The pointer is into stored
// strings, so it must not be kept across another ReadVectorNames.
const char* McuInformation::VectorFactorName(int32_t vector) const {
  if (reset_vector_given_ && vector == reset_vector_) return reset_vector_name_.c_str();
  for (const VectorName& v : vector_names_)
    if (v.vector == vector) return v.name.c_str();
  return nullptr;
}

int McuInformation::Check(const std::string& tool_root) {
  chip_ = name();
  if (chip_.empty()) return error_ = 0;
  cpui::Reader reader;
  if (reader.look_up(cpui::Series::k513, chip_, tool_root, std::nullopt) != cpui::kFound) return error_ = 1;
  const std::string& family = *reader.family();
  if (family.find(kFamilyRoot) == std::string::npos) return error_ = kNotOfTheFamily;
  // The root may appear anywhere in the family name, but a table row must match it whole: "RQN16H"
  // gives 2, "RQN16Z" stays at 1.
  family_index_ = kOtherFamilyType;
  for (const FamilyType& row : kFamilyTypes)
    if (family == row.family) family_index_ = row.chip_type;
  std::string sources, reset_vector;
  reader.column_text(kVectorNamesColumn, sources);
  reader.column_text(kResetVectorColumn, reset_vector);
  ReadVectorNames(sources, reset_vector);
  std::string frequency;
  reader.column_text(kDefaultFrequencyColumn, frequency);
  // Unreadable text gives 0, and only the low byte is kept, so 300 would become 44.
  default_frequency_ = number_item(frequency).value_or(0) & 0xFF;
  return error_ = 0;
}
