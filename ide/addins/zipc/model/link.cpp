#include "ide/addins/zipc/model/link.h"

namespace zipc {

const VipPort* LinkState::port_at(uint32_t address) const {
  for (const VipPort& p : ports)
    if (p.index != -1 && p.address == address) return &p;
  return nullptr;
}

const VipPort* LinkState::port_named(std::string_view name) const {
  for (const VipPort& p : ports)
    if (p.index != -1 && compare_words(p.name, name) == 0) return &p;
  return nullptr;
}

Frame compose_frame(LinkState& state, int mode, int kind, std::string_view body) {
  Frame f;
  const std::string_view keyword = KindKeyword(kind);
  if (!keyword.empty()) {
    f.text.assign(keyword);
    f.text += ' ';
  }
  f.text += body;
  state.last_sent_kind = kind;
  switch (mode) {
    case kModeRequest:
      if (state.next_number == 0) state.next_number = 1;
      f.number = state.next_number++;
      // The number never goes out as 0, also after it wraps.
      if (state.next_number == 0) state.next_number = 1;
      break;
    case kModeAnswer: f.number = state.last_received; break;
    default: f.number = 0; break;
  }
  return f;
}

intptr_t Link::send(int mode, int kind, std::string_view body) {
  if (state_.connected == 0) {
    state_.forget();
    return 0;
  }
  return channel_.SendZipcText(mode, kind, body);
}

void Link::Disconnect(bool notify) {
  if (notify) notice(kNfEnd, "");
  state_.forget();
}

void Link::ConnectTo(Window emulator) {
  state_.connected = emulator;
  state_.next_number = 0;
  send(kModeRequest, kTxIpc, "Connect");
}

void Link::StopVip() {
  if (api_.IsVIPConnected() != 0) api_.VIPDisconnect(1);
  state_.vip = false;
  state_.ports.clear();
}

bool Link::About() {
  if (state_.connected != 0 && state_.emulator_info.empty()) {
    send(kModeRequest, kTxApp, kVersionRequest);
    return false;
  }
  return true;
}

bool OfferEmulators(Link& link, const std::vector<Window>& windows, const ChooseEmulator& choose) {
  if (windows.empty()) return false;
  const int picked = choose ? choose(windows) : -1;
  if (picked >= 0 && static_cast<size_t>(picked) < windows.size()) link.ConnectTo(windows[static_cast<size_t>(picked)]);
  return true;
}

std::string AboutStateText(const LinkState& state) {
  return state.emulator_info.empty() ? std::string("No Connected\r\n") : "Connected\r\n\r\n" + state.emulator_info;
}

void Link::display(std::string_view line) {
  const std::string text(line);
  api_.DisplayString(text.c_str(), 1);
}

}  // namespace zipc
