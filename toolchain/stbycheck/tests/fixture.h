// Absolute modules shaped as the linker writes them (format 1: the start
// record, the 0x84 header, per module its summary, section records and
// external lists, the body pairs, the debug part the assembler wrote with
// its module index renumbered, the end record), for the check's tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/omf_builder/module_builder.h"

namespace stby_test {

using omf_builder::Body;
using omf_builder::Bytes;

struct FxSection {
  uint32_t bank = 0;
  uint32_t offset = 0;
  uint32_t size = 0;             // 0x10000 with the full-bank flag
  uint8_t type = 0;              // 0 code
  uint8_t sub_kind = 0;
  std::vector<uint8_t> data;     // written from data_offset on
  uint32_t data_offset = 0;
};

struct FxLine {
  uint16_t file = 0;
  uint16_t line = 0;
  uint16_t section = 0;
  uint32_t offset = 0;
};

struct FxFunction {
  uint16_t section = 0;
  uint32_t offset = 0;
  uint32_t size = 0;
};

struct FxModule {
  std::string name = "m";
  std::string language = "A_V3QN-16";
  std::vector<std::string> files = {"src/a.asm"};
  std::vector<FxSection> sections;
  bool debug = true;
  std::vector<FxLine> lines;
  std::vector<FxFunction> functions;
  bool items = true;             // a label, a value and an external, as the assembler writes them
};

struct FxImage {
  std::vector<FxModule> modules;
  std::string family = "V3QN-16LX";
  std::string minor = "03";      // the header's version digits after "01"
  uint8_t module_kind = 0;
  int address_size = 2;
  // Raw records put between the program part and the debug part.
  Bytes before_debug;
};

Bytes absolute_module(const FxImage& image);

// An object the assembler wrote with -g made into what the linker writes
// of it: the absolute header with its tool name and error level, summary
// version 0, the code section placed at 0x1000; `patch` may change any
// record body (kind, body) on the way. Empty when the file cannot be read.
Bytes as_linked(const std::string& path, const std::function<void(int, Bytes&)>& patch = {});

// The module the damage tests take apart: two modules, code and data
// sections, items, a function and line tables.
FxImage rich_image();

}  // namespace stby_test
