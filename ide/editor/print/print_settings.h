// What the control keeps of how it prints, for as long as it lives
// (nothing of it is saved), and what one job prints of it.
#pragma once

#include <cstdint>
#include <string>

namespace uxo {

// Which of name, date and time, page a header or footer carries.
struct HeadParts {
  bool name = true;
  bool date = true;
  bool page = true;
  uint8_t bits() const { return uint8_t((name ? 1 : 0) | (date ? 2 : 0) | (page ? 4 : 0)); }
};

struct PrintSettings {
  std::string face = "FixedSys";  // follows the editor's font
  int16_t points = 14;
  int columns = 1;  // 1 to 4
  bool header = false;
  bool footer = false;
  bool numbers = false;
  int16_t emphasis_kind = -1;  // -1 none, else the index 0-7 of a keyword kind
  uint32_t top_margin = 0;     // tenths of a millimetre
  uint32_t left_margin = 0;
  HeadParts header_parts;
  HeadParts footer_parts;
  std::string document_name;  // as the last successful load was given it
};

// What the print dialog chose for one job.
struct JobSelection {
  bool all = true;
  bool range = false;
  int first_page = -1, last_page = -1;  // 1-based, with range
  bool selection = false;
  bool collate = false;
  int copies = 1;
};

}  // namespace uxo
