/*
 * Forms work-file names from a prefix and a piece of the suffix, and opens streams on buffers the
 * caller owns. The created name and the pattern for messages share one stem, so they agree up to
 * the last six characters.
 */
#include "toolchain/asm/work_files.h"

#include <cstring>

#include "platform/paths.h"
#include "platform/tempfile.h"

namespace qasm {

namespace {

std::string stem_of(const std::string& prefix, const char* suffix) {
  std::string stem = prefix;
  if (suffix) {
    const char* dot = std::strchr(suffix, '.');
    // A single character after the dot is taken alone; a suffix without a dot adds nothing.
    if (dot) stem.append(dot + 1, std::min<size_t>(2, std::strlen(dot + 1)));
  }
  return stem;
}

}  // namespace

std::optional<std::string> work_file_name(const std::string& prefix, const char* suffix) {
  return plat::make_unique_file(stem_of(prefix, suffix));
}

std::FILE* open_buffered(const std::string& name, const char* mode, std::unique_ptr<char[]>& buffer, size_t size) {
  std::FILE* f = std::fopen(name.c_str(), mode);
  if (!f) return nullptr;
  buffer.reset(new char[size]);   // not zero-filled: written before it is read
  // setvbuf has to come before any other operation on the stream.
  std::setvbuf(f, buffer.get(), _IOFBF, size);
  return f;
}

std::string work_file_pattern(const std::string& prefix, const char* suffix) {
  return stem_of(prefix, suffix) + "XXXXXX";
}

int file_exists(const std::string& name) { return plat::file_exists(name) ? 1 : 0; }

}  // namespace qasm
