// What the variable trees ask of the debugger's variable table: register
// a text, learn its class and elements, format and write its value. The
// windows hand the tree an adapter over the engine's table; tests hand it
// tables of their own making with types no program has.
#pragma once

#include <cstdint>
#include <string>

class VarSource {
 public:
  virtual ~VarSource() = default;
  // Registers the text; the handle. Fills the class bits (and, for
  // bindings other than the expression one, the value type bits) of
  // flags; scope gets the declaration's "module\function\".
  virtual int Add(const std::string& text, uint32_t& flags, std::string* scope) = 0;
  virtual void Remove(int handle) = 0;
  // Elements of an array or of what a pointer points to; 0 otherwise.
  virtual int ElementCount(int handle) = 0;
  // "[D'n]" names from first to last (whole dimension when null); 1 with
  // the next, 0 at the end. position starts at 0.
  virtual int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) = 0;
  virtual int NextMember(int handle, int& position, std::string& name) = 0;
  // The class bits of what a pointer points to.
  virtual uint32_t PointerTargetClass(int handle) = 0;
  // Reads an expression's value as the value type index.
  virtual void ReadExpression(int handle, int type_index) = 0;
  // The value text; the value type bits of what was formatted (type 15
  // for what cannot be written), or -1 with the error text in out.
  // raw[0] non-zero says raw[1] holds the value as a number.
  virtual int FormatValue(int handle, uint32_t cls, std::string& out, int radix, int read_memory, const int* first,
                          const int* last, int raw[2]) = 0;
  // 0, or non-zero with the message pushed.
  virtual int SetValue(int handle, uint32_t flags, const std::string& text, int radix) = 0;
  // Where the variable lies, as the debugger writes an address; empty
  // when it has no address.
  virtual std::string AddressText(int handle, uint32_t flags) { return (void)handle, (void)flags, std::string(); }
  // The stop's scope, for the local window: "module\function\" (0
  // without a scope), the locals of the function in the order of the
  // debug information, and the scope remembered at the last build.
  virtual int IsModuleLoaded() { return 0; }
  virtual int GetScopeText(std::string& out) { return out.clear(), 0; }
  virtual int NextLocal(int& position, std::string& name) { return (void)position, (void)name, 0; }
  virtual void RememberScope() {}
  virtual int IsSameScope() { return 0; }
  // A compiler's encoded function name in readable form.
  virtual std::string FormatFunctionName(const std::string& name, bool cut_arguments) {
    (void)cut_arguments;
    return name;
  }
};
