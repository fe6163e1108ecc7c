// The analysis database files as text: the blocks and items of xref.q,
// grf.q and xcall.q, and the sections of a .q file that joins them.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace anadump {

struct DumpOptions {
  // A path beginning with it prints as "./" and the rest; the sizes that
  // depend on the paths' lengths are left out.
  std::string cwd;
};

class Dumper {
 public:
  explicit Dumper(DumpOptions options) : options_(std::move(options)) {}
  // False, with the fault at the end of `out`, for a file that cannot be
  // walked to its end.
  bool dump(std::span<const uint8_t> bytes, std::string& out);

 private:
  bool section(std::span<const uint8_t> bytes, size_t at, std::string& out);
  bool block(std::span<const uint8_t> s, size_t at, size_t end, std::string& out);
  bool item(std::span<const uint8_t> s, uint32_t block_kind, size_t at, size_t len, std::string& out);
  std::string path(const std::string& p) const;
  std::string entity(uint32_t offset) const;

  DumpOptions options_;
  // The entity records' names by their offset in the cross-reference
  // section, from a #xre section dumped before.
  std::map<uint32_t, std::string> entities_;
};

}  // namespace anadump
