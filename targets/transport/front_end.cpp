#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/message_box.h"
#include "targets/iface/callbacks.h"
#include "targets/transport/device.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/result_codes.h"
#include "targets/transport/transport.h"
#include "targets/transport/worker.h"

namespace trans {
namespace {

inline constexpr char kPseudoDeviceName[] = "$$quirk";
inline constexpr char kPseudoDeviceDumpName[] = "$$quirk2";
inline constexpr int kInitialSendLimit = 1000;
inline constexpr int kInitialReceiveLimit = 64;
inline constexpr int kRsReceiveLimit = 64;
inline constexpr int kOtherReceiveLimit = 700;
// A dump line longer than this is written out before the next byte.
inline constexpr size_t kExchangeDumpLine = 252;
inline constexpr size_t kOwnerDumpLine = 256;
inline constexpr size_t kSendReceiveDumpLine = 255;

struct FrontEnd {
  SharedSettings shared;
  std::unique_ptr<TransThread> worker;
  int send_limit = kInitialSendLimit;
  int receive_limit = kInitialReceiveLimit;
  int log_to_output = 0;
  int message_box_dumps = 0;
  std::unique_ptr<TransDev> parallel;
};
FrontEnd g_front;

bool same_nocase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

bool dumping() {
  switch (g_front.shared.profile->dumps) {
    case Dumps::kNone: return false;
    case Dumps::kOwner: return g_front.log_to_output != 0;
    case Dumps::kStandard: break;
  }
  return g_front.log_to_output || g_front.message_box_dumps;
}

// Ends the worker and keeps its numbering for the next one.
void end_worker() {
  g_front.worker->quit();
  g_front.shared.saved_sequence = g_front.worker->sequence();
  g_front.worker.reset();
}

// A line that is written out because it is full goes to the debugger's
// output, a line break in it making two lines.
void write_full_line(const std::string& line) {
  size_t start = 0;
  for (size_t nl; (nl = line.find('\n', start)) != std::string::npos; start = nl + 1)
    wvdi::cb::out_line(line.substr(start, nl - start).c_str());
  wvdi::cb::out_line(line.c_str() + start);
}

// The last line of a dump: the output when logging there, else a box,
// whose Cancel turns the box dumps off: the pseudo-device's answer
// provider's (the Qt views in a program with a GUI), else the console's,
// which has no Cancel, so that the box dumps stay on.
void write_last_line(const std::string& line) {
  if (g_front.log_to_output) {
    write_full_line(line);
  } else if (PseudoAnswers* answers = pseudo_answers()) {
    if (!answers->dump_box(line)) g_front.message_box_dumps = 0;
  } else {
    plat::message_box(line, "Transport");
  }
}

// Writes a dump: head starts the first line, prefix every later one;
// each byte is appended in format once the line (after its last break)
// is not longer than limit.
void dump(const std::string& head, const char* prefix, const uint8_t* bytes, int count, const char* format,
          size_t limit) {
  std::string line = head;
  size_t line_start = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
  char text[8];
  for (int i = 0; i < count; ++i) {
    if (line.size() - line_start > limit) {
      write_full_line(line);
      line = prefix;
      line_start = 0;
    }
    std::snprintf(text, sizeof text, format, bytes[i]);
    line += text;
  }
  write_last_line(line);
}

// The loader module's dumps: lines of at most kOwnerDumpLine characters
// under one head each, and a line holding only a line feed after them.
void owner_dump(const char* head, const uint8_t* bytes, int count) {
  std::string line = head;
  char text[8];
  for (int i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, "%02X ", bytes[i]);
    if (line.size() + 3 > kOwnerDumpLine) {
      wvdi::cb::out_line(line.c_str());
      line = head;
    }
    line += text;
  }
  wvdi::cb::out_line(line.c_str());
  wvdi::cb::out_line("\n");
}

void dump_send(const TransFrame* f) {
  if (!dumping()) return;
  if (g_front.shared.profile->dumps == Dumps::kOwner) return owner_dump("Send:", f->send, f->send_length);
  dump("Send:", "Send:", f->send, f->send_length, "%02X ", kExchangeDumpLine);
}

void dump_receive(const TransFrame* f) {
  if (!dumping()) return;
  int n = f->receive_length > 0 ? f->receive_length : 0;
  if (g_front.shared.profile->dumps == Dumps::kOwner) return owner_dump("Recv:", f->receive, n);
  dump("Recv(" + std::to_string(f->receive_length) + "):\n----:", "----:", f->receive, n, "%02X ",
       kExchangeDumpLine);
}

int open_with(TransOpenRequest& r) { return TransOpen(&r); }

}  // namespace

void reset_front_end() {
  if (g_front.worker) return;
  g_front.send_limit = kInitialSendLimit;
  g_front.receive_limit = kInitialReceiveLimit;
  g_front.log_to_output = 0;
  g_front.message_box_dumps = 0;
  g_front.shared.timeout_ms = 25000;
  g_front.shared.protocol = 0;
  g_front.shared.format = 0;
  g_front.shared.profile = &kProfileStandard;
  g_front.shared.saved_sequence = 0;
  g_front.parallel.reset();
}

int use_profile(const TransProfile& row) {
  if (g_front.worker) return kAlreadyOpen;
  if (g_front.shared.profile == &row) return kOk;
  g_front.shared.profile = &row;
  g_front.shared.timeout_ms = row.default_timeout_ms;
  return kOk;
}

const TransProfile& profile() { return *g_front.shared.profile; }

int message_box_dumps() { return g_front.message_box_dumps; }

}  // namespace trans

using trans::g_front;

int TransOpenRS(const char* port, int baud, int framing) {
  TransOpenRequest r{};
  r.device_type = kTransDeviceRs;
  r.name = port;
  r.baud = baud;
  r.framing = framing != 0 ? 1 : 0;
  return trans::open_with(r);
}

int TransOpenLAN(const char* host) {
  TransOpenRequest r{};
  r.device_type = kTransDeviceLan;
  if (host && (trans::same_nocase(host, trans::kPseudoDeviceName) ||
               trans::same_nocase(host, trans::kPseudoDeviceDumpName))) {
    r.device_type = kTransDeviceDebug;
    if (trans::same_nocase(host, trans::kPseudoDeviceDumpName)) g_front.message_box_dumps = 1;
  }
  r.name = host;
  r.framing = 1;
  return trans::open_with(r);
}

int TransOpenUSB(const char* module_path, int product_id) {
  TransOpenRequest r{};
  r.device_type = kTransDeviceUsb;
  r.framing = 1;
  if (module_path) {
    std::strncpy(r.usb_path, module_path, kTransUsbPathSize - 1);
    r.usb_path[kTransUsbPathSize - 1] = 0;
  }
  r.usb_product = product_id;
  return trans::open_with(r);
}

int TransOpen(const TransOpenRequest* request) {
  if (!g_front.worker) {
    auto w = std::make_unique<trans::TransThread>(g_front.shared);
    if (!w->start()) return trans::kOpenFailed;
    g_front.worker = std::move(w);
  }
  const trans::TransProfile& row = *g_front.shared.profile;
  if (row.rs_lan_open_timeout_ms &&
      (request->device_type == kTransDeviceRs || request->device_type == kTransDeviceLan))
    g_front.shared.timeout_ms = row.rs_lan_open_timeout_ms;
  if (int r = g_front.worker->Open(request)) {
    if (row.end_worker_after_failed_open) trans::end_worker();
    return r;
  }
  g_front.receive_limit = request->device_type == kTransDeviceRs ? trans::kRsReceiveLimit : trans::kOtherReceiveLimit;
  return trans::kOk;
}

int TransClose() {
  if (!g_front.worker) return trans::kAlreadyOpen;
  if (trans::TransThread::held_up_by_this_thread()) return trans::kWriteFailed;
  g_front.worker->begin_close();
  int r = g_front.worker->Close();
  trans::end_worker();
  return r;
}

int TransTransact(TransFrame* frame) {
  if (!g_front.worker || !TransIsOpen()) return trans::kNoDevice;
  trans::dump_send(frame);
  int r = g_front.worker->Transact(frame);
  trans::dump_receive(frame);
  return r;
}

int TransSend(TransFrame* frame) {
  if (!g_front.worker) return trans::kNoDevice;
  int r = g_front.worker->Send(frame);
  if (trans::dumping())
    trans::dump("Send:", "Send:", frame->send, frame->send_length, "%2X ", trans::kSendReceiveDumpLine);
  return r;
}

int TransIsReplyReady() { return g_front.worker ? g_front.worker->IsReplyReady() : 0; }

int TransReceive(TransFrame* frame) {
  if (!g_front.worker) return trans::kNoDevice;
  int r = g_front.worker->Receive(frame);
  if (trans::dumping()) {
    int n = r == trans::kOk && frame->receive_length > 0 ? frame->receive_length : 0;
    trans::dump("Recv:", "Recv:", frame->receive, n, "%2X ", trans::kSendReceiveDumpLine);
  }
  return r;
}

int TransAbort() { return g_front.worker ? g_front.worker->Abort() : trans::kOpenFailed; }

int TransTransactBulk(TransBulkFrame* frame, int mode) {
  if (!g_front.worker || !TransIsOpen()) return trans::kNoDevice;
  trans::dump_send(&frame->frame);
  int r = g_front.worker->TransactBulk(frame, mode);
  trans::dump_receive(&frame->frame);
  return r;
}

int TransSendByte(uint8_t byte) {
  if (!g_front.worker || !g_front.shared.profile->byte_io) return trans::kNoDevice;
  return g_front.worker->SendByte(byte);
}

int TransReceiveByte(uint8_t* byte) {
  if (!byte || !g_front.worker || !g_front.shared.profile->byte_io) return trans::kNoDevice;
  return g_front.worker->ReceiveByte(byte);
}

int TransSetFrameLimits(int send_limit, int receive_limit) {
  int r = trans::kOk;
  auto keep = [&](int value, int& limit) {
    if (value == 0) return;
    if (value > trans::kFrameBytes) {
      value = trans::kFrameBytes;
      r = trans::kNoMemory;
    }
    limit = value;
  };
  keep(send_limit, g_front.send_limit);
  keep(receive_limit, g_front.receive_limit);
  return r;
}

int TransGetFrameLimits(int* send_limit, int* receive_limit) {
  if (send_limit) *send_limit = g_front.send_limit;
  if (receive_limit) *receive_limit = g_front.receive_limit;
  return trans::kOk;
}

int TransSetTimeout(int ms) {
  if (g_front.worker) return g_front.worker->SetTimeout(ms);
  // Refused as a device refuses it: the next open would wait without end.
  if (!trans::timeout_accepted(ms)) return trans::kTimeoutRefused;
  g_front.shared.timeout_ms = ms;
  return trans::kOk;
}

int TransGetTimeout() { return g_front.shared.timeout_ms; }

int TransSetLogOutput(int on) {
  g_front.log_to_output = on;
  if (on) g_front.message_box_dumps = 0;
  return on;
}

void TransGetDeviceType(int* type) {
  if (type) *type = g_front.worker ? g_front.worker->device_type() : 0;
}

const char* TransGetDeviceName() { return g_front.worker ? g_front.worker->device_name() : nullptr; }

int TransIsOpen() { return g_front.worker ? g_front.worker->IsOpen() : 0; }

int TransCheckLink() { return g_front.worker ? g_front.worker->CheckLink() : trans::kLineRefused; }

void TransSetProtocol(int protocol) { g_front.shared.protocol = protocol; }
void TransSetCommFormat(int format) { g_front.shared.format = format; }

void TransSetChannel(int channel) {
  if (g_front.worker) g_front.worker->set_channel(channel);
}
int TransGetChannel() { return g_front.worker ? g_front.worker->channel() : 0; }

void TransSetReceiveCapacity(int n) {
  if (g_front.worker) g_front.worker->set_receive_capacity(n);
}

void TransSetWriteLength(int n) {
  if (g_front.worker) g_front.worker->SetWriteLength(n);
}
int TransGetWriteLength() { return g_front.worker ? g_front.worker->GetWriteLength() : 0; }

namespace {

template <class Op>
int direct(Op op) {
  if (!g_front.worker) return trans::kWriteFailed;
  trans::TransDev* d = g_front.worker->device();
  return d ? op(*d) : trans::kNoDevice;
}

}  // namespace

int TransDevWrite(const void* data, int length) {
  return direct([&](trans::TransDev& d) { return d.Write(data, length); });
}
int TransDevSetBreak() {
  return direct([](trans::TransDev& d) { return d.SetBreak(); });
}
int TransDevClearBreak() {
  return direct([](trans::TransDev& d) { return d.ClearBreak(); });
}
int TransDevSetRts() {
  return direct([](trans::TransDev& d) { return d.RtsOn(); });
}
int TransDevClearRts() {
  return direct([](trans::TransDev& d) { return d.RtsOff(); });
}

int TransPrlOpen(int port_index) {
  auto d = trans::make_parallel_device(g_front.shared.timeout_ms);
  TransOpenRequest r{};
  r.framing = port_index;
  if (int result = d->Open(&r)) return result;
  g_front.parallel = std::move(d);
  return trans::kOk;
}

int TransPrlWrite(const void* data, int length) {
  return g_front.parallel ? g_front.parallel->Write(data, length) : trans::kNoDevice;
}

int TransPrlClose() {
  if (!g_front.parallel) return trans::kNoDevice;
  int r = g_front.parallel->Close();
  g_front.parallel.reset();
  return r;
}
