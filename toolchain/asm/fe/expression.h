// Expression records: every operand and directive value in postfix form,
// as the front end's parser leaves them for the back end and the object
// writer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm::fe {

struct SymbolEntry;

// Operator classes; the class number is also the operator code of the
// postfix items, the evaluator and the object writer.
enum OpClass : int32_t {
  kOpNot = 0, kOpCompl = 1, kOpPlus = 2, kOpMinus = 3,
  kOpSizeofW = 4, kOpBitadrW = 5, kOpBitposW = 6, kOpPageW = 7, kOpBnksecW = 8, kOpBnksymW = 9,
  kOpMul = 12, kOpDiv = 13, kOpMod = 14,
  kOpAdd = 15, kOpSub = 16, kOpDot = 17,
  kOpShl = 18, kOpShr = 19,
  kOpLt = 20, kOpLe = 21, kOpGt = 22, kOpGe = 23,
  kOpEq = 24, kOpNe = 25,
  kOpAnd = 26, kOpXor = 27, kOpOr = 28, kOpLogAnd = 29, kOpLogOr = 30,
  kOpOpen = 32, kOpClose = 33, kOpLocation = 34, kOpBottom = 35, kOpName = 36, kOpConstant = 37,
  kOpBitOffset = 39,     // ":" after an operand
  kOpBitNumber = 40,     // ":" inside the operand of BITADR or BITPOS
  kOpEnd = 41,
};

enum ItemType : uint8_t { kItemOperator = 1, kItemConstant = 2, kItemSymbol = 3, kItemLocation = 4 };

// Every symbol an item names, by number: an item holds 32 bits in place of
// a pointer, and so takes 16 bytes in place of 24 (a large program's
// items, four or five a line with the back end's copies, were a quarter of
// its memory). Number 0 is no symbol. An entry keeps its number, so the
// same entry always gives the same number; entries are never freed while
// their items live. Process-wide, as the item pool: an item has no run to
// ask; each run starts it anew (start_item_pool).
inline std::vector<SymbolEntry*> g_symbol_refs;

// A symbol of an item, used as the pointer it stands for.
class SymbolRef {
 public:
  SymbolRef() = default;
  SymbolRef(std::nullptr_t) {}
  SymbolRef(const SymbolEntry* entry) : number_(entry ? number_of(entry) : 0) {}
  operator SymbolEntry*() const { return number_ ? g_symbol_refs[number_] : nullptr; }
  SymbolEntry* operator->() const { return *this; }

 private:
  // The entry's number, given at its first use.
  static uint32_t number_of(const SymbolEntry* entry);
  uint32_t number_ = 0;
};

struct PostfixItem {
  uint8_t type = 0;
  uint8_t is_signed = 0;
  uint8_t last = 0;                 // set on the last item of the array
  uint8_t is_bit = 0;               // a constant that is a bit value (Constant::is_bit)
  uint32_t value = 0;               // the operator code or the constant
  SymbolRef symbol;                 // for a symbol item
  uint32_t bit_offset = 0;          // of a constant
};
static_assert(sizeof(PostfixItem) == 16, "an item packs a symbol number, not a pointer");

// Items are copied as bytes into the pool's raw room.
static_assert(std::is_trivially_copyable_v<PostfixItem>);

// Room for `count` items that lives until the process ends. Expressions
// never give their items back, and a block of the pool holds them end to
// end: an item array of its own heap block cost a header and the slack of
// a growing vector for every operand of the program (about 40 bytes a
// line of a large source, and two allocations).
PostfixItem* allocate_items(size_t count);
// Gives the room from `from` for `count` items back to the pool when it is
// the end of what the pool handed out last; false when it is not.
bool release_items(const PostfixItem* from, size_t count);
// Takes back room for `count` items that nothing reaches any more: the
// next request for as many items gets it (room for more items than the
// few an operand has stays where it lies).
void recycle_items(PostfixItem* from, size_t count);

// A run of its own for the pool, the spare room and the numbers of the
// symbols and qualifiers items name: everything an earlier run handed out
// is given back. No item list of an earlier run may be alive then.
void start_item_pool();

// Whether two items are the same, field by field.
inline bool same_item(const PostfixItem& a, const PostfixItem& b) {
  return a.type == b.type && a.is_signed == b.is_signed && a.last == b.last && a.value == b.value &&
         a.symbol == b.symbol && a.bit_offset == b.bit_offset;
}

// The postfix items of an expression, in the pool. A list that grows
// leaves its old room behind, so lists are sized once where they can be.
// A list may share the items of another list (an evaluated copy that
// came out the same as its source, which is most of them): it has no
// room of its own then, and any write through it copies them first. The
// list it shares must not be changed in place while it does.
class [[gnu::packed]] ItemList {
 public:
  // A count fits 16 bits: an expression has at most 255 items, and what an
  // evaluation makes of them not many more. Packed, the list takes 12
  // bytes and an expression record 32 in place of 40.
  static constexpr size_t kMaxCount = 0xFFFF;

  using value_type = PostfixItem;
  using iterator = PostfixItem*;
  using const_iterator = const PostfixItem*;

  ItemList() = default;
  ItemList(std::initializer_list<PostfixItem> items) { assign(items.begin(), items.end()); }
  ItemList(const ItemList& other) { assign(other.begin(), other.end()); }
  ItemList(ItemList&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  ItemList& operator=(const ItemList& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  ItemList& operator=(ItemList&& other) noexcept {
    // Swapped by value: no reference binds to a packed member.
    PostfixItem* data = data_;
    const uint16_t size = size_, capacity = capacity_;
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = data;
    other.size_ = size;
    other.capacity_ = capacity;
    return *this;
  }
  ItemList& operator=(std::span<const PostfixItem> items) {
    assign(items.begin(), items.end());
    return *this;
  }
  ItemList& operator=(std::initializer_list<PostfixItem> items) {
    assign(items.begin(), items.end());
    return *this;
  }

  iterator begin() {
    own();
    return data_;
  }
  iterator end() {
    own();
    return data_ + size_;
  }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  PostfixItem* data() {
    own();
    return data_;
  }
  const PostfixItem* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool shared() const { return capacity_ == 0 && size_ != 0; }
  PostfixItem& operator[](size_t i) {
    own();
    return data_[i];
  }
  const PostfixItem& operator[](size_t i) const { return data_[i]; }
  const PostfixItem& at(size_t i) const {
    if (i >= size_) throw std::out_of_range("ItemList::at");
    return data_[i];
  }
  PostfixItem& front() {
    own();
    return data_[0];
  }
  const PostfixItem& front() const { return data_[0]; }
  PostfixItem& back() {
    own();
    return data_[size_ - 1];
  }
  const PostfixItem& back() const { return data_[size_ - 1]; }

  void clear() { size_ = 0; }
  // Room for `count` items in all, exactly.
  void reserve(size_t count) {
    count = std::max(count, size_t{size_});
    if (count <= capacity_ || count == 0) return;
    if (count > kMaxCount) throw std::bad_alloc();
    PostfixItem* room = allocate_items(count);
    std::uninitialized_copy(data_, data_ + size_, room);
    data_ = room;
    capacity_ = static_cast<uint16_t>(count);
  }
  // Room for `room` items of the list's own, the first `count` of them
  // counted but left for the caller to write in full before anything reads
  // them: for a list with no items yet, filled in one walk. `count` is at
  // most `room`.
  PostfixItem* open_items(size_t count, size_t room) {
    size_ = 0;
    reserve(room);
    size_ = static_cast<uint16_t>(count);
    return data_;
  }
  // Gives the list's own room to the pool for reuse and leaves it empty:
  // for an expression nothing reaches any more. A list sharing another's
  // items has no room of its own.
  void recycle() {
    if (capacity_ != 0) recycle_items(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = 0;
  }
  // Gives the room past the items back, where the pool can take it.
  void shrink_to_fit() {
    if (capacity_ > size_ && size_ != 0 && release_items(data_ + size_, capacity_ - size_)) capacity_ = size_;
  }
  void push_back(const PostfixItem& item) {
    if (size_ >= capacity_) reserve(capacity_ ? size_t{capacity_} * 2 : size_t{size_} + 1);
    data_[size_++] = item;
  }
  // The items of `made`; when they are those `source` begins with, only
  // shared.
  void assign_or_share(std::span<const PostfixItem> made, const ItemList& source) {
    if (!made.empty() && made.size() <= source.size() &&
        std::equal(made.begin(), made.end(), source.data_, same_item)) {
      data_ = source.data_;
      size_ = static_cast<uint16_t>(made.size());
      capacity_ = 0;
      return;
    }
    assign(made.begin(), made.end());
  }
  template <typename It>
  void assign(It first, It last) {
    const size_t count = static_cast<size_t>(std::distance(first, last));
    size_ = 0;
    reserve(count);
    std::copy(first, last, data_);
    size_ = static_cast<uint16_t>(count);
  }
  void assign(size_t count, const PostfixItem& item) {
    size_ = 0;
    reserve(count);
    std::fill_n(data_, count, item);
    size_ = static_cast<uint16_t>(count);
  }
  void erase(const_iterator from, const_iterator to) {
    const ptrdiff_t first = from - data_, count = to - from;
    own();
    PostfixItem* at = data_ + first;
    std::copy(at + count, data_ + size_, at);
    size_ -= static_cast<uint16_t>(count);
  }

 private:
  // A shared list takes a copy of its items before it is written.
  void own() {
    if (!shared()) return;
    const PostfixItem* from = data_;
    data_ = allocate_items(size_);
    std::uninitialized_copy(from, from + size_, data_);
    capacity_ = size_;
  }

  PostfixItem* data_ = nullptr;
  uint16_t size_ = 0;
  uint16_t capacity_ = 0;
};

enum ExprFlag : uint16_t {
  kExprForward = 0x01,      // refers to a symbol not yet defined
  kExprRelocatable = 0x02,  // the linker must complete the value
  kExprImported = 0x04,     // holds an imported or undefined symbol
  kExprSectionRel = 0x08,   // holds a label of a relocatable section
  kExprDollarSub = 0x10,    // the back end appended a subtraction of $
  kExprSigned = 0x20,       // signed range check and signed arithmetic
  kExprReported = 0x40,     // its error was reported; it counts as 0
  kExprLowByte = 0x80,      // only the low byte of the value is kept
  kExprSectionRef = 0x100,  // holds a section or group name
  kExprEvalError = 0x200,   // the last evaluation failed
  kExprUndefinedOk = 0x400, // undefined symbols are not reported (527)
  kExprRangeReported = 0x800, // its out-of-range value was reported
};
// The flags an evaluation sets afresh.
constexpr uint16_t kExprResultFlags = kExprForward | kExprRelocatable | kExprImported |
                                      kExprSectionRel | kExprSectionRef | kExprEvalError;

struct Expression {
  uint8_t relative = 0;          // a symbol or $ is among the operands
  uint8_t relative_count = 0;    // symbol and $ items
  uint8_t item_count = 0;
  uint8_t evaluated_count = 0;
  uint16_t flags = 0;
  // BITADR or BITPOS written last for the linker (the bit-address and
  // bit-number fields of bit instructions); 0 for none.
  uint8_t outer = 0;
  ItemList items;       // made by the parser
  ItemList evaluated;   // the back end's copy
};
static_assert(sizeof(ItemList) == 12 && sizeof(Expression) == 32, "an expression record packs its two lists");

// Error codes shared by the parser and the evaluator, with their messages.
enum ExprError : int {
  kExprOk = 0,
  kExprTooComplex = -1, kExprMissing = -2, kExprDivZero = -3, kExprEmptyParens = -4,
  kExprUnbalanced = -5, kExprSyntax = -6, kExprSizeofOperand = -7, kExprCode8 = -8,
  kExprRegister = -9, kExprCode10 = -10, kExprSizeofHere = -11, kExprCode12 = -12,
  kExprCode13 = -13, kExprCode14 = -14, kExprSizeSuffix = -15,
};
// An operator item of operator `op`.
inline bool is_operator(const PostfixItem& item, uint32_t op) { return item.type == kItemOperator && item.value == op; }

// Whether the items after the first are the postfix `$ - n -`, the
// distance a branch target carries once it is appended, n a number of
// whole bytes. The first item is the caller's to judge.
inline bool has_distance_tail(const ItemList& items) {
  return items.size() >= 5 && items[1].type == kItemLocation && is_operator(items[2], kOpSub) &&
         items[3].type == kItemConstant && items[3].bit_offset == 0 && is_operator(items[4], kOpSub);
}

// Whether a parse gave its expression: a folded division by zero (-3) is
// reported but still a success.
constexpr bool expr_parsed(int code) { return code == kExprOk || code == kExprDivZero; }

// The message of an error code (Msg{} for success).
Msg expr_message(int code);

// The text used in messages for an operator class.
const char* operator_name(int op_class);

}  // namespace qasm::fe
