// What the input phase reads from the object files and libraries: the
// module set of each input, their modules and section pieces, the
// libraries the modules ask for, the entry point a header gives and what
// the summaries say of the memory model. Input writes it; the phases
// after it read it, and fill in the fields of its records that are theirs
// (a piece's places, a module's copy count, where a set's debug
// information starts), which they reach through the links between them.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "common/omf/module_reader.h"
#include "toolchain/link/layout/link_model.h"
#include "toolchain/link/layout/record_arena.h"

namespace lnk {

struct InputState {
  // The object-file library's decoder of the inputs' record bodies; the
  // names it decodes stay in its pool for the run, so the records take
  // them as they are.
  omf::OmfReader decoder;
  std::deque<ModuleSet> sets;
  std::vector<ModuleSet*> set_of_input;  // by input index; null when none
  RecordArena<Module> modules;
  RecordArena<SectionPiece> pieces;
  std::vector<std::string_view> requested_libraries;
  // The entry point of the first header that gives one (-e replaces it
  // in the resolution).
  EntryPoint entry;
  // The number the next module read takes; the first ones may be kept for
  // the generated module.
  uint32_t modules_read = 0;
  bool model_set = false;
  uint8_t model_byte = 0;
  bool reserved_set = false;
  uint8_t reserved_byte = 0;
  std::string_view family_word;
};

}  // namespace lnk
