// The Intel HEX image of an absolute module in the 16-, 20- or 32-bit
// form: data records under 02 and 04 bases, fill, start and end records.
#pragma once

#include <optional>

#include "toolchain/convert/coverage.h"
#include "toolchain/convert/fill_option.h"
#include "toolchain/convert/line_writer.h"
#include "toolchain/convert/module_walk.h"

namespace convert {

enum class HexForm : uint8_t { k16, k20, k32 };

struct HexImageOptions {
  HexForm form = HexForm::k32;
  // omf2ehex's image: a start record first, rewritten in place with the
  // entry, and a base record before the fill of every segment.
  bool leading_start = false;
  // A start record before the end record (omf2hex -entry).
  bool entry_record = false;
  std::optional<FillArea> fill;
};

// The highest address of a form.
constexpr uint32_t hex_form_last(HexForm form) {
  return form == HexForm::k16 ? 0xFFFF : form == HexForm::k20 ? 0xFFFFF : 0xFFFFFFFF;
}

class HexImage : public ImageSink {
 public:
  HexImage(frame::Run& run, std::FILE* out, const HexImageOptions& options, WarningLatch& latch)
      : run_(run), options_(options), latch_(latch) {
    out_.file = out;
  }
  void begin(const ModuleFacts& facts) override;
  void block(uint32_t address, std::span<const uint8_t> bytes) override;
  void end() override;

 private:
  void select_segment(uint32_t segment, bool always);
  void drop_segment_base();
  void drop_linear_base();
  void data_records(uint32_t first, const uint8_t* bytes, size_t n);
  void fill_segment(uint32_t segment, uint32_t first, uint32_t last);
  void entry_record();

  frame::Run& run_;
  HexImageOptions options_;
  WarningLatch& latch_;
  LineWriter out_;
  ModuleFacts facts_;
  uint32_t current_ = 0;       // the 64 KiB segment whose base is in force
  bool segment_base_ = false;  // an 02 base is in force
  bool linear_base_ = false;   // an 04 base is in force
  bool linear_used_ = false;   // data above 0xFFFFF: the entry goes in an 05 record
  Coverage coverage_;
};

}  // namespace convert
