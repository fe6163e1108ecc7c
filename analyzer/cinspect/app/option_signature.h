// The byte image of every setting that decides an analysis of the open
// project: the family and its main switches, the option text, the
// family's include folders and macros, and the project's files with
// their kinds. Two images that differ mean the project must be analysed
// again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cinspect {

class CInspectApp;

class OptionSignature {
 public:
  OptionSignature() = default;
  explicit OptionSignature(const CInspectApp& app) { Build(app); }
  void Build(const CInspectApp& app);
  void Release() { bytes_.clear(); }
  bool Differs(const OptionSignature& other) const { return bytes_ != other.bytes_; }
  // NAME.tm1 in $TMP, else $TMPDIR, else the current folder; false (with
  // the file error shown) when it cannot be written.
  bool DumpToTempFile(const std::string& name) const;
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace cinspect
