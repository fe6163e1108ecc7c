/*
 * Lays out an absolute link in memory before its body records are written. Descriptors give each
 * piece an address, patterns and input text become blocks at those addresses, and the blocks are
 * merged into regions from which check sums are read and records cut. The order of calls matters:
 * generate_fill_sections supplies the descriptors that collect_data_block looks up, and its
 * patterns must be created first so that input text overwrites them. write_image comes last, as
 * the regions hold just the blocks gathered by then.
 */
#include "toolchain/link/output/output_image.h"

#include <algorithm>
#include <numeric>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

namespace {

constexpr size_t kTextHeader = 3;  // start offset, count
static_assert(kImageChunk <= omf::kMaxTextData);

// The last address of the 64 KiB bank: 0x12345 gives 0x1FFFF.
constexpr uint32_t bank_end(uint32_t address) { return address | 0xFFFF; }

// Whose bytes two blocks are: a new block header when this changes.
bool same_owner(const DataBlock& a, const DataBlock& b) {
  return a.module_number == b.module_number && a.piece_index == b.piece_index &&
         a.source_index == b.source_index && a.piece_address == b.piece_address;
}

}  // namespace

void OutputImage::add_descriptor(const OutputSectionDescriptor& d) {
  // The size before the push is the new descriptor's position. A repeated key leads to the later
  // descriptor, while the earlier one keeps its position.
  by_key_[key(d.module_number, d.piece_index)] = static_cast<uint32_t>(descriptors_.size());
  descriptors_.push_back(d);
}

void OutputImage::describe_module(const Module& module) {
  for (const SectionPiece* p : module.pieces) {
    OutputSectionDescriptor d;
    d.address = p->a.address;
    d.alignment = p->alignment;
    d.module_number = module.number;
    d.piece_index = p->index;
    d.copy_index = p->copy_index;
    d.redirect = p->b_fixed;
    d.r = p->r;
    d.w = p->w;
    if (!p->b_fixed) {
      add_descriptor(d);
      continue;
    }
    // The copy goes in first so that its position is known when the redirect is added. With four
    // descriptors present, the copy becomes number 4, d.copy is 4 and the redirect itself is
    // number 5.
    OutputSectionDescriptor copy = d;
    copy.address = p->b.address;
    copy.piece_index = p->copy_index;
    copy.redirect = false;
    copy.r = 1;
    copy.w = 0;
    add_descriptor(copy);
    d.copy = static_cast<uint32_t>(descriptors_.size() - 1);
    add_descriptor(d);
  }
}

// The pointer leads into a vector, so it holds only until the next add_descriptor.
const OutputSectionDescriptor* OutputImage::descriptor(uint32_t module_number, uint16_t index) const {
  const auto it = by_key_.find(key(module_number, index));
  return it == by_key_.end() ? nullptr : &descriptors_[it->second];
}

// Needs start <= end. The range 0x1FFF0 to 0x2000F becomes two sections of 16 bytes, 0x1FFF0 to
// 0x1FFFF and 0x20000 to 0x2000F.
void OutputImage::generate(AddressRange range, const std::array<uint8_t, 4>& pattern) {
  for (uint32_t s = range.start;;) {
    const uint32_t e = std::min(range.end, bank_end(s));
    GeneratedSection g;
    g.number = static_cast<uint32_t>(generated_.size());
    g.start = s;
    g.size = e - s + 1;
    g.pattern = pattern;
    generated_.push_back(g);
    OutputSectionDescriptor d;
    d.address = s;
    d.module_number = kGeneratedModule;
    d.piece_index = static_cast<uint16_t>(g.number);
    add_descriptor(d);
    DataBlock b;
    b.module_number = kGeneratedModule;
    b.piece_index = static_cast<uint16_t>(g.number);
    b.address = s;
    b.length = g.size;
    b.piece_address = s;
    // The creation number is also the block's index in blocks_; build and write rely on the two
    // being equal.
    b.creation = static_cast<uint32_t>(blocks_.size());
    b.generated = true;
    b.pattern = pattern;
    blocks_.push_back(b);
    // Tested before the step, so a range ending at 0xFFFFFFFF stops here instead of wrapping round
    // to 0.
    if (e == range.end) break;
    s = e + 1;
  }
}

bool OutputImage::collect(uint32_t module_number, uint16_t piece_index, uint16_t source_index, uint16_t offset,
                          std::span<const uint8_t> bytes) {
  const OutputSectionDescriptor* d = descriptor(module_number, piece_index);
  if (!d) return false;
  // From here on the block carries the copy's address and index, so the data lands at address B
  // and is written under the copy's header.
  if (d->redirect) d = &descriptors_[d->copy];
  // No block is made for an empty record: with length 0, end() would fall before the start.
  if (bytes.empty()) return true;
  DataBlock b;
  b.module_number = d->module_number;
  b.piece_index = d->piece_index;
  b.source_index = source_index;
  b.address = d->address + offset;
  b.length = static_cast<uint32_t>(bytes.size());
  b.piece_address = d->address;
  b.creation = static_cast<uint32_t>(blocks_.size());
  // An offset and not a pointer, since store_ may move its bytes as it grows.
  b.data = store_.size();
  store_.insert(store_.end(), bytes.begin(), bytes.end());
  blocks_.push_back(b);
  return true;
}

void OutputImage::build() {
  std::vector<uint32_t> order(blocks_.size());
  std::iota(order.begin(), order.end(), 0u);
  // Only the indices are sorted; blocks_ must stay in creation order for the owner numbers and the
  // laying of bytes below. The creation number as last key leaves no ties.
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    const DataBlock& a = blocks_[x];
    const DataBlock& b = blocks_[y];
    if (a.address != b.address) return a.address < b.address;
    if (a.module_number != b.module_number) return a.module_number < b.module_number;
    if (a.piece_index != b.piece_index) return a.piece_index < b.piece_index;
    return a.creation < b.creation;
  });
  regions_.clear();
  for (uint32_t i : order) {
    DataBlock& b = blocks_[i];
    ImageRegion* r = regions_.empty() ? nullptr : &regions_.back();
    // A bank end starts a region, unless the block runs on from one that
    // crosses it (a piece across a bank): no address may lie in two.
    const bool apart = r && (b.address > r->end + 1 || (bank_of(b.address) != bank_of(r->start) && b.address > r->end));
    // After a region 0x100 to 0x1FF, a block at 0x200 extends it and one at 0x201 starts another.
    // After 0x1FF00 to 0x1FFFF, a block at 0x20000 starts another although it adjoins.
    if (!r || apart) {
      ImageRegion n;
      n.start = b.address;
      n.end = b.end();
      n.module_number = b.module_number;
      n.piece_index = b.piece_index;
      n.source_index = b.source_index;
      n.piece_address = b.piece_address;
      n.number = static_cast<uint32_t>(regions_.size());
      regions_.push_back(std::move(n));
      r = &regions_.back();
    } else {
      // A block may lie wholly inside the region, so the end must not move back.
      r->end = std::max(r->end, b.end());
    }
    b.region = r->number;
  }
  // Sized only now that the ends are final. A region has no holes, so the blocks below overwrite
  // each of these zeros.
  for (ImageRegion& r : regions_) {
    r.bytes.assign(size_t{r.end - r.start} + 1, 0);
    r.owner.assign(r.bytes.size(), 0);
  }
  for (const DataBlock& b : blocks_) {
    ImageRegion& r = regions_[b.region];
    const size_t at = b.address - r.start;
    uint8_t* out = r.bytes.data() + at;
    if (b.generated)
      for (uint32_t k = 0; k < b.length; ++k) out[k] = b.pattern[(b.address + k) % 4];
    else
      std::copy_n(store_.data() + b.data, b.length, out);
    std::fill_n(r.owner.begin() + static_cast<std::ptrdiff_t>(at), b.length, b.creation);
  }
}

// Relies on regions being sorted and disjoint: the last one starting at or before the address is
// the only candidate, and it may still end short of it.
ImageRegion* OutputImage::region_at(uint32_t address) {
  auto it = std::upper_bound(regions_.begin(), regions_.end(), address,
                             [](uint32_t a, const ImageRegion& r) { return a < r.start; });
  if (it == regions_.begin()) return nullptr;
  --it;
  return address <= it->end ? &*it : nullptr;
}

// Addresses in no region are passed over without a call. With regions 0x100 to 0x1FF and 0x300 to
// 0x3FF, the range 0x180 to 0x30F gives 128 bytes, then 16.
void OutputImage::read(AddressRange range, const std::function<void(std::span<const uint8_t>)>& take) const {
  auto it = std::upper_bound(regions_.begin(), regions_.end(), range.start,
                             [](uint32_t a, const ImageRegion& r) { return a < r.start; });
  if (it != regions_.begin() && std::prev(it)->end >= range.start) --it;
  for (; it != regions_.end() && it->start <= range.end; ++it) {
    const uint32_t from = std::max(range.start, it->start);
    const uint32_t to = std::min(range.end, it->end);
    if (from > to) continue;
    take(std::span<const uint8_t>(it->bytes).subspan(from - it->start, to - from + 1));
  }
}

// Owners stay as they were, so the bytes are still written under the block that held the place.
// Addresses outside the regions are skipped.
void OutputImage::store(uint32_t address, std::span<const uint8_t> bytes) {
  for (size_t k = 0; k < bytes.size(); ++k)
    if (ImageRegion* r = region_at(address + static_cast<uint32_t>(k))) r->bytes[address + k - r->start] = bytes[k];
}

void OutputImage::write(const RecordSink& emit) const {
  omf::PartBuffer b;
  for (const ImageRegion& r : regions_) {
    const size_t size = r.bytes.size();
    for (size_t i = 0; i < size;) {
      const DataBlock& owner = blocks_[r.owner[i]];
      // A run ends where the owner changes or at kImageChunk: 600 bytes of one owner go out as
      // 240, 240 and 120, each with its own block header.
      size_t j = i + 1;
      while (j < size && j - i < kImageChunk &&
             (r.owner[j] == r.owner[i] || same_owner(blocks_[r.owner[j]], owner)))
        ++j;
      b.start(omf::kBlockHeader);
      b.put2(owner.module_number);
      b.put2(owner.piece_index);
      b.put2(owner.source_index);
      emit(b.frame(false));
      const uint32_t address = r.start + static_cast<uint32_t>(i);
      b.start(omf::kText);
      // Counted from the owner's piece, not the region, since a region can join several pieces.
      b.put2((address - owner.piece_address) & 0xFFFF);
      b.put1(static_cast<uint32_t>(j - i));
      b.put_bytes(r.bytes.data() + i, j - i);
      emit(b.frame(false));
      i = j;
    }
  }
}

bool image_in_force(const LinkContext& run) {
  return run.output_kind() == OutputKind::kAbsolute &&
         (!run.lists.fill_requests.empty() || !run.lists.check_sum_requests.empty());
}

uint32_t reserved_module_numbers(const LinkContext& run) { return image_in_force(run) ? kGeneratedModule + 1 : 0; }

bool generate_fill_sections(LinkContext& run, const InputState& input, OutputImage& image) {
  auto& sums = run.lists.check_sum_requests;
  bool cells_apart = true;
  for (const CheckSumRequest& request : sums) {
    if (!request.store) continue;
    const uint32_t first = request.store_address;
    const uint32_t last = first + stored_length(request.algorithm) - 1;
    // The ranges of all requests are searched, the request's own included: storing a sum inside
    // one would change bytes already summed.
    const bool inside = std::any_of(sums.begin(), sums.end(), [&](const CheckSumRequest& other) {
      return std::any_of(other.ranges.begin(), other.ranges.end(),
                         [&](const AddressRange& r) { return r.contains(first) || r.contains(last); });
    });
    if (inside) {
      message(run, Msg::kCheckSumInRange, request.text);
      cells_apart = false;
    }
  }
  // Left until here so that each such request is reported, and before the image is touched.
  if (!cells_apart) return false;
  for (size_t i = 0; i < run.inputs.size() && i < input.set_of_input.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    if (!set || run.inputs[i].unusable) continue;
    for (const Module* module : set->modules) image.describe_module(*module);
  }
  // Creation order decides overlaps: a fill range overwrites the check-sum patterns made here, and
  // input text collected later overwrites both.
  for (const CheckSumRequest& request : sums) {
    for (const AddressRange& r : request.ranges) image.generate(r, fill_pattern(request.fill, 8, ByteOrder::kLittle));
    // The zeroed cell gives the stored sum a region to be written into.
    if (request.store)
      image.generate({request.store_address, request.store_address + stored_length(request.algorithm) - 1},
                     fill_pattern(0, 8, ByteOrder::kLittle));
  }
  for (const FillRequest& request : run.lists.fill_requests)
    image.generate({request.start, request.end}, fill_pattern(request.value, request.width, request.order));
  return true;
}

void collect_data_block(LinkContext& run, OutputImage& image, const BodyPlace& place,
                        std::span<const uint8_t> text_body) {
  if (text_body.size() < kTextHeader) return;
  const uint16_t offset = static_cast<uint16_t>(text_body[0] << 8 | text_body[1]);
  // The count byte is held to what the body has: a count of 10 in an 8-byte body takes 5 bytes.
  const size_t count = std::min<size_t>(text_body[2], text_body.size() - kTextHeader);
  if (!image.collect(place.module->number, place.piece->index, place.source_index, offset,
                     text_body.subspan(kTextHeader, count)))
    message(run, Msg::kBadRecord, place.file->name);
}

void write_image(LinkContext& run, OutputImage& image, const RecordSink& emit) {
  image.build();
  // All sums are computed before any is stored, so each is taken over the image as built.
  for (CheckSumRequest& request : run.lists.check_sum_requests) {
    CheckSum sum(request);
    for (const AddressRange& r : request.ranges) image.read(r, [&](std::span<const uint8_t> bytes) { sum.feed(bytes); });
    request.result = sum.result();
  }
  for (const CheckSumRequest& request : run.lists.check_sum_requests) {
    if (!request.store) continue;
    const uint32_t length = stored_length(request.algorithm);
    // Only the first `length` of the four bytes are stored.
    const std::array<uint8_t, 4> bytes = stored_bytes(request.result, length, request.order);
    image.store(request.store_address, std::span<const uint8_t>(bytes.data(), length));
  }
  image.write(emit);
}

}  // namespace lnk
