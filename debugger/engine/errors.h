// The engine's error stack: every failure of an engine operation, and of a
// target call made from one, is a numbered error pushed here, shown later
// by the message object oldest first. Eight entries at most; a ninth push
// is dropped, so the first failures survive and their consequences are
// lost. The same stack is handed to the target module as the error table
// of the callback record.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"

// Bits 12-15 of a number: its class.
inline constexpr int kErrorClassError = 0;
inline constexpr int kErrorClassNotice = 1;  // a warning that does not fail the operation
inline constexpr int kErrorStackDepth = 8;
inline constexpr int kErrorTextLength = 2048;
inline constexpr int kErrorReasonLength = 127;

struct deb_error_entry {
  uint16_t number;
  int32_t has_value;
  i64_value value;
  int32_t has_text;
  char text[kErrorTextLength + 1];
  int32_t has_int;
  int32_t int_value;  // the message object reads the codes 1 and 4
  // Why a file named by the text was refused ("Is a folder", "No such
  // file or directory"), shown after it; every push clears it, so a
  // target module's entries never carry one.
  int32_t has_reason;
  char reason[kErrorReasonLength + 1];
};

struct ErrorStackState {
  deb_error_entry entries[kErrorStackDepth];
  int32_t count = 0;
};
ErrorStackState& error_stack_state();

constexpr int error_class(uint32_t number) { return static_cast<int>((number >> 12) & 0xF); }

// Each push answers 0 for a notice (and for number 0, which is not
// pushed), else -1, whether or not the entry was stored: a failing
// operation returns its push's answer as its own.
int32_t err_push(uint32_t number);
int32_t err_push_text(uint32_t number, const char* text);
// The text with the reason it names a file that could not be used.
int32_t err_push_text_reason(uint32_t number, const char* text, const char* reason);
int32_t err_push_value(uint32_t number, i64_value value);
int32_t err_push_int(uint32_t number, int32_t value);

int32_t err_count();
// 0 when the index lies outside the entries held.
uint32_t err_number_at(int32_t index);
const deb_error_entry* err_entry_at(int32_t index);
// Removes entry index, later ones moving down whole; the new count.
int32_t err_remove(int32_t index);
// Removes every notice, keeping the others in order; 1 when entries remain.
int32_t err_remove_notices();
void err_clear();
// The fourth place of the error table: takes one word, does nothing.
int32_t err_ignore(int32_t word);

// The number a target module pushes for a function it does not offer. A
// caller that calls such functions on targets that may lack them takes
// these answers back from what its call pushed (since: err_count() before
// the call); which of them depends on what the caller makes of the lack.
inline constexpr uint32_t kErrNotOffered = 1;
enum class NotOfferedDrop {
  kEvery,      // each of them, the other entries staying in order
  kWhenAlone,  // all of them, only when the call pushed nothing else
  kNewest,     // the newest entry, only when it is one
};
// How many entries were removed.
int32_t err_drop_not_offered(int32_t since, NotOfferedDrop which);
