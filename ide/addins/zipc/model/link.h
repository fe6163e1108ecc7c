// What the ZIPC requests reach of the module: the channel they answer
// through, the state of the conversation with the emulator and of the
// prototype link, and the few things the windows do for them (the About
// box, the trace output, the main window's paint). The module owns one of
// each; the requests only read and change them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ide/addins/zipc/model/binder.h"
#include "ide/addins/zipc/model/grammar.h"

namespace zipc {

// An emulator window: the handle of an endpoint of the IDE's IPC layer.
using Window = uint32_t;

// Send modes: a request of the module (numbered), an answer (the number of
// the request answered), a notice (number 0).
enum SendMode : int { kModeRequest = 0, kModeAnswer = 1, kModeNotice = 2 };

// The channel to the connected emulator.
class Channel {
 public:
  virtual ~Channel() = default;
  // The text to the connected emulator: the kind's keyword, a blank and
  // the body, or the body alone for kNoKind. The receiver's answer, or 0
  // when nothing was delivered (the channel forgets a vanished emulator).
  virtual intptr_t SendZipcText(int mode, int kind, std::string_view body) = 0;
};

// The emulator's version fields, in the order of the version request.
enum VersionField : size_t { kFieldCompany, kFieldFileVersion, kFieldCopyright, kFieldProduct, kFieldProductVersion, kVersionFields };

// A port the prototype mirrors: its index with the tool (-1 when not
// taken), its text (the address in hexadecimal), address, width and
// direction bits.
struct VipPort {
  int32_t index = -1;
  std::string name;
  uint32_t address = 0;
  uint16_t width = 0;
  uint16_t direction = 0;
};

struct LinkState {
  Window connected = 0;
  // Under the connection state in the About box; emptied whenever the
  // emulator is forgotten.
  std::string emulator_info;
  std::array<std::string, kVersionFields> emulator_version;
  int last_sent_kind = kNoKind;
  uint32_t next_number = 1;
  uint32_t last_received = 0;
  // Clear while a received text is processed.
  bool ready = true;
  bool vip = false;
  std::vector<VipPort> ports;

  void forget() {
    connected = 0;
    emulator_info.clear();
  }
  // The first filled port of an address, or null.
  const VipPort* port_at(uint32_t address) const;
  const VipPort* port_named(std::string_view name) const;
};

// A text as it goes out: the number and the bytes.
struct Frame {
  uint32_t number = 0;
  std::string text;
};
// Builds the frame of a send and keeps the state's numbering: a new request
// takes the next number (0 counts as 1) and moves it on, an answer carries
// the last received number, a notice 0. The kind is remembered as sent.
Frame compose_frame(LinkState& state, int mode, int kind, std::string_view body);

struct Hooks {
  // The modal About box (the version answer opens it).
  std::function<void()> show_about;
  // The module's trace output; empty when there is none.
  std::function<void(std::string_view)> trace;
  // Lets the main window repaint what is pending, running no command.
  std::function<void()> paint;
  // Whether an endpoint still exists; taken as yes when not given.
  std::function<bool(Window)> window_alive;
};

// The module's side of one conversation.
class Link {
 public:
  Link(CInterface& api, LinkState& state, Channel& channel, Hooks hooks = {})
      : api_(api), state_(state), channel_(channel), hooks_(std::move(hooks)) {
    api_.set_vip_probe([this] { return IsVipUp(); });
  }
  ~Link() { api_.set_vip_probe({}); }
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  CInterface& api() { return api_; }
  LinkState& state() { return state_; }
  Channel& channel() { return channel_; }
  Hooks& hooks() { return hooks_; }

  bool connected() const { return state_.connected != 0; }
  // Nothing goes out without a connected emulator.
  intptr_t send(int mode, int kind, std::string_view body);
  intptr_t answer(std::string_view text) { return send(kModeAnswer, kNoKind, text); }
  intptr_t notice(int kind, std::string_view text) { return send(kModeNotice, kind, text); }
  // With notify, "nfEnd " first; then the emulator is forgotten.
  void Disconnect(bool notify);
  // A window the module picked (the Connect dialog, the start): numbering
  // restarts and the connection request goes out as number 1.
  void ConnectTo(Window emulator);
  // The About command: while the connected emulator's fields are not
  // known it asks for them and shows nothing (their answer opens the box);
  // true when the box is to be shown now.
  bool About();
  // "ZIPC ..." lines to the IDE's output window.
  void display(std::string_view line);
  void trace(std::string_view line) {
    if (hooks_.trace) hooks_.trace(line);
  }
  bool tracing() const { return static_cast<bool>(hooks_.trace); }
  // The VIP flag after the main window's pending paint.
  bool IsVipUp() {
    if (hooks_.paint) hooks_.paint();
    return state_.vip;
  }
  // Ends the prototype link: the tool is told when it still holds it.
  void StopVip();

 private:
  CInterface& api_;
  LinkState& state_;
  Channel& channel_;
  Hooks hooks_;
};

// The Connect dialog's choice among the emulator windows found: it opens
// with the first selected and answers the position picked, or -1 for
// Cancel. The pick becomes the partner and is sent the connection request
// as number 1. False when there was no window to offer (the emulator is
// then started).
using ChooseEmulator = std::function<int(const std::vector<Window>& windows)>;
bool OfferEmulators(Link& link, const std::vector<Window>& windows, const ChooseEmulator& choose);

// The About box's connection state: "No Connected\r\n", or "Connected",
// a blank line and the emulator's product and copyright.
std::string AboutStateText(const LinkState& state);

// The version request the About command sends while the emulator's
// fields are not known.
inline constexpr const char* kVersionRequest =
    "GetCompanyName, GetFileVersion, GetLegalCopyright, GetProductName, GetProductVersion";

}  // namespace zipc
