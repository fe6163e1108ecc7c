// The editor's one list: intrusive and doubly linked, its elements being
// its nodes (an element derives from ListNode), with an owning policy: a
// list that owns its elements frees each one it removes, with its free
// function (delete when none was given).
#pragma once

#include <cstddef>
#include <utility>

namespace uxo {

template <class T>
class OwnedList;

template <class T>
class ListNode {
 public:
  T* next() const { return next_; }
  T* prev() const { return prev_; }

 private:
  friend class OwnedList<T>;
  T* next_ = nullptr;
  T* prev_ = nullptr;
};

template <class T>
class OwnedList {
 public:
  using FreeFunction = void (*)(T*);

  OwnedList() = default;
  explicit OwnedList(bool owns, FreeFunction free_function = nullptr) : owns_(owns), free_(free_function) {}
  ~OwnedList() { ListFree(); }
  OwnedList(OwnedList&& other) noexcept { take(other); }
  OwnedList& operator=(OwnedList&& other) noexcept {
    if (this != &other) {
      ListFree();
      take(other);
    }
    return *this;
  }
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;

  T* head() const { return head_; }
  T* tail() const { return tail_; }
  size_t count() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool owns() const { return owns_; }

  // Links element at the end; the new count.
  size_t ListAppend(T* element) {
    element->prev_ = tail_;
    element->next_ = nullptr;
    if (tail_) tail_->next_ = element;
    else head_ = element;
    tail_ = element;
    return ++count_;
  }

  // Links element in front of node; on an empty list it is the first
  // append. Without a node on a list that holds some, nothing is linked
  // and the result is 0.
  size_t ListInsertBefore(T* node, T* element) {
    if (empty()) return ListAppend(element);
    if (!node) return 0;
    element->next_ = node;
    element->prev_ = node->prev_;
    if (node->prev_) node->prev_->next_ = element;
    else head_ = element;
    node->prev_ = element;
    return ++count_;
  }

  // The element at index, or nullptr. Walks from both ends at once and
  // stops at whichever reaches it first, so the end of a long list is as
  // near as its start.
  T* ListGetAt(size_t index) const {
    if (index >= count_) return nullptr;
    T* front = head_;
    T* back = tail_;
    size_t from_front = 0;
    size_t from_back = count_ - 1;
    for (;;) {
      if (from_front == index) return front;
      if (from_back == index) return back;
      front = front->next_;
      back = back->prev_;
      ++from_front;
      --from_back;
    }
  }

  // Unlinks first through last (only first without a last), freeing the
  // elements the list owns.
  void ListRemoveRange(T* first, T* last = nullptr) {
    if (!first) return;
    if (!last) last = first;
    T* before = first->prev_;
    T* after = last->next_;
    for (T* n = first;;) {
      T* next = n->next_;
      --count_;
      release(n);
      if (n == last) break;
      n = next;
    }
    if (before) before->next_ = after;
    else head_ = after;
    if (after) after->prev_ = before;
    else tail_ = before;
  }

  // Frees every node the list owns and empties it.
  void ListFree() {
    for (T* n = head_; n;) {
      T* next = n->next_;
      release(n);
      n = next;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
  }

  template <class Pred>
  T* find_if(Pred pred) const {
    for (T* n = head_; n; n = n->next_)
      if (pred(*n)) return n;
    return nullptr;
  }

 private:
  void release(T* n) {
    if (!owns_) return;
    if (free_) free_(n);
    else delete n;
  }
  void take(OwnedList& other) {
    head_ = std::exchange(other.head_, nullptr);
    tail_ = std::exchange(other.tail_, nullptr);
    count_ = std::exchange(other.count_, 0);
    owns_ = other.owns_;
    free_ = other.free_;
  }

  T* head_ = nullptr;
  T* tail_ = nullptr;
  size_t count_ = 0;
  bool owns_ = true;
  FreeFunction free_ = nullptr;
};

}  // namespace uxo
