// Who a console tool of the frame is: the row that names its banner,
// version, output extension, default option file and completion line.
#pragma once

#include <string>
#include <string_view>

namespace frame {

struct ToolIdentity {
  const char* program;
  const char* banner;               // ends with the blank before the version
  const char* version;
  const char* output_extension;     // with its dot
  const char* default_option_file;  // looked for in $OPT, else <root>/lib/
  const char* completion_name;      // before " completed, ..."
  const char* reader_version;       // the object reader's version text (-@V); nullptr: no -@V
  const char* input_extension = ".abs";  // given to an input name without one
};

inline constexpr const char* kReaderVersion = "KvoOMF Library V03L01R00";
// omf2hex is built with a reader of its own.
inline constexpr const char* kHexReaderVersion = "KvoOMF Library V03L01R01";

inline constexpr ToolIdentity kConverterTools[] = {
    {"omf2srec", "MERIDAX KV-OMF to S-FORMAT Converter ", "V30L08", ".mhx", "omf2srec.opt", "omf2srec", kReaderVersion},
    {"omf2hex", "MERIDAX KV-OMF to HEX Converter ", "V30L01", ".hex", "omf2hex.opt", "omf2hex", kHexReaderVersion},
    {"omf2ihex", "MERIDAX KV-OMF to INTEL-HEX Converter ", "V30L08", ".ihx", "omf2ihex.opt", "omf2ihex", kReaderVersion},
    {"omf2ehex", "MERIDAX KV-OMF to INTEL-EXT-HEX Converter ", "V30L08", ".ehx", "omf2ehex.opt", "omf2ehex",
     kReaderVersion},
};
static_assert(sizeof kConverterTools / sizeof kConverterTools[0] == 4);

// The row of a converter by its program name; nullptr for another name.
constexpr const ToolIdentity* converter_identity(const char* program) {
  for (const ToolIdentity& t : kConverterTools)
    if (std::string_view(t.program) == program) return &t;
  return nullptr;
}
static_assert(converter_identity("omf2ehex") == &kConverterTools[3]);

}  // namespace frame
