// The source document's coverage cells: one range per piece of the bound
// module's code, filled in one target call each.
#include <new>

#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_view.h"

namespace {

// A set top bit means the cell holds no measurement, and bit 0 counts only while the top bit is
// clear. So 0x01 is executed, 0x00 is measured but not executed, and 0xFF is neither.
inline constexpr uint8_t kUnread = 0xFF;
constexpr bool measured(uint8_t cell) { return (cell & 0x80) == 0; }
constexpr bool executed(uint8_t cell) { return measured(cell) && (cell & 1) != 0; }

}  // namespace

int CSrcDoc::BuildCoverageRanges() {
  coverage_.clear();
  coverage_read_ = false;
  if (!known_ || module_ < 0 || !services_.CoverageAvailable()) return 0;
  try {
    for (const SourceMapArea& r : services_.CodeRanges(module_)) {
      // Both ends belong to the piece, so 0x100 to 0x1FF gets 256 cells. A reversed piece would
      // wrap that unsigned size to a huge number.
      if (r.end < r.start || r.end > kLastAddress) continue;
      coverage_.push_back({r.start, r.end, std::vector<uint8_t>(r.end - r.start + 1, kUnread)});
    }
  } catch (const std::bad_alloc&) {
    coverage_.clear();
    services_.ShowMessage(kMsgOutOfMemory, "");
    return static_cast<int>(kMsgOutOfMemory);
  }
  return 0;
}

int CSrcDoc::ReadCoverage() {
  if (!known_ || coverage_.empty() || !services_.Settings().coverage_mode || !services_.CoverageAvailable())
    return 0;
  int result = 0;
  bool any = false;
  for (CoverageRange& r : coverage_) {
    result = services_.ReadCoverage(r.start, r.end, r.cells.data());
    if (result == 0) any = true;
  }
  // One piece read successfully is enough to turn the marks on.
  coverage_read_ = any;
  return result;
}

uint32_t CSrcDoc::CoverageMark(uint32_t address) const {
  if (!coverage_read_) return 0;
  for (const CoverageRange& r : coverage_) {
    if (address < r.start || address > r.end) continue;
    const uint8_t cell = r.cells[address - r.start];
    // An unmeasured cell gives no mark at all, so it is never shown as kRowNotExecuted.
    if (!measured(cell)) return 0;
    return executed(cell) ? kRowExecuted : kRowNotExecuted;
  }
  return 0;
}
