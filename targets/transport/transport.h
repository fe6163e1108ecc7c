// The transport's front end: the plain functions through which an
// emulator or monitor target reaches its hardware. One transport a
// loaded module (or program): its state is process-wide there. Every
// function answers a result code of result_codes.h unless it says
// otherwise.
#pragma once

#include <cstdint>

#include "targets/transport/records.h"

// Opening and closing.
int TransOpenRS(const char* port, int baud, int framing);
// "$$quirk" and "$$quirk2" (without regard to case) open the debug
// pseudo-device; the second also turns the message-box dumps on.
int TransOpenLAN(const char* host);
int TransOpenUSB(const char* module_path, int product_id);
int TransOpen(const TransOpenRequest* request);
int TransClose();

// Exchanges.
int TransTransact(TransFrame* frame);
int TransSend(TransFrame* frame);
int TransIsReplyReady();
int TransReceive(TransFrame* frame);
int TransAbort();
int TransTransactBulk(TransBulkFrame* frame, int mode);
// One byte each way without framing, for a text monitor; served only by
// a row that offers them (else 32, as without an open device).
int TransSendByte(uint8_t byte);
int TransReceiveByte(uint8_t* byte);

// Settings and queries.
int TransSetFrameLimits(int send_limit, int receive_limit);
int TransGetFrameLimits(int* send_limit, int* receive_limit);
// 15 for a time-out timeout_accepted refuses, which is not kept.
int TransSetTimeout(int ms);
int TransGetTimeout();
int TransSetLogOutput(int on);
void TransGetDeviceType(int* type);
const char* TransGetDeviceName();
int TransIsOpen();
int TransCheckLink();
void TransSetProtocol(int protocol);
void TransSetCommFormat(int format);
void TransSetChannel(int channel);
int TransGetChannel();
void TransSetReceiveCapacity(int n);
void TransSetWriteLength(int n);
int TransGetWriteLength();

// Direct device operations, in the calling thread, for moments when no
// exchange runs.
int TransDevWrite(const void* data, int length);
int TransDevSetBreak();
int TransDevClearBreak();
int TransDevSetRts();
int TransDevClearRts();

// The parallel port, without the worker.
int TransPrlOpen(int port_index);
int TransPrlWrite(const void* data, int length);
int TransPrlClose();

namespace trans {
// The time-outs a caller may set: a read that never waits is no
// time-out, and a wait of more than ten minutes is none a user meant.
inline constexpr int kTimeoutMinMs = 1;
inline constexpr int kTimeoutMaxMs = 600000;
constexpr bool timeout_accepted(int ms) { return ms >= kTimeoutMinMs && ms <= kTimeoutMaxMs; }

// The front end back to its state at load (no worker may run): for the
// tests, which run many sessions in one process.
void reset_front_end();
// The message-box dump flag, as $$quirk2 sets it.
int message_box_dumps();
}  // namespace trans
