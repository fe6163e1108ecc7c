#include "ide/manager/util/line_splitter.h"

void ManLineSplitter::feed(std::string_view chunk, const Sink& sink) {
  // What is held stays below kLongLine.
  while (!chunk.empty()) {
    const size_t lf = chunk.find('\n');
    const size_t text = lf == std::string_view::npos ? chunk.size() : lf;
    const size_t room = kLongLine - pending_.size();
    // A line longer than the bound goes on in pieces of kLongLine, the
    // last with its end.
    if (lf == std::string_view::npos ? text >= room : text > room) {
      pending_.append(chunk.substr(0, room));
      sink(pending_);
      pending_.clear();
      chunk.remove_prefix(room);
      continue;
    }
    pending_.append(chunk.substr(0, text));
    if (lf == std::string_view::npos) return;
    if (line_ends_) {
      if (pending_.empty() || pending_.back() != '\r') pending_ += '\r';
      pending_ += '\n';
    }
    sink(pending_);
    pending_.clear();
    chunk.remove_prefix(lf + 1);
  }
}

std::string ManLineSplitter::take_rest() {
  std::string rest;
  rest.swap(pending_);
  return rest;
}
