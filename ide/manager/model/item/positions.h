// The ordered lists of the model and their positions. A position names one
// element of one list for as long as the element is in it, whatever is
// added or removed around it, so that every record can keep the places it
// stands at and leave each list without a search. The manager's API hands
// positions out as opaque words; none is null.
#pragma once

#include <cstddef>

struct ManNode {
  void* value = nullptr;
  ManNode* prev = nullptr;
  ManNode* next = nullptr;
};
using ManPos = ManNode*;

// A list of references; it owns its nodes, never what they refer to.
class ManPtrList {
 public:
  ManPtrList() = default;
  ManPtrList(const ManPtrList&) = delete;
  ManPtrList& operator=(const ManPtrList&) = delete;
  ~ManPtrList() { RemoveAll(); }

  ManPos AddTail(void* value) { return link(value, tail_, nullptr); }
  ManPos AddHead(void* value) { return link(value, nullptr, head_); }
  // After pos; at the tail for none.
  ManPos InsertAfter(ManPos pos, void* value) {
    return pos == nullptr ? AddTail(value) : link(value, pos, pos->next);
  }
  // Takes the element out; its position is no longer valid.
  void* RemoveAt(ManPos pos) {
    if (pos == nullptr) return nullptr;
    void* value = pos->value;
    (pos->prev != nullptr ? pos->prev->next : head_) = pos->next;
    (pos->next != nullptr ? pos->next->prev : tail_) = pos->prev;
    delete pos;
    --count_;
    return value;
  }
  void RemoveAll() {
    while (head_ != nullptr) RemoveAt(head_);
  }

  ManPos GetHeadPosition() const { return head_; }
  ManPos GetTailPosition() const { return tail_; }
  size_t GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  // The element at pos, pos then past it (none after the last).
  void* GetNext(ManPos& pos) const {
    void* value = pos->value;
    pos = pos->next;
    return value;
  }
  static void* GetAt(ManPos pos) { return pos != nullptr ? pos->value : nullptr; }
  ManPos Find(const void* value) const {
    for (ManPos p = head_; p != nullptr; p = p->next)
      if (p->value == value) return p;
    return nullptr;
  }

 private:
  ManPos link(void* value, ManPos prev, ManPos next) {
    ManPos n = new ManNode{value, prev, next};
    (prev != nullptr ? prev->next : head_) = n;
    (next != nullptr ? next->prev : tail_) = n;
    ++count_;
    return n;
  }

  ManPos head_ = nullptr;
  ManPos tail_ = nullptr;
  size_t count_ = 0;
};

template <class T>
class ManList : public ManPtrList {
 public:
  ManPos AddTail(T* value) { return ManPtrList::AddTail(value); }
  ManPos AddHead(T* value) { return ManPtrList::AddHead(value); }
  ManPos InsertAfter(ManPos pos, T* value) { return ManPtrList::InsertAfter(pos, value); }
  T* RemoveAt(ManPos pos) { return static_cast<T*>(ManPtrList::RemoveAt(pos)); }
  T* GetNext(ManPos& pos) const { return static_cast<T*>(ManPtrList::GetNext(pos)); }
  static T* GetAt(ManPos pos) { return static_cast<T*>(ManPtrList::GetAt(pos)); }
  T* GetHead() const { return GetAt(GetHeadPosition()); }
  T* GetTail() const { return GetAt(GetTailPosition()); }
  // Deletes every element and empties the list (for the lists that own
  // what they hold).
  void DeleteAll() {
    while (!IsEmpty()) delete RemoveAt(GetHeadPosition());
  }
};
