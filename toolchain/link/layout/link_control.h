// What an incremental-link module carries beside its modules: the
// linker-control records (the -sc, -gr, -ra and -ro lists it was linked
// with) and the global-section records (its merged sections), read back
// when it is the base of a link.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/omf/module_reader.h"
#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/output/output_file.h"

namespace lnk {

// One global-section record.
struct GlobalSection {
  uint8_t placement = 0;
  uint32_t b_address = 0;
  bool full_bank = false;
  uint32_t size = 0;
  uint16_t alignment = 0;
  uint8_t class_byte = 0;
  uint8_t access = 0;
  std::vector<std::pair<uint16_t, uint16_t>> links;  // module index, piece index
};

// A saved list appended to the run's lists; false when malformed.
bool read_linker_control(LinkContext& run, std::span<const uint8_t> body);
// The global-section record by the object-file library's decoder.
bool read_global_section(omf::OmfReader& decoder, std::span<const uint8_t> body, std::vector<GlobalSection>& sections);
// The base's sections entered into the section table, linked to its pieces.
void enter_global_sections(LayoutState& layout, ModuleSet& set, const std::vector<GlobalSection>& sections);

// The writer's records of an incremental output: the four lists (each
// when not empty), then one global-section record per section.
void write_linker_control(const LinkContext& run, OutputFile& out);
void write_global_sections(const LayoutState& layout, OutputFile& out);

}  // namespace lnk
