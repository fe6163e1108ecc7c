// What the options of a run leave behind: the tool's value table (one
// entry per option id, X-forms sharing the entry they cancel), the macro
// definitions and the option files read, and the handlers that fill them
// for the kinds every tool has.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cap {

class Item;

// One entry of a value table: whether the option was given, its number or
// keyword value, its text and its chain of texts (-I, -U).
struct Value {
  bool set = false;
  int32_t value = 0;
  std::optional<std::string> str;
  std::vector<std::string> chain;
};

struct Define {
  std::string name;
  std::optional<std::string> value;
};

struct OptionFileRecord {
  std::string name;
  int level = 0;
};

// Entry updates, as the handlers below and a tool's own code make them.
void set_value(Value& v, int32_t value);
// Clears the given mark and the text; the value becomes `value`.
void cancel_value(Value& v, int32_t value = 0);
// Marks the entry given; a text replaces the entry's text.
void set_string(Value& v, const std::optional<std::string>& text);
void append_chain(Value& v, std::string_view text);

// What a handler stores into, when memory runs out.
enum class Store : uint8_t { kString, kChain, kDefine, kOptionFile };

// The run every handler of an option row is handed. A tool's run state is
// one, and its own handlers take it back as what it is.
class Context {
 public:
  virtual ~Context() = default;
};

// A run whose options fill a value table (the assembler's): what the
// handlers of the common kinds below store into.
class ValueContext : public Context {
 public:
  virtual std::span<Value> option_values() = 0;
  virtual std::vector<Define>& define_list() = 0;
  virtual std::vector<OptionFileRecord>& option_file_list() = 0;
  // Memory ran out while a handler stored an item (the tool reports it;
  // when it returns, the analysis ends as out of memory).
  virtual void out_of_memory(Store what) = 0;
};

// The handlers of the common kinds. The entry is the row's id.
namespace handle {
// The row's default as the value.
void switch_on(const Item& item, Context& ctx);
// The given mark cleared, the row's default as the value.
void cancel(const Item& item, Context& ctx);
void number(const Item& item, Context& ctx);
void keyword(const Item& item, Context& ctx);
// The text; a row whose default is not 0 names a further entry that is
// set with the value 1 (-o turns object output back on after -Xo).
void string(const Item& item, Context& ctx);
// The text appended to the entry's chain.
void chain(const Item& item, Context& ctx);
// The definition added to the list; the entry marked given.
void define(const Item& item, Context& ctx);
// The option file's name and nesting level recorded.
void option_file(const Item& item, Context& ctx);
}  // namespace handle

}  // namespace cap
