// Relocation while the writer copies a module's program bodies: the
// fixup items of a text record evaluated against the symbols and places and
// patched into the saved record, their messages at the item's source
// position.
#pragma once

#include <cstdint>
#include <span>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/resolve/fixup_eval.h"

namespace lnk {

// The body being written: its module, piece and source file.
struct BodyPlace {
  InputFile* file = nullptr;
  Module* module = nullptr;
  SectionPiece* piece = nullptr;
  uint16_t source_index = 0;
};

// One fixup record part (its body) applied to the saved text record's
// body; `scratch` is the caller's, kept from record to record.
void relocate(LinkContext& run, const LayoutState& layout, const BodyPlace& place, std::span<const uint8_t> fixup_body,
              std::span<uint8_t> text_body, FixupScratch& scratch);

}  // namespace lnk
