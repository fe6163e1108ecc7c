// The dialogs' tests: a simulator session whose windows a recording host
// frames, with data memory mapped where the memory dialogs work, and the
// dialogs' program loaded when a test asks for it.
#pragma once

#include <string>
#include <vector>

#include "debugger/windows/main/tests/windows_fixture.h"

namespace fixture {

class DialogsFixture : public WindowsFixture {
 protected:
  void SetUp() override;
  // Memory the simulator gives at these ranges.
  static void map(uint32_t start, uint32_t end);
  static void poke(uint32_t address, const std::vector<uint8_t>& bytes);
  static std::vector<uint8_t> peek(uint32_t address, size_t count);
  // The program with a long at 0x1000 (wide), an int, a structure (both)
  // and an array (counts).
  void load_marks();
  // What was shown: boxes, command-window lines and notices' texts.
  std::string shown();
};

}  // namespace fixture
