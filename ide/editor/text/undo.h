// The editor's own undo and redo: two record chains of one capacity, each
// record (little-endian, packed) being
//
//   0  size       20 + old text + 1 + new text + 1
//   4  old start  where the removed text began before the change
//   8  old end    old start + its length
//   12 new start  where the inserted text begins after the change
//   16 new end
//   20 old text, NUL; new text, NUL (line breaks as CR LF)
//
// so a record costs 22 bytes plus its texts and the stack's capacity is
// counted as the record bytes plus the 4-byte terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ide/editor/text/record_chain.h"

namespace uxo {

inline constexpr size_t kUndoRecordFixed = 22;
inline constexpr size_t kDefaultStackSize = 10240;
inline constexpr size_t kMinStackSize = 4;
// A larger stack counts as one that cannot be allocated.
inline constexpr size_t kMaxStackSize = size_t{1} << 30;

struct UndoRecord {
  uint32_t old_start = 0;
  uint32_t old_end = 0;
  uint32_t new_start = 0;
  uint32_t new_end = 0;
  std::string old_text;
  std::string new_text;
  size_t size() const { return kUndoRecordFixed + old_text.size() + new_text.size(); }
};

// Grouping: whether the last record may still take the next keystroke.
enum class Grouping : uint8_t {
  kClosed = 0,          // after a load, a reset or a failure
  kDeleting = 1,        // Backspace and Delete extend the last record
  kCaretMoved = 2,
  kTyping = 3,          // typed text extends the last record
  kClosedReplaced = 4,  // after a replacement or an undo step
};

// Edit state: whether undoing can still bring back the loaded text.
enum class EditState : uint8_t {
  kAsLoaded = 0,
  kChangedReachable = 1,  // every change since the load is in the undo stack
  kChangedUnreachable = 2,
};

// How ExtendRecord adds to the last record.
enum class Extend : int { kTyped = 1, kDeleteForward = 2, kDeleteBackward = 3 };

class UndoStacks {
 public:
  enum class Which { kUndo, kRedo };

  UndoStacks();

  // Remakes one stack with capacity size (at least 4), keeping its newest
  // records that fit; dropped tells whether any had to go. False when
  // the stack cannot be allocated: the old one stays.
  bool MakeStacks(size_t size, Which which, bool* dropped);
  size_t capacity(Which which) const { return chain(which).capacity(); }

  RecordChain& chain(Which which) { return which == Which::kUndo ? undo_ : redo_; }
  const RecordChain& chain(Which which) const { return which == Which::kUndo ? undo_ : redo_; }

  bool UndoSts() const { return !undo_.empty(); }
  bool RedoSts() const { return !redo_.empty(); }
  void ClearStack(Which which) { chain(which).Clear(); }

  // Writes rec as the newest record; false when it cannot fit at all.
  bool PushRecord(Which which, const UndoRecord& rec, bool* dropped);
  // The record at offset.
  UndoRecord Read(Which which, size_t offset) const;
  UndoRecord ReadLast(Which which) const { return Read(which, chain(which).last()); }
  // The newest record's four positions, without its texts: what a key
  // asks before it extends the record, at a cost that does not grow with it.
  UndoRecord ReadLastPositions(Which which) const;
  // Adds text to the newest undo record; false when the record itself
  // would have to be dropped to make room. A deletion into a record that
  // inserted text changes nothing and counts as done.
  bool ExtendRecord(Extend mode, std::string_view text, bool* dropped);

 private:
  void write(RecordChain& c, size_t at, const UndoRecord& rec);
  RecordChain undo_;
  RecordChain redo_;
};

}  // namespace uxo
