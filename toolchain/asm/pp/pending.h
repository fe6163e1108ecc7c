// The diagnostics of one preprocessor line, held until the line is
// written: each becomes an ";E>" marker after it, so that the front end
// can show it under the line again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/diag_line.h"

namespace qasm::pp {

struct PendingDiagnostic {
  msg::Severity severity;
  uint16_t key;
  int32_t line;
  std::optional<std::string> detail;
};

class PendingTable {
 public:
  static constexpr size_t kCapacity = 16;
  // False when the table is full and the diagnostic was dropped.
  bool record(int32_t line, msg::Severity severity, uint16_t key, std::optional<std::string> detail) {
    if (entries_.size() >= kCapacity) return false;
    if (entries_.capacity() == 0) entries_.reserve(kCapacity);
    entries_.push_back(PendingDiagnostic{severity, key, line, std::move(detail)});
    return true;
  }
  const std::vector<PendingDiagnostic>& entries() const { return entries_; }
  template <class F>
  void flush(F&& write) {
    for (const auto& e : entries_) write(e);
    entries_.clear();
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<PendingDiagnostic> entries_;
};

}  // namespace qasm::pp
