/*
 * Builds an S-format file from the blocks of a module as they arrive. begin writes the S0 record,
 * block cuts the bytes into data records and notes what it wrote, and end works from those notes:
 * coverage_ shows the gaps to fill and written_ the forms that need an end record. So end must
 * come after the last block.
 */
#include "toolchain/convert/srec_image.h"

#include <algorithm>

namespace convert {

namespace {

// The forms by address: S1 below 0x10000, S2 below 0x1000000, S3 above.
struct SrecForm {
  char data_type;
  char end_type;
  uint32_t last;  // the highest address the form holds
};
inline constexpr SrecForm kSrecForms[] = {
    {'1', '9', 0xFFFF},
    {'2', '8', 0xFFFFFF},
    {'3', '7', 0xFFFFFFFF},
};
// block and end walk the rows upwards and take the first that holds an address, which needs rising
// limits.
static_assert(kSrecForms[0].last < kSrecForms[1].last && kSrecForms[1].last < kSrecForms[2].last);

// The type indexes the table directly, so it must be '1' to '3'.
const SrecForm& form_of(char data_type) { return kSrecForms[data_type - '1']; }

int width_of(char data_type) { return srec_address_width(data_type); }

}  // namespace

void SrecImage::begin(const ModuleFacts& facts) {
  facts_ = facts;
  const std::string& text = options_.header_text;
  const size_t n = std::min(text.size(), kSrecHeaderText);
  out_.put(srec_put_record(out_.line, '0', 0, 2, reinterpret_cast<const uint8_t*>(text.data()), n));
}

void SrecImage::records(char type, uint32_t first, const uint8_t* bytes, size_t n) {
  if (n == 0) return;
  written_[type - '0'] = true;
  coverage_.add(first, first + static_cast<uint32_t>(n - 1));
  const int width = width_of(type);
  for_each_record(first, first + static_cast<uint32_t>(n - 1), [&](uint32_t at, size_t count) {
    out_.put(srec_put_record(out_.line, type, at, width, bytes + (at - first), count));
  });
}

void SrecImage::block(uint32_t a, std::span<const uint8_t> bytes) {
  const uint32_t b = a + static_cast<uint32_t>(bytes.size() - 1);
  if (options_.forced) {
    const SrecForm& f = form_of(options_.forced);
    // A block wholly above the forced form is dropped with a message; one that crosses the limit
    // keeps its lower part. With '1' forced, 32 bytes at 0xFFF0 keep 0xFFFF - 0xFFF0 + 1 = 16.
    if (a > f.last) {
      latch_.show(run_, Msg::kAddressBeyondForm, a);
      return;
    }
    size_t n = bytes.size();
    if (b > f.last) {
      latch_.show(run_, Msg::kAddressBeyondForm, b);
      n = f.last - a + 1;
    }
    records(f.data_type, a, bytes.data(), n);
    return;
  }
  // Each part in the form its addresses need, in address order.
  uint32_t at = a;
  for (const SrecForm& f : kSrecForms) {
    if (at > f.last) continue;
    const uint32_t last = std::min(b, f.last);
    // Without a forced form the same 32 bytes become 16 in S1 at 0xFFF0 and 16 in S2 at 0x10000.
    records(f.data_type, at, bytes.data() + (at - a), last - at + 1);
    if (last == b) return;
    // This cannot wrap: the last row holds every 32-bit address, so the return above is taken
    // there.
    at = last + 1;
  }
}

void SrecImage::fill_records(char type, uint32_t first, uint32_t last) {
  uint8_t bytes[kDataPerRecord];
  std::fill(bytes, bytes + kDataPerRecord, options_.fill->byte);
  const int width = width_of(type);
  coverage_.gaps(first, last, [&](uint32_t lo, uint32_t hi) {
    // Marked only when a gap exists, so a fill area already covered by data calls for no end
    // record.
    written_[type - '0'] = true;
    for_each_record(lo, hi, [&](uint32_t at, size_t count) {
      out_.put(srec_put_record(out_.line, type, at, width, bytes, count));
    });
  });
}

void SrecImage::end_record(char type, uint32_t address) {
  out_.put(srec_put_record(out_.line, type, address, width_of(type), nullptr, 0));
}

void SrecImage::end() {
  // The fill goes where no data is, in the form of its addresses whatever
  // form the data was forced into.
  if (options_.fill) {
    const FillArea& fill = *options_.fill;
    uint32_t at = fill.start;
    for (const SrecForm& f : kSrecForms) {
      if (at > f.last) continue;
      const uint32_t last = std::min(fill.end, f.last);
      fill_records(f.data_type, at, last);
      if (last == fill.end) break;
      at = last + 1;
    }
  }
  const uint32_t entry = facts_.has_entry ? facts_.entry : 0;
  // An entry too high for the record's address field is written as 0, not cut to its low bytes.
  auto fitting = [&](const SrecForm& f) { return entry <= f.last ? entry : 0; };
  if (options_.forced) {
    const SrecForm& f = form_of(options_.forced);
    end_record(f.end_type, fitting(f));
    return;
  }
  // One end record for each form written, widest first; the first of them
  // carries the entry.
  bool first = true;
  for (int i = 2; i >= 0; --i) {
    const SrecForm& f = kSrecForms[i];
    // When no form was written, the S1 row still gives an S9, so the file never lacks an end
    // record.
    if (!written_[f.data_type - '0'] && !(i == 0 && first)) continue;
    end_record(f.end_type, first ? fitting(f) : 0);
    first = false;
  }
}

}  // namespace convert
