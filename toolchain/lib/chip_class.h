// The chip class a chip's family gives, the module variants and which of
// them a class takes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlib {

enum class ChipClass : uint8_t { kL, kLX, kF, kFX, kL_ABI2, kLX_ABI2, kF_ABI2, kFX_ABI2, kNone };
inline constexpr size_t kClassCount = 8;

struct FamilyRow {
  const char* family;  // column 2 of the CPU-information file
  ChipClass chip_class;
};
inline constexpr FamilyRow kFamilies[] = {
    {"RQN16L", ChipClass::kL},   {"RQN16", ChipClass::kL},   {"RQN16H", ChipClass::kL},
    {"RQN16LX", ChipClass::kLX}, {"RQN8L", ChipClass::kLX},  {"RQN16F", ChipClass::kF},
    {"RQN8FX", ChipClass::kF},   {"RQN16FX", ChipClass::kFX}, {"QT", ChipClass::kNone},
};
static_assert(std::size(kFamilies) == 9);

// The class of a family name; nullopt for a name the table does not hold.
std::optional<ChipClass> class_of_family(std::string_view family);
// The class's register-parameter counterpart (-rp).
ChipClass abi2_of(ChipClass c);

// What a module variant meets with a class.
enum class Fit : uint8_t { kOk, kRemark133, kRemark413, kReject107, kReject4410 };

enum class Variant : uint8_t { kL, kLX, kF, kFX, kCOM, kL_ABI2, kLX_ABI2, kF_ABI2, kFX_ABI2, kCOM_ABI2, kOther };
inline constexpr size_t kVariantCount = 11;

// The variant of a module's family text.
Variant variant_of(std::string_view family_text);

struct VariantRow {
  const char* text;
  std::array<Fit, kClassCount> fits;  // by ChipClass
};
using enum Fit;
inline constexpr VariantRow kVariants[kVariantCount] = {
    {"V3QN-16L", {kOk, kRemark133, kRemark133, kRemark133, kReject4410, kReject4410, kReject4410, kReject4410}},
    {"V3QN-16LX", {kReject107, kOk, kRemark133, kRemark413, kReject4410, kReject4410, kReject4410, kReject4410}},
    {"V3QN-16F", {kReject107, kReject107, kOk, kReject107, kReject4410, kReject4410, kReject4410, kReject4410}},
    {"V3QN-16FX", {kReject107, kRemark413, kRemark133, kOk, kReject4410, kReject4410, kReject4410, kReject4410}},
    {"V3QN-16COM", {kReject107, kOk, kRemark133, kOk, kReject4410, kReject4410, kReject4410, kReject4410}},
    {"V3QN-16L_ABI2", {kReject4410, kReject4410, kReject4410, kReject4410, kOk, kRemark133, kRemark133, kRemark133}},
    {"V3QN-16LX_ABI2", {kReject4410, kReject4410, kReject4410, kReject4410, kReject107, kOk, kRemark133, kRemark413}},
    {"V3QN-16F_ABI2", {kReject4410, kReject4410, kReject4410, kReject4410, kReject107, kReject107, kOk, kReject107}},
    {"V3QN-16FX_ABI2", {kReject4410, kReject4410, kReject4410, kReject4410, kReject107, kRemark413, kRemark133, kOk}},
    {"V3QN-16COM_ABI2", {kReject4410, kReject4410, kReject4410, kReject4410, kReject107, kOk, kRemark133, kOk}},
    {nullptr, {kReject107, kReject107, kReject107, kReject107, kReject107, kReject107, kReject107, kReject107}},
};
static_assert(kVariants[static_cast<size_t>(Variant::kOther)].text == nullptr);

// Each variant fits its own class alone, and the ABI halves never mix.
constexpr bool variants_consistent() {
  for (size_t v = 0; v < 10; ++v) {
    const bool abi = v >= 5;
    for (size_t c = 0; c < kClassCount; ++c)
      if ((kVariants[v].fits[c] == kReject4410) != (abi != (c >= 4))) return false;
  }
  return true;
}
static_assert(variants_consistent());

inline Fit fit_of(Variant v, ChipClass c) { return kVariants[static_cast<size_t>(v)].fits[static_cast<size_t>(c)]; }

}  // namespace qlib
