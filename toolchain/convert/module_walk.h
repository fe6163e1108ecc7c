// The walk over an absolute module that the four converters from the
// module share: the module checks, the section table and the memory
// image, handed to the converter block by block.
#pragma once

#include <cstdint>
#include <span>

#include "common/frame/run.h"
#include "toolchain/convert/latch.h"

namespace convert {

struct ModuleFacts {
  bool has_entry = false;
  uint32_t entry = 0;  // the entry section's start plus the entry offset
};

// What a converter does with the image.
class ImageSink {
 public:
  virtual ~ImageSink() = default;
  // After the last section record, before any data.
  virtual void begin(const ModuleFacts& facts) = 0;
  // One block of the body; address + size - 1 never passes 0xFFFFFFFF.
  virtual void block(uint32_t address, std::span<const uint8_t> bytes) = 0;
  // After the module's end record was reached.
  virtual void end() = 0;
};

// Reads the module from run.in and hands it to sink. A block past the end
// of the address space is cut there, one that starts beyond it dropped,
// each with message 142 through the latch. False after a message that
// stops the conversion (a cut or corrupt module, one that is not
// absolute): end() is then not called.
bool walk_module(frame::Run& run, ImageSink& sink, WarningLatch& latch);

}  // namespace convert
