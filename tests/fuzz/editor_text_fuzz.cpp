// Fuzz target of the source tools' editor readers (libFuzzer): the input
// is read as a keyword file in both its forms and as a source the editor
// loads; a source without carriage returns must come back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/srcgui/editor/keyword_files.h"
#include "common/srcgui/editor/source_text.h"
#include "tests/fuzz/tool_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t total = 0;
  for (const std::string& w : srcgui::parse_keywords(bytes, "; user functions, one name a line")) total += w.size();
  const srcgui::SourceText t = srcgui::source_from_bytes(bytes);
  if (bytes.find('\r') == std::string_view::npos && srcgui::bytes_from_source(t.utf8, t.crlf) != bytes) std::abort();
  return total > size ? 1 : 0;
}
