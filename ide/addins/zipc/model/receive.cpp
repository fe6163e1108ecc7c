/*
 * Decides whether a message from another window is taken and, if so, passes its text to the
 * parser. OnCopyDataMessage checks the sender and keeps a second message out while one is being
 * worked on; ProcessReceivedText makes none of these checks itself. Two scope objects restore the
 * ready flag and the debugger's error display on every way out.
 */
#include "ide/addins/zipc/model/receive.h"

#include <cstring>

namespace zipc {

namespace {

// The debugger's own error display comes back also when a handler fails.
class ErrorDisplayScope {
 public:
  explicit ErrorDisplayScope(CInterface& api) : api_(api) {
    // The old setting has to be read before it is replaced, as the destructor puts it back.
    api_.IsPrintErrorToDialog(&saved_);
    api_.SetPrintErrorToDialog(kToolErrorDisplay);
  }
  ~ErrorDisplayScope() { api_.SetPrintErrorToDialog(saved_); }
  ErrorDisplayScope(const ErrorDisplayScope&) = delete;
  ErrorDisplayScope& operator=(const ErrorDisplayScope&) = delete;

 private:
  CInterface& api_;
  int saved_ = 0;
};

class ReadyScope {
 public:
  explicit ReadyScope(LinkState& s) : s_(s) { s_.ready = false; }
  ~ReadyScope() { s_.ready = true; }
  ReadyScope(const ReadyScope&) = delete;
  ReadyScope& operator=(const ReadyScope&) = delete;

 private:
  LinkState& s_;
};

}  // namespace

int OnCopyDataMessage(Link& link, CParse& parser, Window sender, bool emulator_class, uint32_t number,
                      std::string_view bytes) {
  LinkState& s = link.state();
  if (sender == 0) return 0;
  // Until a tool is connected, only windows of the emulator's class are heard; afterwards only the
  // connected one.
  if (s.connected == 0 ? !emulator_class : sender != s.connected) return 0;
  if (!s.ready) return 0;
  ReadyScope busy(s);
  ProcessReceivedText(link, parser, sender, number, bytes);
  return 1;
}

void ProcessReceivedText(Link& link, CParse& parser, Window sender, uint32_t number, std::string_view bytes) {
  ErrorDisplayScope display(link.api());
  // Set before parsing because ToolOk and ToolNg decide by this number.
  link.state().last_received = number;
  // A cut request could run another command than the one sent.
  if (bytes.size() >= kReceiveBuffer) {
    parser.Refuse(kErrParameter);
  } else {
    // The text ends at its first zero byte; without one, the whole of it is used.
    const size_t end = bytes.find('\0');
    parser.ParseRequest(sender, bytes.substr(0, end));
  }
  if (link.hooks().paint) link.hooks().paint();
}

}  // namespace zipc
