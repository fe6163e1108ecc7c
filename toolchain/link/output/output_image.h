// The in-memory image of an absolute link with -fill or -cs: the
// sections the linker generates for the fill patterns and the check-sum
// ranges and cells, every text record of the input gathered as a data
// block, the blocks merged into regions, the check sums computed over
// them and stored, and the regions written as body records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/resolve/relocation.h"

namespace lnk {

// The most data bytes of one text record the image writes.
inline constexpr size_t kImageChunk = 240;
// The generated module's number; the input modules count from 1.
inline constexpr uint32_t kGeneratedModule = 0;

struct GeneratedSection {
  uint32_t number = 0;
  uint32_t start = 0;
  uint32_t size = 0;
  std::array<uint8_t, 4> pattern{};  // the byte at address a is pattern[a % 4]
};

// Where the data of one output section goes: a piece (address A), a
// read-only copy (address B, its index the copy index) or a generated
// section. A redirect hands its data to its copy.
struct OutputSectionDescriptor {
  uint32_t address = 0;
  uint16_t alignment = 1;
  uint32_t module_number = 0;
  uint16_t piece_index = 0;
  uint16_t copy_index = 0;
  bool redirect = false;
  uint8_t r = 0, w = 0;
  uint32_t copy = 0;  // a redirect's copy, by position among the descriptors
};

struct DataBlock {
  uint32_t module_number = 0;
  uint16_t piece_index = 0;
  uint16_t source_index = 0;
  uint32_t address = 0;
  uint32_t length = 0;
  uint32_t piece_address = 0;  // text offsets count from it
  uint32_t creation = 0;
  uint32_t region = 0;
  bool generated = false;      // its bytes are its pattern's
  std::array<uint8_t, 4> pattern{};
  size_t data = 0;             // else they begin here in the byte store
  uint32_t end() const { return address + length - 1; }
};

struct ImageRegion {
  uint32_t start = 0;
  uint32_t end = 0;  // inclusive
  uint32_t module_number = 0;  // of its first block
  uint16_t piece_index = 0;
  uint16_t source_index = 0;
  uint32_t piece_address = 0;
  uint32_t number = 0;
  std::vector<uint8_t> bytes;
  std::vector<uint32_t> owner;  // the block that gave each byte
};

using RecordSink = std::function<void(std::span<const uint8_t> part)>;

class OutputImage {
 public:
  void add_descriptor(const OutputSectionDescriptor& d);
  // The pieces of a module and, for a piece whose address B is fixed,
  // its read-only copy, which takes the piece's data.
  void describe_module(const Module& module);
  const OutputSectionDescriptor* descriptor(uint32_t module_number, uint16_t index) const;

  // A generated range, cut at every bank end: one section, descriptor
  // and block per part.
  void generate(AddressRange range, const std::array<uint8_t, 4>& pattern);
  const std::vector<GeneratedSection>& generated() const { return generated_; }

  // The data of a text record at `offset` in its piece; false when no
  // descriptor takes it.
  bool collect(uint32_t module_number, uint16_t piece_index, uint16_t source_index, uint16_t offset,
               std::span<const uint8_t> bytes);

  // Sorts the blocks, merges them into regions and lays their bytes in
  // creation order, so a later block overwrites an earlier one.
  void build();
  const std::vector<ImageRegion>& regions() const { return regions_; }
  const std::vector<DataBlock>& blocks() const { return blocks_; }

  // The bytes of the range, region part by region part, in address order.
  void read(AddressRange range, const std::function<void(std::span<const uint8_t>)>& take) const;
  // Bytes written byte by byte into whichever region holds each.
  void store(uint32_t address, std::span<const uint8_t> bytes);

  // Each region as runs of bytes of one owner, at most kImageChunk at a
  // time: a block header and a text record a run.
  void write(const RecordSink& emit) const;

 private:
  static uint64_t key(uint32_t module_number, uint16_t index) { return uint64_t{module_number} << 16 | index; }
  ImageRegion* region_at(uint32_t address);

  std::vector<OutputSectionDescriptor> descriptors_;
  std::unordered_map<uint64_t, uint32_t> by_key_;
  std::vector<GeneratedSection> generated_;
  std::vector<DataBlock> blocks_;
  std::vector<uint8_t> store_;
  std::vector<ImageRegion> regions_;
};

// With -fill or -cs in an absolute link.
bool image_in_force(const LinkContext& run);
// How many module numbers come before the input modules': the generated
// module, when there is one, takes number 0.
uint32_t reserved_module_numbers(const LinkContext& run);

// `generate_fill_sections`: the descriptors of the input modules, then
// the check-sum ranges and cells and the fill ranges as generated
// sections; false (after 4704) when a check sum would be stored inside a
// range that is summed, and nothing may be written.
bool generate_fill_sections(LinkContext& run, const InputState& input, OutputImage& image);

// `collect_data_block`: one text record part of the body being read
// (relocated already); 138 when no descriptor takes it.
void collect_data_block(LinkContext& run, OutputImage& image, const BodyPlace& place,
                        std::span<const uint8_t> text_body);

// `write_image`: regions built, check sums computed and stored, the
// regions written.
void write_image(LinkContext& run, OutputImage& image, const RecordSink& emit);

}  // namespace lnk
