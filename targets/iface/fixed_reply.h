// Exports whose answer the catalogue fixes: their entries hand their
// arguments here and the catalogue row does the rest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "targets/iface/catalogue.h"

namespace wvdi {

// Performs a reply: pushes error 1 where it says so, writes its words into
// the records among args (one pointer per parameter, null for the others
// and for a record the caller did not give) and answers its result.
int32_t perform_reply(const FixedReply& reply, void* const* args, int count);

namespace detail {

template <class T>
consteval bool argument_fits(const Param& p) {
  if constexpr (std::is_pointer_v<T>) {
    return p.kind == ParamKind::kPointer || p.kind == ParamKind::kHandle || p.kind == ParamKind::kText;
  } else if constexpr (std::is_same_v<T, deb_addr>) {
    return p.kind == ParamKind::kAddrValue;
  } else {
    switch (p.kind) {
      case ParamKind::kI32:
      case ParamKind::kU32: return sizeof(T) == 4;
      case ParamKind::kU8: return sizeof(T) == 1;
      case ParamKind::kU16: return sizeof(T) == 2;
      case ParamKind::kValue: return sizeof(T) == sizeof(void*);
      default: return false;
    }
  }
}

template <size_t I, class... A>
consteval bool arguments_fit() {
  Signature s = kExports[I].signature();
  if (s.count != static_cast<int>(sizeof...(A))) return false;
  [[maybe_unused]] int i = 0;
  return (argument_fits<A>(s.params[i++]) && ...);
}

template <class T>
void* as_record(T arg) {
  if constexpr (std::is_pointer_v<T>)
    return const_cast<void*>(static_cast<const void*>(arg));
  else
    return nullptr;
}

}  // namespace detail

// The body of an export with a fixed reply: fixed_reply<export_index("Name")>(args...).
template <size_t I, class... A>
int32_t fixed_reply(A... args) {
  static_assert(kExports[I].reply.kind != ReplyKind::kNone, "the catalogue fixes no reply for this export");
  static_assert(detail::arguments_fit<I, A...>(), "the entry's parameters differ from the catalogue's");
  std::array<void*, sizeof...(A)> records{detail::as_record(args)...};
  return perform_reply(kExports[I].reply, records.data(), static_cast<int>(records.size()));
}

}  // namespace wvdi
