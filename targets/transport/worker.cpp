#include "targets/transport/worker.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/clock.h"
#include "platform/signals.h"
#include "targets/transport/device_lan.h"
#include "targets/transport/device_rs.h"
#include "targets/transport/device_usb.h"

namespace trans {

TransThread::TransThread(SharedSettings& settings)
    : settings_(settings), sequence_(settings.profile->continue_sequence ? settings.saved_sequence : 0) {}

TransThread::~TransThread() { quit(); }

bool TransThread::start() {
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    return false;
  }
  if (started_.wait_for(kStartBoundMs)) return true;
  quit();
  return false;
}

void TransThread::quit() {
  {
    std::lock_guard<std::mutex> hold(slot_mutex_);
    quit_ = true;
  }
  slot_cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TransThread::post(int kind, intptr_t wparam, intptr_t lparam) {
  {
    std::lock_guard<std::mutex> hold(slot_mutex_);
    slot_.push_back({kind, wparam, lparam});
  }
  slot_cv_.notify_all();
}

void TransThread::run() {
  started_.set();
  for (;;) {
    Post p;
    {
      std::unique_lock<std::mutex> hold(slot_mutex_);
      slot_cv_.wait(hold, [&] { return quit_ || !slot_.empty(); });
      // A request posted before the quit is still done, so that its
      // caller's wait ends.
      if (slot_.empty()) return;
      p = slot_.front();
      slot_.pop_front();
    }
    handle(p);
  }
}

void TransThread::handle(const Post& p) {
  TransDev* d = device_.get();
  switch (p.kind) {
    case kPostOpen: {
      const auto* request = reinterpret_cast<const TransOpenRequest*>(p.wparam);
      result_ = d->Open(request);
      if (result_ != kOk) {
        d->Close();
      } else {
        device_type_ = request->device_type;
        channel_ = static_cast<uint8_t>(request->channel);
        framing_ = request->framing;
      }
      open_done_.set();
      break;
    }
    case kPostClose:
      result_ = d->Close();
      close_done_.set();
      break;
    case kPostTimeout:
      result_ = d->SetTimeout(static_cast<int>(p.wparam));
      timeout_done_.set();
      break;
    case kPostSendByte:
      byte_ = static_cast<uint8_t>(p.wparam);
      result_ = d ? d->Write(&byte_, 1) : kNoDevice;
      byte_done_.set();
      break;
    case kPostReceiveByte:
      result_ = d ? d->Read(&byte_, 0) : kNoDevice;
      byte_done_.set();
      break;
    case kPostExchange: handle_exchange(p.lparam == 1, false, 0); break;
    case kPostBulk: handle_exchange(true, true, static_cast<int>(p.lparam)); break;
    default: break;
  }
}

int TransThread::receive_one(int capacity, bool* overrun) {
  const TransProfile& row = *settings_.profile;
  ReplyRules rules;
  rules.protocol = settings_.protocol;
  rules.format = row_format(row.frames, settings_.format, framing_);
  rules.framing = framing_;
  rules.channel = channel_;
  rules.sequence = sequence_;
  rules.check_binary_channel = row.check_binary_channel;
  rules.in_frame_ms = row.reply_timeout_ms;
  TransDev& d = *device_;
  area_.receive_length = capacity;
  int r = receive_reply(d, rules, wire_, area_.receive, capacity, &area_.receive_length, overrun);
  if (r != kOk || rules.protocol != 1) return r;
  // Under protocol 1 that was the device's acknowledgement of the request;
  // the reply follows it.
  if (area_.receive_length < 1 || area_.receive[0] != 0) return kNak;
  area_.receive_length = capacity;
  return receive_reply(d, rules, wire_, area_.receive, capacity, &area_.receive_length, overrun);
}

void TransThread::handle_exchange(bool wait_reply, bool bulk, int mode) {
  TransDev* d = device_.get();
  if (!d) return;
  exchanging_ = true;
  // Every attempt starts from the caller's capacity: a receiver changes
  // the count, nothing else of the area.
  const int capacity = area_.receive_length;
  channel_ = static_cast<uint8_t>(request_.channel);
  abort_.reset();
  if (!closing_) cancel_.clear();
  const bool under_abort = plat::abort_requested();
  aborting_ = under_abort;
  // An exchange that waits for its reply ends within its time-out (the
  // reply frame's own, where that is longer) with every repeat of its
  // request: a silent peer costs one time-out, not one a repeat.
  int64_t deadline = 0;
  if (wait_reply || bulk) {
    const int bound =
        under_abort ? kAbortGraceMs : std::max(settings_.timeout_ms.load(), settings_.profile->reply_timeout_ms);
    deadline = plat::monotonic_ms() + bound;
  }
  auto finish = [&](int result) {
    d->SetDeadline(0);
    if (result != kOk && under_abort) cut_off_ = true;
    result_ = result;
    exchanging_ = false;
    exchange_done_.set();
  };
  for (int retries = 0;; ++retries) {
    FrameFormat format = send_format(row_format(settings_.profile->frames, settings_.format, framing_), framing_);
    size_t length = build_frame(format, channel_, sequence_, area_.send, static_cast<size_t>(area_.send_length),
                                wire_, sizeof wire_);
    int written = kWriteFailed;
    if (length) {
      // A device that asks a person (the pseudo-device's dialogs) asks on
      // the caller's thread, which waits for the reply, or, after a send,
      // for its frame to go out.
      WaitingCaller caller(wait_reply || bulk ? &exchange_done_ : retries == 0 ? &frame_sent_ : nullptr);
      for (int attempt = 0; attempt < settings_.profile->write_attempts && written != kOk; ++attempt)
        written = d->Write(wire_, static_cast<int>(length));
    }
    if (written != kOk) {
      d->Purge();
      ++sequence_;
      send_result_ = written;
      finish(written);
      frame_sent_.set();
      return;
    }
    if (bulk) {
      if (mode == 0) {
        uint8_t one;
        int n = 1;
        if (d->ReadBlock(&one, &n) != kOk || n == 0) d->Write(area_.bulk, area_.bulk_length);
      } else if (mode == 1) {
        d->ReadBlock(area_.bulk, &area_.bulk_length);
      }
    }
    std::this_thread::yield();
    send_result_ = kOk;
    frame_sent_.set();

    int r;
    bool overrun = false;
    d->SetDeadline(deadline);
    for (;;) {
      r = receive_one(capacity, &overrun);
      if (r == kRepeatedReply) continue;
      if (r == kOk) {
        if (settings_.protocol == 1) {
          size_t n = build_ack_frame(channel_, sequence_, wire_, sizeof wire_);
          d->Write(wire_, static_cast<int>(n));
        }
        break;
      }
      if (wait_reply) break;
      if (abort_.try_take()) {
        finish(r);
        return;
      }
    }
    d->Purge();
    if (r == kOk) {
      ++sequence_;
      finish(kOk);
      return;
    }
    // An exchange given up for the abort flag ends at once: the reset of
    // a serial line alone takes half a second.
    if (!aborting_) {
      if (int reset = d->Reset()) {
        finish(reset);
        return;
      }
    }
    // A closing transport does not try again: a link whose waits the
    // cancel cannot cut short (the USB module's) ends after one of them.
    // Nor does an exchange whose time is up, or whose peer sent more than
    // a frame can hold: that peer would do it again.
    const bool time_up = deadline != 0 && plat::monotonic_ms() >= deadline;
    if (retries >= settings_.profile->exchange_retries || closing_ || aborting_ || time_up || overrun) {
      ++sequence_;
      finish(r);
      return;
    }
  }
}

void TransThread::wait_handler(AutoEvent& done) {
  const bool begun_under_abort = plat::abort_requested();
  if (done.wait_unless(kAbortPollMs, [&] { return !begun_under_abort && plat::abort_requested(); })) return;
  aborting_ = true;
  cut_off_ = true;
  abort_.set();
  cancel_.set();
  done.wait();
}

bool TransThread::cut_off() {
  if (!plat::abort_requested()) cut_off_ = false;
  return cut_off_;
}

bool TransThread::usable() { return open_ && device_ && device_->IsUsable(); }

bool TransThread::load(const TransFrame* frame) {
  if (frame->send_length < 0 || frame->send_length > settings_.profile->frame_capacity) return false;
  area_.send_length = frame->send_length;
  std::memcpy(area_.send, frame->send, static_cast<size_t>(frame->send_length));
  area_.receive_length = std::min(frame->receive_length, settings_.profile->frame_capacity);
  return true;
}

int TransThread::Open(const TransOpenRequest* request) {
  LockHeld hold(lock_);
  if (open_) return kAlreadyOpen;
  // A run that is being interrupted connects to nothing more.
  if (plat::abort_requested()) return kOpenFailed;
  const char* name = request->name ? request->name : "";
  std::strncpy(name_, name, kDeviceNameMax);
  name_[kDeviceNameMax] = 0;
  std::unique_ptr<TransDev> d = make_device(request->device_type, &cancel_, settings_.timeout_ms);
  if (!d) return kOpenFailed;
  const TransProfile& row = *settings_.profile;
  if (auto* rs = dynamic_cast<TransRs*>(d.get())) rs->follow(row);
  if (auto* usb = dynamic_cast<TransUsb*>(d.get())) {
    usb->set_second_module(row.usb_second_module);
    usb->set_length_reassembly(row.usb_length_reassembly);
  }
  if (auto* lan = dynamic_cast<TransLan*>(d.get())) lan->follow(row);
  {
    std::lock_guard<std::mutex> guard(device_mutex_);
    device_ = std::move(d);
  }
  request_ = *request;
  request_.name = name_;
  cancel_.clear();
  open_done_.reset();
  post(kPostOpen, reinterpret_cast<intptr_t>(&request_));
  wait_handler(open_done_);
  int r = result_;
  if (r != kOk) {
    std::lock_guard<std::mutex> guard(device_mutex_);
    device_.reset();
    return r;
  }
  open_ = 1;
  if (settings_.profile->reset_before_timeout) {
    device_->Reset();
    return SetTimeout(settings_.timeout_ms);
  }
  r = SetTimeout(settings_.timeout_ms);
  device_->Reset();
  return r;
}

int TransThread::Close() {
  if (held_up_by_this_thread()) return kWriteFailed;
  LockHeld hold(lock_);
  if (!open_ || !device_) return kNoDevice;
  close_done_.reset();
  post(kPostClose);
  close_done_.wait();
  int r = result_;
  if (r == kOk) {
    std::lock_guard<std::mutex> guard(device_mutex_);
    open_ = 0;
    device_.reset();
  }
  return r;
}

void TransThread::begin_close() {
  closing_ = true;
  if (lock_.reserved()) Abort();
  cancel_.set();
}

int TransThread::Transact(TransFrame* frame) {
  if (held_up_by_this_thread()) {
    frame->receive_length = 0;
    return kWriteFailed;
  }
  LockHeld hold(lock_);
  if (!usable() || closing_) return kNoDevice;
  if (cut_off() || !load(frame)) {
    frame->receive_length = 0;
    return cut_off_ ? kReadFailed : kWriteFailed;
  }
  exchange_done_.reset();
  frame_sent_.reset();
  post(kPostExchange, 0, 1);
  wait_handler(exchange_done_);
  int r = result_;
  if (r == kOk) {
    frame->receive_length = area_.receive_length;
    std::memcpy(frame->receive, area_.receive, static_cast<size_t>(area_.receive_length));
  } else {
    frame->receive_length = 0;
  }
  return r;
}

int TransThread::TransactBulk(TransBulkFrame* bulk, int mode) {
  if (held_up_by_this_thread()) {
    bulk->frame.receive_length = 0;
    return kWriteFailed;
  }
  LockHeld hold(lock_);
  if (request_.device_type != kTransDeviceUsb) return kNoDevice;
  if (!usable() || closing_) return kNoDevice;
  if (cut_off() || !load(&bulk->frame)) {
    bulk->frame.receive_length = 0;
    return cut_off_ ? kReadFailed : kWriteFailed;
  }
  area_.bulk_length = bulk->bulk_length;
  area_.bulk = bulk->bulk;
  exchange_done_.reset();
  frame_sent_.reset();
  post(kPostBulk, 0, mode);
  wait_handler(exchange_done_);
  int r = result_;
  if (r == kOk) {
    bulk->frame.receive_length = area_.receive_length;
    std::memcpy(bulk->frame.receive, area_.receive, static_cast<size_t>(area_.receive_length));
  } else {
    bulk->frame.receive_length = 0;
  }
  bulk->bulk_length = area_.bulk_length;
  return r;
}

int TransThread::Send(TransFrame* frame) {
  if (held_up_by_this_thread()) return kWriteFailed;
  LockHeld hold(lock_);
  if (!usable() || closing_) return kNoDevice;
  if (cut_off()) return kReadFailed;
  if (!load(frame)) return kWriteFailed;
  exchange_done_.reset();
  frame_sent_.reset();
  post(kPostExchange, 0, 0);
  wait_handler(frame_sent_);
  if (send_result_ != kOk) {
    // The handler ended with the write: its done signal is not a reply.
    exchange_done_.wait();
    return send_result_;
  }
  lock_.reserve();
  hold.keep();
  return kOk;
}

int TransThread::IsReplyReady() {
  std::lock_guard<std::mutex> guard(device_mutex_);
  if (!open_ || !device_) return 0;
  if (!device_->IsUsable()) return kNoDevice;
  return exchange_done_.try_take() ? 1 : 0;
}

int TransThread::Receive(TransFrame* frame) {
  // The exchange goes on; a receive once its dialog is answered ends it.
  if (held_up_by_this_thread()) return kReadFailed;
  if (!usable()) {
    lock_.release_reservation();
    return kNoDevice;
  }
  if (exchanging_) {
    // Asked before the reply was ready: the exchange is ended first, as
    // an abort would, so that the transport is free when this returns.
    abort_.set();
    cancel_.set();
    while (exchanging_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int r = result_;
  if (r == kOk) {
    frame->receive_length = area_.receive_length;
    std::memcpy(frame->receive, area_.receive, static_cast<size_t>(area_.receive_length));
  }
  lock_.release_reservation();
  return r;
}

int TransThread::Abort() {
  int r;
  {
    std::lock_guard<std::mutex> guard(device_mutex_);
    if (!open_ || !device_ || !device_->IsUsable()) return kNoDevice;
    r = device_->BreakPulse();
  }
  abort_.set();
  // The wait of the pending read ends now instead of at its time-out.
  cancel_.set();
  lock_.release_reservation();
  return r;
}

int TransThread::SetTimeout(int ms) {
  if (held_up_by_this_thread() || !timeout_accepted(ms)) return kTimeoutRefused;
  LockHeld hold(lock_);
  if (!usable()) return kNoDevice;
  timeout_done_.reset();
  post(kPostTimeout, ms);
  wait_handler(timeout_done_);
  if (result_ == kOk) settings_.timeout_ms = ms;
  return result_;
}

int TransThread::SendByte(uint8_t byte) {
  if (held_up_by_this_thread()) return kWriteFailed;
  LockHeld hold(lock_);
  if (!usable() || closing_) return kNoDevice;
  if (cut_off()) return kReadFailed;
  byte_done_.reset();
  post(kPostSendByte, byte);
  wait_handler(byte_done_);
  return result_;
}

int TransThread::ReceiveByte(uint8_t* byte) {
  if (held_up_by_this_thread()) return kReadFailed;
  LockHeld hold(lock_);
  if (!usable() || closing_) return kNoDevice;
  if (cut_off()) return kReadFailed;
  byte_done_.reset();
  post(kPostReceiveByte);
  wait_handler(byte_done_);
  if (result_ == kOk) *byte = byte_;
  return result_;
}

int TransThread::CheckLink() {
  if (!open_ || !device_) return kLineRefused;
  // A device in use by an exchange is not touched; its link is taken as
  // present until the exchange ends.
  if (!lock_.try_take()) return 0;
  int r = 0;
  if (open_ && device_ && device_->CheckLink() == kLineRefused) {
    std::lock_guard<std::mutex> guard(device_mutex_);
    open_ = 0;
    device_.reset();
    r = kLineRefused;
  }
  lock_.release();
  return r;
}

int TransThread::IsOpen() {
  std::lock_guard<std::mutex> guard(device_mutex_);
  return open_ && device_ ? device_->IsUsable() : 0;
}

void TransThread::SetWriteLength(int length) {
  LockHeld hold(lock_);
  if (device_) device_->SetWriteLength(length);
}

int TransThread::GetWriteLength() {
  LockHeld hold(lock_);
  return device_ ? device_->GetWriteLength() : 0;
}

void TransThread::set_channel(int channel) {
  LockHeld hold(lock_);
  request_.channel = channel;
}

int TransThread::channel() {
  LockHeld hold(lock_);
  return request_.channel;
}

void TransThread::set_receive_capacity(int n) {
  LockHeld hold(lock_);
  area_.receive_length = n;
}

}  // namespace trans
