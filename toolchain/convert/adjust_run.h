// -adjust of omf2srec and omf2hex: the converter writes its image into a
// temporary file, and the adjuster of its format (srecadj, ihexadj) makes
// the output of it, started with an option file that carries the range
// and the other settings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "common/frame/run.h"
#include "toolchain/convert/module_walk.h"

namespace convert {

struct AddressRange {
  uint32_t start = 0;
  uint32_t end = 0;
};

// The settings the command line gives for the adjuster.
struct AdjustOptions {
  bool adjust = false;
  std::optional<uint32_t> st;
  std::optional<uint32_t> len;
  std::optional<AddressRange> ran;
  std::optional<uint8_t> pad;  // -p with a byte alone
  std::string pad_text;        // that -p as typed, for the message refusing it without -adjust
};

// The values of -ST and -len, and -ran's "start,end": message 103 with the
// option as typed when missing or malformed (nothing is taken then).
void take_adjust_number(frame::Run& run, frame::Tokens& rest, const char* option, std::optional<uint32_t>& into);
void take_adjust_range(frame::Run& run, frame::Tokens& rest, std::optional<AddressRange>& into);

// The checks after the parse: without -adjust, message 102 for each of
// -ST, -ran and -len given; with it, the temporary file the converter
// writes (run.adjust_output), so the frame opens no output.
void check_adjust_options(frame::Run& run, const AdjustOptions& options);

// What the converter's format adds to the adjuster's run.
struct AdjusterCall {
  const char* program;      // in the tool root's bin/
  const char* form_option;  // "-S1", "-I16" ... handed on, or nullptr
  uint32_t data_last;       // the data range is handed on capped at this address
};

// The lowest and highest address of the blocks of the module, as the
// adjuster is handed them when -ran does not give a range. Every block
// counts, also one the converter then cuts or drops.
class DataRangeTap : public ImageSink {
 public:
  explicit DataRangeTap(ImageSink& inner) : inner_(inner) {}
  void begin(const ModuleFacts& facts) override { inner_.begin(facts); }
  void block(uint32_t address, std::span<const uint8_t> bytes) override;
  void end() override { inner_.end(); }
  const std::optional<AddressRange>& range() const { return range_; }

 private:
  ImageSink& inner_;
  std::optional<AddressRange> range_;
};

// The temporary output, opened for the image (message 113 when it cannot
// be), and closed: message 114 when a write or the close failed.
std::FILE* open_adjust_output(frame::Run& run);
bool close_adjust_output(frame::Run& run, std::FILE* file);

// Writes the adjuster's option file and runs the adjuster on the closed
// temporary output, when the run has no error so far. The range is -ran's,
// else the data range; with neither (a module without data) message 143
// and no adjuster. One that cannot be started is message 113 with its
// path; the run's exit code becomes at least the adjuster's.
void run_adjuster(frame::Run& run, const AdjustOptions& options, const std::optional<AddressRange>& data,
                  const AdjusterCall& call);

}  // namespace convert
