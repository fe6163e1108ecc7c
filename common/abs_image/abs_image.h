// The text and public labels of an object whose sections are all
// absolute, or of an absolute module, as a loader places them: a section
// select makes its section's start the base, and every text record lies
// at base + offset. The simulator host's loader and the engine tests read
// modules through it; it writes nothing anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace abs_image {

struct Text {
  uint32_t address;  // base + offset, as the records give them
  std::vector<uint8_t> bytes;
};

struct Label {
  uint32_t address;  // 24-bit
  std::string name;
};

struct Image {
  std::vector<Text> texts;    // in file order, one a text record
  std::vector<Label> labels;  // in file order
  size_t byte_count = 0;      // of all the texts
  bool has_entry = false;     // the module header names an entry point
  // The entry point, when the header names one in a known section.
  std::optional<uint32_t> entry;
};

// Why a module cannot be read as a whole, or refused (an empty text when
// it was read). Nothing of a refused module is to be used.
struct Refusal {
  enum class Kind {
    kNone,
    kCannotOpen,
    kSectionOutsideModule,
    kNotAbsolute,     // `section` names it
    kUnknownSection,  // text of a section no record announced
    kDamagedText,
    kFixupLeft,
    kUnreadable,  // `status` holds the reader's code
    kNoModule,
    kCutShort,  // the file ends before the module's end record
  };
  Kind kind = Kind::kNone;
  std::string section;
  int status = 0;
};

// Reads the module at path into image: its text and labels from the parts
// before the debug part, every record framed and checked to the end record.
Refusal read(const std::string& path, Image& image);

// The refusal in words, as the simulator host prints it after the path.
std::string reason(const Refusal& refusal);

}  // namespace abs_image
