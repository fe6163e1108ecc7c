#include "toolchain/convert/module_walk.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/omf/module_reader.h"

namespace convert {

namespace {

using omf::OmfReader;
using omf::OmfRecordPtr;

// The kinds the walk reads without decoding: symbol lists, linker-control
// and debug records.
constexpr int kPassedOver1[] = {0x05, 0x14, 0x16, 0x30, 0x32, 0x34, 0x42, 0x43, 0x46,
                                0x48, 0x4A, 0x50, 0x52, 0x54, 0x58, 0x70, 0x7F};
constexpr int kPassedOver2[] = {0x85, 0x94, 0x96, 0x97, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xC1, 0xC2, 0xC3, 0xC4,
                                0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD2, 0xD4,
                                0xD8, 0xF0, 0xFF};
// Between the module summaries, and before the first body.
constexpr int kBetweenSummaries[] = {0x14, 0x16, 0x70, 0x94, 0x96, 0x97, 0xF0};
constexpr int kTagged[] = {0x70, 0xF0};
constexpr int kEndKinds[] = {0x30, 0x7F, 0xB0, 0xFF};
constexpr int kFinalEnd[] = {0x7F, 0xFF};

// Format-1 kinds and their format-2 twins.
enum Kind : int {
  kStart1 = 0x80,
  kStart2 = 0x81,
  kStringTable = 0x82,
  kHeader = 0x04,
  kSummary = 0x10,
  kSection = 0x12,
  kPosition = 0x20,
  kData = 0x22,
};
constexpr int twin(int kind) { return kind | 0x80; }

template <size_t N>
constexpr bool one_of(int kind, const int (&kinds)[N]) {
  return std::find(kinds, kinds + N, kind) != kinds + N;
}
static_assert(one_of(0x7F, kPassedOver1) && one_of(0xFF, kPassedOver2) && !one_of(0x22, kPassedOver1));

struct Walk {
  frame::Run& run;
  WarningLatch& latch;
  OmfReader reader;
  std::vector<std::vector<uint32_t>> sections;  // start addresses by module and section
  int kind = 0;
  OmfRecordPtr record;
  omf::OmfBodyPosition position;  // the image's records, decoded in place
  omf::OmfBodyData data;

  Walk(frame::Run& r, WarningLatch& l) : run(r), latch(l) { omf::omf_reader_init(reader, 0, 0, 0, 0); }
  ~Walk() { omf::omf_reader_free(reader); }

  bool fail(Msg id) {
    input_message(run, id);
    return false;
  }

  // The reader's codes as the converters report them.
  bool fail_code(omf::OmfStatus code) {
    switch (code) {
      case omf::OmfStatus::kCheckByte: return fail(Msg::kChecksum);
      case omf::OmfStatus::kReadError:
        frame::message(run, Msg::kReadError, frame::with_text(*run.input));
        return false;
      case omf::OmfStatus::kNoMemory:
        frame::message(run, Msg::kNoMemory);
        return false;
      default: return fail(Msg::kFormat);
    }
  }

  bool passed_over(int k) const { return reader.format == 2 ? one_of(k, kPassedOver2) : one_of(k, kPassedOver1); }

  // The next record's frame; its body stays in the reader's buffers until
  // the next read. False after a message.
  bool next_frame(std::span<const uint8_t>& body) {
    frame::check_abort(run);
    record.reset();
    uint32_t length = 0;
    if (const omf::OmfStatus e = omf::omf_read_record(reader, run.in, body, kind, length); e != omf::OmfStatus::kOk) {
      // A read that Ctrl-C cut short is no fault of the module: the run
      // ends as an interruption, without a message.
      frame::check_abort(run);
      return fail_code(e);
    }
    return true;
  }
  bool next_frame() {
    std::span<const uint8_t> body;
    return next_frame(body);
  }
  // The next record, decoded only when the walk uses its kind.
  bool next() {
    std::span<const uint8_t> body;
    if (!next_frame(body)) return false;
    if (passed_over(kind)) return true;
    if (const omf::OmfStatus e = omf::omf_decode_record(reader, kind, body, record); e != omf::OmfStatus::kOk)
      return fail_code(e);
    return true;
  }
  bool is(int base) const { return kind == (reader.format == 2 ? twin(base) : base); }

  template <class T>
  const T* as() const {
    return omf::omf_as<T>(record);
  }

  bool start_record() {
    if (!next()) return false;
    const auto* s = as<omf::OmfStartRecord>();
    if ((kind != kStart1 && kind != kStart2) || !s) return fail(Msg::kFormat);
    const uint8_t* b = s->bytes;
    if (b[0] != 3 || b[1] != 2 || b[2] != 3) return fail(Msg::kFormat);
    if (kind == kStart1) {
      if (b[3] != 3 || b[5] != 0xFF || (b[4] != 0 && b[4] != 0xFF)) return fail(Msg::kFormat);
      return true;
    }
    auto flag = [](uint8_t v) { return v == 0 || v == 1 || v == 0xFF; };
    const uint16_t major = s->version[0], second = s->version[1];
    const bool version_ok = (major == 2 && (second == 1 || second == 2)) || (major == 3 && second == 1);
    if (b[3] != 7 || !flag(b[4]) || !flag(b[5]) || !version_ok) return fail(Msg::kFormat);
    // Only a tagged record may stand before the string table.
    do {
      if (!next()) return false;
    } while (kind == omf::twin(omf::kLinkerControl));
    return kind == kStringTable ? true : fail(Msg::kFormat);
  }

  bool header(const omf::OmfModuleHeader*& out) {
    do {
      if (!next()) return false;
    } while (one_of(kind, kTagged));
    const auto* h = as<omf::OmfModuleHeader>();
    if (!is(kHeader) || !h) return fail(Msg::kFormat);
    if (h->header_kind != 0) return fail(Msg::kNotAbsolute);
    if (reader.format == 1 && (h->version_major != 1 || h->version_third < 2 || h->version_third > 3))
      return fail(Msg::kFormat);
    // A module the linker wrote with warnings (its error level 1) is still
    // a whole program.
    if (h->header_flag == 1 || h->optional_flag == 1) input_message(run, Msg::kLinkedWithWarnings);
    if (run.worst >= 2) return false;
    out = h;
    return true;
  }

  bool module_tables(uint32_t modules) {
    for (uint32_t m = 0; m < modules; ++m) {
      do {
        if (!next()) return false;
      } while (one_of(kind, kBetweenSummaries));
      const auto* s = as<omf::OmfModuleSummary>();
      if (!is(kSummary) || !s) return fail(Msg::kFormat);
      const uint32_t count = s->section_count;
      std::vector<uint32_t>& starts = sections.emplace_back();
      for (uint32_t i = 0; i < count; ++i) {
        do {
          if (!next()) return false;
        } while (one_of(kind, kTagged));
        const auto* sec = as<omf::OmfSectionRecord>();
        if (!is(kSection) || !sec) return fail(Msg::kFormat);
        starts.push_back(sec->start_address);
      }
    }
    return true;
  }

  // The start address of a section, checked against the table.
  const uint32_t* section_start(uint32_t module, uint32_t section) const {
    if (module >= sections.size() || section >= sections[module].size()) return nullptr;
    return &sections[module][section];
  }

  void hand_over(ImageSink& sink, uint32_t start, const omf::OmfBodyData& data) {
    const uint64_t first = uint64_t{start} + data.offset;
    size_t n = std::min<size_t>(data.bytes.size(), data.count);
    if (n == 0) return;
    constexpr uint64_t kSpace = uint64_t{1} << 32;
    if (first >= kSpace) {
      latch.show(run, Msg::kAddressWrap, static_cast<uint32_t>(first));
      return;
    }
    if (first + n > kSpace) {
      latch.show(run, Msg::kAddressWrap, static_cast<uint32_t>(first));
      n = static_cast<size_t>(kSpace - first);
    }
    sink.block(static_cast<uint32_t>(first), std::span<const uint8_t>(data.bytes.data(), n));
  }

  // The next record's frame past tagged records, not decoded.
  bool next_untagged(std::span<const uint8_t>& body) {
    do {
      if (!next_frame(body)) return false;
    } while (one_of(kind, kTagged));
    return true;
  }

  // The image: pairs of a body position and its data, up to an end kind.
  // They are most of the module, so each is decoded into the walk's own
  // structures, which nothing allocates once the data has grown to the
  // longest record's, rather than into a record made for it.
  bool image(ImageSink& sink) {
    std::span<const uint8_t> body;
    do {
      if (!next_frame(body)) return false;
    } while (one_of(kind, kBetweenSummaries));
    while (!one_of(kind, kEndKinds)) {
      if (!is(kPosition)) return fail(Msg::kFormat);
      if (const omf::OmfStatus e = omf::omf_decode_body_position(reader, body, position); e != omf::OmfStatus::kOk)
        return fail_code(e);
      const uint32_t* start = section_start(position.module_index, position.section_index);
      if (!start) return fail(Msg::kFormat);
      const uint32_t base = *start;
      if (!next_untagged(body)) return false;
      if (!is(kData)) return fail(Msg::kFormat);
      if (const omf::OmfStatus e = omf::omf_decode_body_data(reader, body, data); e != omf::OmfStatus::kOk)
        return fail_code(e);
      hand_over(sink, base, data);
      if (!next_untagged(body)) return false;
    }
    // The debug part is not converted, but a module cut inside it is
    // still a cut module.
    while (!one_of(kind, kFinalEnd))
      if (!next_frame()) return false;
    return true;
  }
};

}  // namespace

bool walk_module(frame::Run& run, ImageSink& sink, WarningLatch& latch) {
  Walk w(run, latch);
  const omf::OmfModuleHeader* h = nullptr;
  if (!w.start_record()) return false;
  if (!w.header(h)) return false;
  // The header record goes when the next one is read.
  const uint32_t modules = h->module_count;
  const bool has_entry = h->entry_flag == 1;
  const uint32_t entry_module = h->entry_module, entry_section = h->entry_section, entry_offset = h->entry_offset;
  if (!w.module_tables(modules)) return false;
  ModuleFacts facts;
  if (has_entry) {
    const uint32_t* start = w.section_start(entry_module, entry_section);
    if (!start) return w.fail(Msg::kFormat);
    facts.has_entry = true;
    facts.entry = *start + entry_offset;
  }
  sink.begin(facts);
  if (!w.image(sink)) return false;
  sink.end();
  return true;
}

}  // namespace convert
