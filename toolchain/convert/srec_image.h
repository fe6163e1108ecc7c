// The S-format image of an absolute module: S0, data records of the
// forced form or of the form each address needs, fill, end records.
#pragma once

#include <optional>
#include <string>

#include "toolchain/convert/coverage.h"
#include "toolchain/convert/fill_option.h"
#include "toolchain/convert/line_writer.h"
#include "toolchain/convert/module_walk.h"

namespace convert {

// 0: no forced form, else the data record type forced ('1' to '3').
struct SrecImageOptions {
  char forced = 0;
  std::optional<FillArea> fill;
  std::string header_text;  // the output's name without folder and extension
};

class SrecImage : public ImageSink {
 public:
  SrecImage(frame::Run& run, std::FILE* out, const SrecImageOptions& options, WarningLatch& latch)
      : run_(run), options_(options), latch_(latch) {
    out_.file = out;
  }
  void begin(const ModuleFacts& facts) override;
  void block(uint32_t address, std::span<const uint8_t> bytes) override;
  void end() override;

 private:
  void records(char type, uint32_t first, const uint8_t* bytes, size_t n);
  void fill_records(char type, uint32_t first, uint32_t last);
  void end_record(char type, uint32_t address);

  frame::Run& run_;
  SrecImageOptions options_;
  WarningLatch& latch_;
  LineWriter out_;
  ModuleFacts facts_;
  bool written_[4] = {};  // by data type '1' to '3'
  Coverage coverage_;
};

}  // namespace convert
