/*
 * Stores parsed options into the run's value table, definition list and option file list. The
 * handlers that touch the table find their entry by the row's id and change it through the update
 * functions, so a later option overrides an earlier one while chains grow. Handlers that store
 * text run inside a wrapper that reports exhausted memory to the run.
 */
#include "common/frame/values.h"

#include <new>
#include <stdexcept>

#include "common/frame/analyser.h"

namespace cap {

namespace {

// The cast is unchecked: these handlers need a context that is a ValueContext.
Value& entry(Context& context, int id) {
  std::span<Value> values = static_cast<ValueContext&>(context).option_values();
  // The rows' ids are the tool's own, so a bad one is a fault of its table.
  if (id < 0 || static_cast<size_t>(id) >= values.size()) throw std::out_of_range("option id");
  return values[static_cast<size_t>(id)];
}

// The exception goes on after the report, so the caller still sees the failure; others, such as a
// bad id's out_of_range, pass through unreported.
template <class F>
void storing(Context& ctx, Store what, F&& f) {
  try {
    f();
  } catch (const std::bad_alloc&) {
    static_cast<ValueContext&>(ctx).out_of_memory(what);
    throw;
  }
}

}  // namespace

void set_value(Value& v, int32_t value) {
  v.set = true;
  v.value = value;
}

void cancel_value(Value& v, int32_t value) {
  v.set = false;
  v.str.reset();
  v.value = value;
}

void set_string(Value& v, const std::optional<std::string>& text) {
  v.set = true;
  // Without a text the entry keeps the one it had.
  if (text) v.str = *text;
}

void append_chain(Value& v, std::string_view text) {
  v.set = true;
  v.chain.emplace_back(text);
}

namespace handle {

void switch_on(const Item& item, Context& ctx) { set_value(entry(ctx, item.id()), item.row_default()); }

void cancel(const Item& item, Context& ctx) { cancel_value(entry(ctx, item.id()), item.row_default()); }

void number(const Item& item, Context& ctx) { set_value(entry(ctx, item.id()), item.number()); }

void keyword(const Item& item, Context& ctx) { set_value(entry(ctx, item.id()), item.keyword()); }

void string(const Item& item, Context& ctx) {
  storing(ctx, Store::kString, [&] { set_string(entry(ctx, item.id()), item.text()); });
  // With a default of 5, entry 5 becomes set with 1; since 0 means no further entry, entry 0 can't
  // be named here.
  if (item.row_default() != 0) set_value(entry(ctx, item.row_default()), 1);
}

void chain(const Item& item, Context& ctx) {
  storing(ctx, Store::kChain, [&] { append_chain(entry(ctx, item.id()), item.text().value_or("")); });
}

void define(const Item& item, Context& ctx) {
  storing(ctx, Store::kDefine, [&] {
    static_cast<ValueContext&>(ctx).define_list().push_back(Define{item.define_name(), item.define_value()});
    // Marked after the push, so a definition that could not be stored leaves the entry as it was.
    entry(ctx, item.id()).set = true;
  });
}

void option_file(const Item& item, Context& ctx) {
  storing(ctx, Store::kOptionFile,
          [&] {
            static_cast<ValueContext&>(ctx).option_file_list().push_back(
                OptionFileRecord{item.text().value_or(""), item.level()});
          });
}

}  // namespace handle

}  // namespace cap
