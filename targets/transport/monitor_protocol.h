// The monitor's protocol and communication format: the commands that ask
// the monitor what it offers and switch it over, the host's idea of the
// current values, and the two small senders of short commands. Every
// command goes out with TransTransact; its reply is checked by the check
// the target layer hands in (set_reply_check), answering 0 or -1.
#pragma once

#include <cstdint>

// A command word: bits 8-15 the send length, bits 0-7 the code.
int MonSendShortCommand(int command_word, int value, int third);
int MonSendCommandByte(int command_word, int value);
int MonSetComNumber(int send_maximum, int receive_maximum);
int MonReadComNumber(int* send_maximum, int* receive_maximum);
void MonSetOpenParams(int switch_command_word, int query_command_word);
int MonChangeProtocol(int protocol);
int MonSetProtocol(int protocol);
int MonSetProtocolAtOpen(int protocol);
int MonGetProtocol();
int MonSetCommFormat(int format);
int MonSetCommFormatAtOpen(int format);
int MonGetCommFormat();
void MonApplyProtocol(int protocol);
void MonApplyCommFormat(int format);
int MonSetModes(int protocol, int format);
int MonCapabilityBit0();
int MonCapabilityBit1();
int MonCapabilityBit2();

namespace trans {

// The target layer's reply check: (transport result, reply bytes, bytes
// received) → 0, or -1 after pushing the errors. Without one, any
// transport result or a reply status other than 0 is -1.
using ReplyCheck = int (*)(int result, const uint8_t* reply, int length);
void set_reply_check(ReplyCheck check);

// Back to the state at load, for the tests.
void reset_monitor_protocol();

}  // namespace trans
