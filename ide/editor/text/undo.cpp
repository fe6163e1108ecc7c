/*
 * Packs edits into byte records on the undo and redo chains and unpacks them again. A push first
 * has the chain reserve rec.size() bytes, then fills them in at the offset it returns. A run of
 * keystrokes instead grows the newest undo record in place, so its header and texts must change
 * together. Pushing to one stack leaves the other as it is; emptying redo after a new edit is left
 * to the caller.
 */
#include "ide/editor/text/undo.h"

#include <cstring>

namespace uxo {

namespace {

// The size field at offset 0 has no constant. kTextsAt is also the header's length: these 20 bytes
// and the two NULs make up kUndoRecordFixed.
constexpr size_t kOldStartAt = 4, kOldEndAt = 8, kNewStartAt = 12, kNewEndAt = 16, kTextsAt = 20;

// Texts of odd length leave the next record unaligned, so fields are copied bytewise, not read
// through a uint32_t pointer.
uint32_t get_u32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void put_u32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, sizeof v); }

}  // namespace

UndoStacks::UndoStacks() {
  undo_.make(kDefaultStackSize);
  redo_.make(kDefaultStackSize);
}

// The new chain is filled before it replaces the old one, so a failure leaves the stack whole. An
// unchanged capacity returns early and copies nothing.
bool UndoStacks::MakeStacks(size_t size, Which which, bool* dropped) {
  if (dropped) *dropped = false;
  if (size < kMinStackSize) size = kMinStackSize;
  RecordChain& old = chain(which);
  if (size == old.capacity()) return true;
  if (size > kMaxStackSize) return false;
  RecordChain fresh;
  if (!fresh.make(size)) return false;
  old.ChainCopyNewest(fresh, dropped);
  old = std::move(fresh);
  return true;
}

// Does no bounds check: at must come from a PushRecord of rec.size() bytes.
void UndoStacks::write(RecordChain& c, size_t at, const UndoRecord& rec) {
  uint8_t* p = c.data() + at;
  put_u32(p, static_cast<uint32_t>(rec.size()));
  put_u32(p + kOldStartAt, rec.old_start);
  put_u32(p + kOldEndAt, rec.old_end);
  put_u32(p + kNewStartAt, rec.new_start);
  put_u32(p + kNewEndAt, rec.new_end);
  uint8_t* t = p + kTextsAt;
  std::memcpy(t, rec.old_text.data(), rec.old_text.size());
  t[rec.old_text.size()] = 0;
  t += rec.old_text.size() + 1;
  std::memcpy(t, rec.new_text.data(), rec.new_text.size());
  t[rec.new_text.size()] = 0;
}

bool UndoStacks::PushRecord(Which which, const UndoRecord& rec, bool* dropped) {
  RecordChain& c = chain(which);
  const size_t at = c.PushRecord(rec.size(), dropped);
  if (at == RecordChain::kNone) return false;
  write(c, at, rec);
  return true;
}

// Splits the texts at their NULs, so a text holding a NUL ends there. For "ab" and "c" the size is
// 25 and room 5; the old text takes 2 and its NUL, leaving 2 for the new one.
UndoRecord UndoStacks::Read(Which which, size_t offset) const {
  UndoRecord rec;
  const RecordChain& c = chain(which);
  if (offset == RecordChain::kNone) return rec;
  const uint8_t* p = c.data() + offset;
  const uint32_t size = get_u32(p);
  rec.old_start = get_u32(p + kOldStartAt);
  rec.old_end = get_u32(p + kOldEndAt);
  rec.new_start = get_u32(p + kNewStartAt);
  rec.new_end = get_u32(p + kNewEndAt);
  const char* texts = reinterpret_cast<const char*>(p + kTextsAt);
  const size_t room = size - kTextsAt;
  const size_t old_len = strnlen(texts, room);
  rec.old_text.assign(texts, old_len);
  const size_t new_room = room > old_len + 1 ? room - old_len - 1 : 0;
  rec.new_text.assign(texts + old_len + 1, strnlen(texts + old_len + 1, new_room));
  return rec;
}

UndoRecord UndoStacks::ReadLastPositions(Which which) const {
  UndoRecord rec;
  const RecordChain& c = chain(which);
  if (c.empty()) return rec;
  const uint8_t* p = c.data() + c.last();
  rec.old_start = get_u32(p + kOldStartAt);
  rec.old_end = get_u32(p + kOldEndAt);
  rec.new_start = get_u32(p + kNewStartAt);
  rec.new_end = get_u32(p + kNewEndAt);
  return rec;
}

bool UndoStacks::ExtendRecord(Extend mode, std::string_view text, bool* dropped) {
  if (dropped) *dropped = false;
  if (undo_.empty()) return false;
  // The texts' lengths follow from the positions (a record's texts are as
  // long as its ranges); only a record where they do not is read whole.
  struct {
    uint32_t old_start, old_end, new_start, new_end;
    size_t old_len, new_len;
  } head;
  {
    const UndoRecord at = ReadLastPositions(Which::kUndo);
    head = {at.old_start, at.old_end, at.new_start, at.new_end, at.old_end - at.old_start, at.new_end - at.new_start};
    // Old 5..5 and new 5..7 give lengths 0 and 2, so the size must be 24. Otherwise the lengths
    // are counted from the texts.
    if (at.old_end < at.old_start || at.new_end < at.new_start ||
        undo_.size_at(undo_.last()) != kUndoRecordFixed + head.old_len + head.new_len) {
      const UndoRecord whole = Read(Which::kUndo, undo_.last());
      head = {whole.old_start, whole.old_end, whole.new_start, whole.new_end, whole.old_text.size(), whole.new_text.size()};
    }
  }
  // The deletions below put both NULs right after the old text, which fits only an empty new text.
  if (mode != Extend::kTyped && head.new_len != 0) return true;
  const size_t old_size = kUndoRecordFixed + head.old_len + head.new_len;
  // Comes before any pointer is taken or byte written, since resizing may drop older records and
  // shift this one.
  if (!undo_.ResizeLast(old_size + text.size(), dropped)) return false;
  uint8_t* p = undo_.data() + undo_.last();
  uint8_t* texts = p + kTextsAt;
  const size_t n = text.size();
  switch (mode) {
    case Extend::kTyped: {
      // The new text is the record's tail: the bytes go on its end.
      uint8_t* at = texts + head.old_len + 1 + head.new_len;
      if (n > 0) std::memcpy(at, text.data(), n);
      at[n] = 0;
      head.new_start = head.old_start;
      head.new_end = head.old_start + static_cast<uint32_t>(head.new_len + n);
      break;
    }
    // Deleting "y" after "x" at 5..6 gives "xy" at 5..7; the second NUL is the empty new text.
    case Extend::kDeleteForward: {
      uint8_t* at = texts + head.old_len;
      if (n > 0) std::memcpy(at, text.data(), n);
      at[n] = 0;
      at[n + 1] = 0;
      head.old_end += static_cast<uint32_t>(n);
      head.new_start = head.new_end = head.old_start;
      break;
    }
    case Extend::kDeleteBackward: {
      // Backspace removes text in front of the old text, so that moves up first; memmove because
      // the ranges may overlap. With "x" at 5..6, taking "w" gives "wx" at 4..6. n must not exceed
      // old_start, which is unsigned.
      std::memmove(texts + n, texts, head.old_len);
      if (n > 0) std::memcpy(texts, text.data(), n);
      texts[head.old_len + n] = 0;
      texts[head.old_len + n + 1] = 0;
      head.old_start -= static_cast<uint32_t>(n);
      head.new_start = head.new_end = head.old_start;
      break;
    }
  }
  put_u32(p, static_cast<uint32_t>(old_size + n));
  put_u32(p + kOldStartAt, head.old_start);
  put_u32(p + kOldEndAt, head.old_end);
  put_u32(p + kNewStartAt, head.new_start);
  put_u32(p + kNewEndAt, head.new_end);
  return true;
}

}  // namespace uxo
