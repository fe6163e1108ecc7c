#include "toolchain/lib/chip_class.h"

namespace qlib {

std::optional<ChipClass> class_of_family(std::string_view family) {
  for (const FamilyRow& row : kFamilies)
    if (family == row.family) return row.chip_class;
  return std::nullopt;
}

ChipClass abi2_of(ChipClass c) {
  if (c == ChipClass::kNone || static_cast<size_t>(c) >= 4) return c;
  return static_cast<ChipClass>(static_cast<size_t>(c) + 4);
}

Variant variant_of(std::string_view family_text) {
  for (size_t v = 0; v + 1 < kVariantCount; ++v)
    if (family_text == kVariants[v].text) return static_cast<Variant>(v);
  return Variant::kOther;
}

}  // namespace qlib
