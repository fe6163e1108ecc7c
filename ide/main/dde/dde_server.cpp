/*
 * Answers a DDE client's messages and sends it the output of the debugger command it asked for.
 * Handle keeps an execute's command in pending_ and has the host post a notice; RunPendingCommand
 * later runs it, and while replying_ is set SendOutput and NotifyControl pass text on. That text
 * goes out through Advise, which polls the link while it waits, so Handle runs inside that wait
 * and ends it by setting ack_state_ or ending the advise loop. CTRL must be advised before a
 * command is accepted or any text is sent.
 */
#include "ide/main/dde/dde_server.h"

#include <algorithm>
#include <string_view>

#include <chrono>

#include "platform/nocase.h"

namespace hq {
namespace {

using plat::dde::Kind;
using plat::dde::Message;

Message answer(int32_t a, std::string data = {}) { return Message{Kind::kAnswer, a, {}, std::move(data)}; }

}  // namespace

// The server keeps a reference to the host, which must outlive it, and the link's callback holds
// this.
CDdeServer::CDdeServer(DdeHost& host)
    : host_(host), link_([this](int conversation, const Message& m) { return Handle(conversation, m); }) {}

CDdeServer::~CDdeServer() { Stop(); }

bool CDdeServer::Start(const std::string& service) {
  service_ = service;
  return link_.listen(service);
}

void CDdeServer::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop.
  if (!link_.listening()) return;
  // Ending the loops also ends an Advise that is still waiting, since it watches item.advised.
  for (ItemState& i : items_) EndAdvise(i);
  connected_.clear();
  link_.close();
}

void CDdeServer::EndAdvise(ItemState& item) {
  item.advised = false;
  item.conversation = -1;
  // ERROR and WARN keep their texts only while advised.
  if (&item == &items_[static_cast<size_t>(DdeItem::kError)] || &item == &items_[static_cast<size_t>(DdeItem::kWarn)])
    item.text.clear();
}

CDdeServer::ItemState* CDdeServer::find_item(const std::string& name) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (plat::equal_nocase(name, kDdeItemNames[i])) return &items_[i];
  return nullptr;
}

Message CDdeServer::Handle(int conversation, const Message& m) {
  using plat::dde::kAccepted, plat::dde::kBusy, plat::dde::kNotProcessed, plat::dde::kRefused;
  if (m.kind == Kind::kConnect) {
    // Names compare without case, as the library compares them.
    if (!plat::equal_nocase(m.a, service_) || !plat::equal_nocase(m.b, "CTRL")) return answer(kRefused);
    connected_.insert(conversation);
    return answer(kAccepted);
  }
  if (m.kind == Kind::kDisconnect) {
    for (ItemState& i : items_) EndAdvise(i);
    connected_.erase(conversation);
    return answer(kAccepted);
  }
  if (!connected_.count(conversation)) return answer(kRefused);
  // Null for an unknown name, so each case that uses the item has to check it.
  ItemState* item = find_item(m.a);
  switch (m.kind) {
    case Kind::kAdviseStart:
      // An item has one advise loop at a time; a second start is refused, even from the same
      // conversation.
      if (!item || item->advised) return answer(kRefused);
      item->advised = true;
      item->conversation = conversation;
      return answer(kAccepted);
    case Kind::kAdviseStop:
      if (item) EndAdvise(*item);
      return answer(kAccepted);
    case Kind::kRequest:
      if (!item) return answer(kRefused);
      return answer(kAccepted, item->text);
    case Kind::kPoke: {
      // The comparison turns away an unknown item too, as null never equals the address of CTRL.
      if (item != &items_[static_cast<size_t>(DdeItem::kCtrl)]) return answer(kNotProcessed);
      // Going through c_str() cuts the text at its first zero byte, so "Ack" sent with its
      // terminator still compares equal.
      const std::string text = m.b.substr(0, std::min(m.b.size(), kDdeTextLimit)).c_str();
      // 1 means taken and 2 refused; Advise sets 0 before it sends and waits for a change.
      if (plat::equal_nocase(text, "^C") || plat::equal_nocase(text, "Ack")) ack_state_ = 1;
      else if (plat::equal_nocase(text, "Busy")) ack_state_ = 2;
      else return answer(kNotProcessed);
      return answer(kAccepted);
    }
    case Kind::kExecute: {
      // The end of a command is reported on CTRL, so nobody would hear it without that loop.
      if (!advised(DdeItem::kCtrl)) return answer(kBusy);
      const std::string command = m.b.substr(0, std::min(m.b.size(), kDdeTextLimit)).c_str();
      if (host_.DebuggerExecuting() || pending_) return answer(kBusy);
      pending_ = command;
      if (!host_.PostExecute()) {
        // Otherwise the command would stay pending and every later execute would be answered busy.
        pending_.reset();
        return answer(kBusy);
      }
      return answer(kAccepted);
    }
    default: return answer(kRefused);
  }
}

// Returns 1 only when the client took the text; 0 covers a refusal, a timeout, a failed send and
// an item that is not advised.
int CDdeServer::Advise(DdeItem which, const std::string& text) {
  if (!advised(DdeItem::kCtrl)) return 0;
  ItemState& item = items_[static_cast<size_t>(which)];
  if (!item.advised) return 0;
  // Cleared before sending, so an earlier poke cannot count as the answer to this text.
  ack_state_ = 0;
  item.text = text.substr(0, which == DdeItem::kCtrl ? kDdeControlLimit : kDdeTextLimit);
  if (!link_.send(item.conversation, Message{Kind::kData, 0, kDdeItemNames[static_cast<size_t>(which)], item.text}))
    return 0;
  // The answer comes as a poke; the IDE goes on meanwhile, without the
  // user's input.
  ++waiting_;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer_wait_ms_);
  // A client that goes during the wait ends it.
  while (ack_state_ == 0 && item.advised && std::chrono::steady_clock::now() < end) {
    link_.poll(kDdeSliceMs);
    host_.ServeWhileWaiting();
  }
  int result = 0;
  if (ack_state_ != 0) {
    result = ack_state_ == 1 ? 1 : 0;
  } else if (item.advised) {
    // Reached on a timeout with the client still there. "INIT" is sent directly and given one
    // slice, not waited for, as another wait could time out in the same way.
    ItemState& ctrl = items_[static_cast<size_t>(DdeItem::kCtrl)];
    ctrl.text = "INIT";
    if (ctrl.advised) link_.send(ctrl.conversation, Message{Kind::kData, 0, "CTRL", ctrl.text});
    link_.poll(kDdeSliceMs);
    host_.ServeWhileWaiting();
  }
  // Work served during a wait may post a text of its own, so the waits are counted and only the
  // outermost one releases the host.
  if (--waiting_ == 0) host_.EndWaiting();
  return result;
}

void CDdeServer::NotifyControl(const std::string& text) {
  if (replying_) Advise(DdeItem::kCtrl, text);
}

void CDdeServer::AnnounceTermination() {
  if (advised(DdeItem::kWarn)) Advise(DdeItem::kWarn, "<<Program Terminate>>");
}

void CDdeServer::RunPendingCommand() {
  // Opens SendOutput and NotifyControl for this command; outside it they send nothing.
  replying_ = true;
  if (pending_) {
    if (host_.Debugging()) {
      const int result = host_.Execute(*pending_);
      host_.ClearAbort();
      // A last line without its line feed goes before the end, so the
      // client has it when it sees "END".
      if (!held_.empty() && advised(DdeItem::kOutput) && Advise(DdeItem::kOutput, held_) == 1) held_.clear();
      NotifyControl(result == 0 || result == -2 ? "END" : "BUSY");
    } else {
      NotifyControl("BUSY");
    }
  }
  // Reset only now: while the command runs, a further execute that arrives during a wait is
  // answered busy and cannot replace the string in use.
  pending_.reset();
  replying_ = false;
}

namespace {

// The debugger's numbered messages, "*** E4...S: text", "*** F9..." and
// "*** W1...": the item that hears the line besides OUTPUT.
std::optional<DdeItem> diagnostic_item(std::string_view line) {
  constexpr std::string_view kMark = "*** ";
  // The mark, a letter, four digits and "S:".
  if (!line.starts_with(kMark) || line.size() < kMark.size() + 7) return std::nullopt;
  // In "*** E4123S: text" the code is "E4123" and "S:" stands at offset 9, so the line goes to
  // ERROR.
  const std::string_view code = line.substr(kMark.size(), 5);
  const bool digits = std::all_of(code.begin() + 1, code.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || line.substr(kMark.size() + 5, 2) != "S:") return std::nullopt;
  if ((code[0] == 'E' && code[1] == '4') || (code[0] == 'F' && code[1] == '9')) return DdeItem::kError;
  if (code[0] == 'W' && code[1] == '1') return DdeItem::kWarn;
  return std::nullopt;
}

}  // namespace

void CDdeServer::SendDiagnostics(const std::string& text) {
  if (!advised(DdeItem::kError) && !advised(DdeItem::kWarn)) return;
  size_t at = 0;
  for (size_t lf; (lf = text.find('\n', at)) != std::string::npos; at = lf + 1) {
    std::string line = text.substr(at, lf - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const std::optional<DdeItem> item = diagnostic_item(line); item && advised(*item)) Advise(*item, line);
  }
}

int CDdeServer::SendOutput(const std::string& text) {
  if (!replying_) return 0;
  // The command's errors and warnings go to their own items as well.
  SendDiagnostics(text);
  if (!advised(DdeItem::kOutput)) return 0;
  // Bounds one call's text to 1023 bytes; what lies beyond is not sent on OUTPUT.
  std::string t = text.substr(0, std::min(text.size(), kDdeHeldLimit + 1));
  int result = 1;
  size_t at = 0;
  for (size_t lf; (lf = t.find('\n', at)) != std::string::npos;) {
    std::string line = t.substr(at, lf - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Completes a line begun by an earlier call: "ab" and then "c\r\n" go out as "abc". A piece
    // that would take held_ past 1022 bytes is left out.
    if (!line.empty() && held_.size() + line.size() <= kDdeHeldLimit) held_ += line;
    // When the client has ended the OUTPUT loop the line counts as done, so held_ does not keep
    // it.
    if (!advised(DdeItem::kOutput) || Advise(DdeItem::kOutput, held_) == 1) {
      held_.clear();
      // Control characters after the line feed are skipped as well, so "a\n\r\nb\n" sends "a" and
      // "b" with no blank line between. The unsigned cast keeps bytes from 0x80 up from counting
      // as negative.
      at = lf + 1;
      while (at < t.size() && static_cast<unsigned char>(t[at]) < ' ') ++at;
    } else {
      // Not taken: the rest is dropped; the line stays held.
      return 0;
    }
  }
  // Text without a line feed waits in held_ for the next call, or for RunPendingCommand to send it
  // before "END".
  const std::string rest = t.substr(at);
  if (held_.size() + rest.size() <= kDdeHeldLimit) held_ += rest;
  return result;
}

}  // namespace hq
