// Fuzz target of the source analyser's project readers (libFuzzer): the
// first byte picks the reader. 0-63: the rest is an analysis project file
// (.anp), read as an open reads it (from a scratch file, which the reader
// may rewrite); 64-127: a compiler data file of the family the byte's low
// bits name, read back, and a read image written and read again must give
// the same image; 128-255: a compile-option file through the switch
// converter of that family and the option-text extraction in both forms.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "analyzer/cinspect/app/project_io.h"
#include "analyzer/cinspect/options/compiler_data.h"
#include "analyzer/cinspect/options/option_text.h"
#include "analyzer/cinspect/options/switch_converter.h"
#include "platform/tempfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int family = pick & 3;
  if (pick < 64) {
    std::string dir = plat::temp_dir();
    if (dir.empty()) dir = "/tmp/";
    const std::optional<std::string> made = plat::make_unique_file(dir + "cinspect_fuzz", ".anp");
    if (!made) return 0;
    const std::string& path = *made;
    const bool whole = static_cast<bool>(std::ofstream(path, std::ios::binary).write(body.data(), body.size()));
    if (whole) {
      cinspect::CAnaProject p;
      cinspect::ProjectFiles files;
      const cinspect::ProjectReadResult r = cinspect::read_project_file(path, p, files, {});
      if (r.answer == 1 && p.sources.size() > files.size()) std::abort();
    }
    ::unlink(path.c_str());
  } else if (pick < 128) {
    cinspect::CCompilerData d(family);
    if (d.read_image(body)) {
      const std::string image = d.data_image();
      cinspect::CCompilerData again(family);
      if (!again.read_image(image) || again.data_image() != image) std::abort();
    }
  } else {
    cinspect::CCompOptSettings s = cinspect::default_settings(family, true);
    const cinspect::SwitchCollection c = cinspect::collect_switches(family, body, s);
    if (family == cinspect::FAMILY_742) cinspect::ConvertSwitches742(c, s);
    if (family == cinspect::FAMILY_513) cinspect::ConvertSwitches513(c, s);
    if (family == cinspect::FAMILY_318) cinspect::ConvertSwitches318(c, s);
    cinspect::ExtractOptionText(body, cinspect::OptionTextMode::kIde, "/prj", {"/opt/m/lib/inc"}, s);
    cinspect::ExtractOptionText(body, cinspect::OptionTextMode::kChecker, "/prj", {}, s);
  }
  return 0;
}
