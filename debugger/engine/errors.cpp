/*
 * Holds the error stack that engine operations push to and the message side reads back by index.
 * Each push cuts the number to 16 bits, lets store claim an entry, fills in its argument and
 * answers through push_answer. Entries stay packed from index 0 in the order they were pushed, and
 * the removal functions keep that order. There is one stack for the whole process, without
 * locking.
 */
#include "debugger/engine/errors.h"

#include <cstring>

namespace {

ErrorStackState g_errors;

// The class decides alone: 0x1005 is class 1, a notice, and answers 0, while 300 is class 0 and
// answers -1.
int32_t push_answer(uint16_t number) { return error_class(number) == kErrorClassNotice || number == 0 ? 0 : -1; }

enum class Argument { kNone, kValue, kText, kInt };

// Stores the number with at most one argument kind; a full stack drops it.
deb_error_entry* store(uint16_t number, Argument kind) {
  ErrorStackState& s = g_errors;
  // Null means nothing was stored, so the pushes test it before they fill in an argument.
  if (number == 0 || s.count >= kErrorStackDepth) return nullptr;
  deb_error_entry& e = s.entries[s.count++];
  // Every field is written, because the slot may still hold an entry that was removed earlier.
  e.number = number;
  e.has_value = kind == Argument::kValue;
  e.value = i64_value{};
  e.has_text = kind == Argument::kText;
  e.text[0] = 0;
  e.has_int = kind == Argument::kInt;
  e.int_value = 0;
  e.has_reason = 0;
  e.reason[0] = 0;
  return &e;
}

// At most room characters of text (none for null), always ended; the
// length copied.
size_t copy_bounded(char* to, const char* text, int room) {
  // The destination needs room + 1 bytes for the closing zero, which the arrays of the entry
  // provide.
  const size_t len = text ? strnlen(text, static_cast<size_t>(room)) : 0;
  if (len) std::memcpy(to, text, len);
  to[len] = 0;
  return len;
}

}  // namespace

ErrorStackState& error_stack_state() { return g_errors; }

int32_t err_push(uint32_t number) {
  const auto n = static_cast<uint16_t>(number);
  store(n, Argument::kNone);
  return push_answer(n);
}

int32_t err_push_text(uint32_t number, const char* text) { return err_push_text_reason(number, text, nullptr); }

int32_t err_push_text_reason(uint32_t number, const char* text, const char* reason) {
  const auto n = static_cast<uint16_t>(number);
  if (deb_error_entry* e = store(n, Argument::kText)) {
    copy_bounded(e->text, text, kErrorTextLength);
    // A null or empty reason leaves the flag at 0, whereas has_text is set even for a null text.
    e->has_reason = copy_bounded(e->reason, reason, kErrorReasonLength) > 0;
  }
  return push_answer(n);
}

int32_t err_push_value(uint32_t number, i64_value value) {
  const auto n = static_cast<uint16_t>(number);
  if (deb_error_entry* e = store(n, Argument::kValue)) e->value = value;
  return push_answer(n);
}

int32_t err_push_int(uint32_t number, int32_t value) {
  const auto n = static_cast<uint16_t>(number);
  if (deb_error_entry* e = store(n, Argument::kInt)) e->int_value = value;
  return push_answer(n);
}

int32_t err_count() { return g_errors.count; }

uint32_t err_number_at(int32_t index) {
  const deb_error_entry* e = err_entry_at(index);
  return e ? e->number : 0;
}

// The pointer is into the stack itself: after a removal the same place may hold a later entry.
const deb_error_entry* err_entry_at(int32_t index) {
  if (index < 0 || index >= g_errors.count) return nullptr;
  return &g_errors.entries[index];
}

int32_t err_remove(int32_t index) {
  ErrorStackState& s = g_errors;
  // An index outside the entries changes nothing and still gets the current count.
  if (index >= 0 && index < s.count) {
    for (int32_t i = index; i + 1 < s.count; ++i) s.entries[i] = s.entries[i + 1];
    --s.count;
  }
  return s.count;
}

int32_t err_remove_notices() {
  ErrorStackState& s = g_errors;
  // Packs in place: kept is the next free slot and never passes i, so no unread entry is
  // overwritten. Error, notice, error ends with kept = 2.
  int32_t kept = 0;
  for (int32_t i = 0; i < s.count; ++i)
    if (error_class(s.entries[i].number) != kErrorClassNotice) {
      if (kept != i) s.entries[kept] = s.entries[i];
      ++kept;
    }
  s.count = kept;
  return kept > 0 ? 1 : 0;
}

void err_clear() {
  ErrorStackState& s = g_errors;
  for (int32_t i = 0; i < s.count; ++i) {
    s.entries[i].has_text = s.entries[i].has_int = s.entries[i].has_reason = 0;
    s.entries[i].text[0] = s.entries[i].reason[0] = 0;
  }
  s.count = 0;
}

int32_t err_ignore(int32_t) { return 0; }

int32_t err_drop_not_offered(int32_t since, NotOfferedDrop which) {
  const int32_t first = since < 0 ? 0 : since, count = err_count();
  // Nothing was pushed since the caller took its count.
  if (first >= count) return 0;
  switch (which) {
    case NotOfferedDrop::kNewest:
      if (err_number_at(count - 1) != kErrNotOffered) return 0;
      err_remove(count - 1);
      return 1;
    case NotOfferedDrop::kWhenAlone:
      for (int32_t i = first; i < count; ++i)
        if (err_number_at(i) != kErrNotOffered) return 0;
      break;
    case NotOfferedDrop::kEvery: break;
  }
  int32_t removed = 0;
  // Runs from the top down, since a removal shifts only the entries above it. With since = 2 and
  // the numbers 1, 5, 1 from there on, kEvery removes two, kNewest one and kWhenAlone none.
  for (int32_t i = count - 1; i >= first; --i)
    if (err_number_at(i) == kErrNotOffered) {
      err_remove(i);
      ++removed;
    }
  return removed;
}
