// The section files the stand-ins for the analyser's outside programs
// write: a 32-bit little-endian size of the whole section, its 4-byte
// tag, and for a section of items the item chain's closing zero.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/output_file.h"
#include "tools/anatools/stops.h"

namespace anatools {

// True when written whole; a message on standard error otherwise (none
// after a stop).
inline bool write_empty_section(const std::string& path, const char tag[5], bool items) {
  const uint32_t size = items ? 12 : 8;
  unsigned char bytes[12] = {static_cast<unsigned char>(size), 0, 0, 0};
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<unsigned char>(tag[i]);
  plat::OutputFile out;
  if (!out.open(path, "wb", stopping_output()) || std::fwrite(bytes, 1, size, out.stream()) != size ||
      !out.finish(true)) {
    if (!stopped()) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace anatools
