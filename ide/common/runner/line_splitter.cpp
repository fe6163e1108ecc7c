/*
 * Turns chunks cut at arbitrary points into whole lines, keeping the unfinished tail in pending_
 * between feed calls. Call take_rest after the last feed, or a final line without LF is never
 * delivered.
 */
#include "ide/common/runner/line_splitter.h"

namespace cmn {

void LineSplitter::feed(std::string_view chunk, const Sink& sink) {
  while (!chunk.empty()) {
    const size_t lf = chunk.find('\n');
    if (lf == std::string_view::npos) {
      pending_.append(chunk);
      if (pending_.size() >= kLongLine) {
        sink(pending_);
        pending_.clear();
      }
      return;
    }
    pending_.append(chunk.substr(0, lf));
    if (pending_.empty() || pending_.back() != '\r') pending_ += '\r';
    pending_ += '\n';
    sink(pending_);
    pending_.clear();
    chunk.remove_prefix(lf + 1);
  }
}

std::string LineSplitter::take_rest() {
  std::string rest;
  rest.swap(pending_);
  return rest;
}

}  // namespace cmn
