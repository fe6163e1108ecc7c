// The IDE's DDE service: another program connects to "Meridax513" on the
// topic "CTRL", starts advise loops on CTRL, OUTPUT (and ERROR, WARN),
// sends a debugger command line as an execute, and receives the
// command's output lines on OUTPUT and "END" or "BUSY" on CTRL. Every
// text posted waits for the client's poke of "Ack" ("^C" too; "Busy"
// refuses it) for up to three seconds, serving everything but the user's
// input and the main window's notices 0x500-0x5EF meanwhile; without an
// answer CTRL is reset to "INIT".
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "platform/dde_link.h"

namespace hq {

// What the server needs of the IDE.
class DdeHost {
 public:
  virtual ~DdeHost() = default;
  // Posts the notice 0x5F0 that runs the pending command; false when it
  // cannot be posted.
  virtual bool PostExecute() = 0;
  // One slice of the IDE's other work while a post waits (no user input,
  // no notices 0x500-0x5EF).
  virtual void ServeWhileWaiting() {}
  virtual void EndWaiting() {}
  virtual bool Debugging() = 0;
  virtual bool DebuggerExecuting() = 0;
  // The debugger runs the line; its result (0 or -2 done).
  virtual int Execute(const std::string& line) = 0;
  virtual void ClearAbort() = 0;
};

enum class DdeItem { kCtrl = 0, kOutput = 1, kError = 2, kWarn = 3 };
inline constexpr const char* kDdeItemNames[] = {"CTRL", "OUTPUT", "ERROR", "WARN"};
inline constexpr size_t kDdeControlLimit = 15, kDdeTextLimit = 1024, kDdeHeldLimit = 1022;
inline constexpr int kDdeAnswerWaitMs = 3000, kDdeSliceMs = 100;

class CDdeServer {
 public:
  explicit CDdeServer(DdeHost& host);
  ~CDdeServer();

  bool Start(const std::string& service);
  void Stop();
  bool running() const { return link_.listening(); }
  void AnnounceTermination();
  void RunPendingCommand();
  void NotifyControl(const std::string& text);
  // The command's output lines on OUTPUT; its numbered error and fatal
  // messages also on ERROR, its warnings on WARN.
  int SendOutput(const std::string& text);
  int Advise(DdeItem item, const std::string& text);
  // Serves the conversations (up to timeout_ms for the first).
  int Poll(int timeout_ms) { return link_.poll(timeout_ms); }
  int listen_fd() const { return link_.listen_fd(); }

  // The state, for the tests and the console.
  bool advised(DdeItem item) const { return items_[static_cast<size_t>(item)].advised; }
  const std::string& text(DdeItem item) const { return items_[static_cast<size_t>(item)].text; }
  bool pending() const { return pending_.has_value(); }
  bool replying() const { return replying_; }
  bool waiting() const { return waiting_ > 0; }
  void set_answer_wait(int ms) { answer_wait_ms_ = ms; }

 private:
  struct ItemState {
    bool advised = false;
    int conversation = -1;
    std::string text;
  };
  plat::dde::Message Handle(int conversation, const plat::dde::Message& m);
  void EndAdvise(ItemState& item);
  void SendDiagnostics(const std::string& text);
  ItemState* find_item(const std::string& name);

  DdeHost& host_;
  plat::dde::Server link_;
  std::string service_;
  std::array<ItemState, 4> items_{};
  std::set<int> connected_;  // the conversations that connected
  int ack_state_ = 0;
  std::optional<std::string> pending_;
  bool replying_ = false;
  std::string held_;
  int waiting_ = 0;
  int answer_wait_ms_ = kDdeAnswerWaitMs;
};

}  // namespace hq
