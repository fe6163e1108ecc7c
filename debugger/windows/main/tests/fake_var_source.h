// A variable table of the test's own making: variables by expression,
// with the classes, elements and members a case needs. An element of an
// array takes the element class of its array; an expression the table
// does not hold does not resolve.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "debugger/windows/bases/trees/var_source.h"
#include "debugger/windows/bases/trees/var_item.h"

struct FakeVar {
  uint32_t cls = kClassScalar;
  int count = 0;
  std::vector<std::string> members;
  uint32_t target = kClassScalar;  // what a pointer points to
  uint32_t element = kClassScalar;  // class of an array's elements
  std::string value = "0";
  int type = 1;
  // The number the table reports beside the text (an enumerator's).
  bool has_number = false;
  int number = 0;
  std::string scope = "main\\f\\";
  std::string address;  // where it lies, as the debugger writes it
};

class FakeVarSource : public VarSource {
 public:
  std::map<std::string, FakeVar> vars;
  std::map<std::string, std::string> written;
  int adds = 0, live = 0;
  int last_radix = -1;
  bool reject_writes = false;

  const FakeVar* find(const std::string& text) const {
    auto at = vars.find(text);
    if (at != vars.end()) return &at->second;
    // "(a)[D'n]": an element of a.
    if (text.size() > 3 && text[0] == '(' && text.back() == ']') {
      const size_t close = text.rfind(")[");
      if (close != std::string::npos) {
        std::string inner = text.substr(1, close - 1);
        if (!inner.empty() && inner[0] == '*') inner = inner.substr(1);
        if (const FakeVar* array = find(inner)) {
          static FakeVar element;
          element = FakeVar{};
          element.cls = array->cls == kClassPointer ? array->target == kClassArray ? array->element : kClassScalar
                                                    : array->element;
          element.value = "7";
          return &element;
        }
      }
    }
    return nullptr;
  }

  int Add(const std::string& text, uint32_t& flags, std::string* scope) override {
    ++adds, ++live;
    handles_.push_back(text);
    const FakeVar* v = find(text);
    flags = WithClass(flags, v != nullptr ? v->cls : kClassNotEvaluated);
    if (scope != nullptr) *scope = v != nullptr ? v->scope : "";
    return static_cast<int>(handles_.size()) - 1;
  }
  void Remove(int) override { --live; }
  const FakeVar* at(int handle) const { return find(handles_[static_cast<size_t>(handle)]); }
  int ElementCount(int handle) override {
    const FakeVar* v = at(handle);
    return v != nullptr ? v->count : 0;
  }
  int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) override {
    const FakeVar* v = at(handle);
    if (v == nullptr) return 0;
    const int begin = first != nullptr ? *first : 0;
    const int end = last != nullptr ? std::min(*last, v->count - 1) : v->count - 1;
    const int n = begin + position;
    if (n > end) return 0;
    ++position;
    name = "[D'" + std::to_string(n) + "]";
    return 1;
  }
  int NextMember(int handle, int& position, std::string& name) override {
    const FakeVar* v = at(handle);
    if (v == nullptr) return 0;
    // A pointer lists the members of what it points to.
    const FakeVar* s = v->cls == kClassPointer ? find("*(" + handles_[static_cast<size_t>(handle)] + ")") : v;
    if (s == nullptr || position >= static_cast<int>(s->members.size())) return 0;
    name = s->members[static_cast<size_t>(position++)];
    return 1;
  }
  uint32_t PointerTargetClass(int handle) override {
    const FakeVar* v = at(handle);
    return v != nullptr ? v->target : kClassScalar;
  }
  int last_read_type = -1;
  void ReadExpression(int, int type_index) override { last_read_type = type_index; }
  int FormatValue(int handle, uint32_t cls, std::string& out, int radix, int, const int*, const int*,
                  int raw[2]) override {
    last_radix = radix;
    const FakeVar* v = at(handle);
    raw[0] = raw[1] = 0;
    if (v == nullptr) {
      out = "unknown symbol";
      return -1;
    }
    out = v->value;
    if (v->has_number) raw[0] = 1, raw[1] = v->number;
    if (radix == 16 && cls == kClassScalar) out = "H'" + v->value;
    if (cls == kClassArray || cls == kClassStruct) return 0x0F000000;
    return v->type << 24;
  }
  std::string AddressText(int handle, uint32_t) override {
    const FakeVar* v = at(handle);
    return v != nullptr ? v->address : std::string();
  }
  int SetValue(int handle, uint32_t, const std::string& text, int radix) override {
    last_radix = radix;
    if (reject_writes) return -1;
    written[handles_[static_cast<size_t>(handle)]] = text;
    return 0;
  }

 private:
  std::vector<std::string> handles_;
};
