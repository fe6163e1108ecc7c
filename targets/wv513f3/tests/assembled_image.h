// The bytes and labels of a module the test build assembled (and linked):
// an object whose sections are all absolute, or an absolute module. The
// engine tests take the bytes under test from it, so that they are the
// assembler's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct AssembledImage {
  // Every byte of the module's text by its 24-bit address.
  std::map<uint32_t, uint8_t> bytes;
  // The public labels by name.
  std::map<std::string, uint32_t> labels;
  bool has_entry = false;
  uint32_t entry = 0;

  // The bytes from address up to the next label (or the end of the text
  // run), in address order.
  std::vector<uint8_t> bytes_from(uint32_t address) const;
  // The bytes of the label's statements: from it to the next label.
  std::vector<uint8_t> bytes_of(const std::string& label) const;
};

// Reads the module at path; false with the reason in why when it cannot
// be read, holds a section that is not absolute or a fixup that is left.
bool read_assembled_image(const std::string& path, AssembledImage& image, std::string& why);
