// How Invoke calls a member: one binding per row of the member table,
// made from the control's own function (a method) or pair of functions (a
// property). The arguments are converted by the function's parameter
// types and its result stored by its return type, so a row names only the
// function; its shape is kept beside it for the check that the row's
// declared types and the function agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "ide/editor/control/member_table.h"

namespace uxo::calls {

// result is null where the row declares no result.
using Handler = InvokeStatus (*)(DUxoEd2& control, MemberKind kind, std::span<const MemberValue> args,
                                 MemberValue* result);

// The types of a function as the table spells them; BOOL and I4 are both an
// int to the control, so a shape says kI4 for either.
struct Shape {
  ParamType result = ParamType::kNone;
  uint8_t count = 0;
  ParamType params[8] = {};
};

struct Binding {
  Handler call;
  Shape shape;
};

struct Row {
  UxoEdDispId id;
  Binding binding;
};

template <class T>
constexpr ParamType TypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<U>)
    return ParamType::kNone;
  else if constexpr (std::is_same_v<U, std::string>)
    return ParamType::kBstr;
  else if constexpr (std::is_same_v<U, int16_t>)
    return ParamType::kI2;
  else {
    static_assert(std::is_same_v<U, int32_t>, "a member takes and gives int, int16_t or a text");
    return ParamType::kI4;
  }
}

// Invoke has checked the argument's alternative against the row.
template <class T>
std::remove_cvref_t<T> Arg(const MemberValue& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>)
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
  else
    return static_cast<U>(std::get<int32_t>(v));
}

template <class T>
void Store(MemberValue* result, T value) {
  if (!result) return;
  if constexpr (std::is_same_v<T, std::string>)
    *result = std::move(value);
  else
    *result = static_cast<int32_t>(value);
}

template <class>
struct Signature;
template <class R, class... P>
struct Signature<R (DUxoEd2::*)(P...)> {
  static constexpr Shape shape() { return Shape{TypeOf<R>(), sizeof...(P), {TypeOf<P>()...}}; }
  template <auto F, size_t... I>
  static InvokeStatus call(DUxoEd2& c, std::span<const MemberValue> args, MemberValue* result,
                           std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>)
      (c.*F)(Arg<P>(args[I])...);
    else
      Store(result, (c.*F)(Arg<P>(args[I])...));
    return InvokeStatus::kOk;
  }
};

template <auto F>
InvokeStatus CallMethod(DUxoEd2& c, MemberKind, std::span<const MemberValue> args, MemberValue* result) {
  using S = Signature<decltype(F)>;
  return S::template call<F>(c, args, result, std::make_index_sequence<S::shape().count>());
}

template <auto Get, auto Put>
InvokeStatus CallProperty(DUxoEd2& c, MemberKind kind, std::span<const MemberValue> args, MemberValue* result) {
  if (kind == kGet) return CallMethod<Get>(c, kind, args, result);
  return CallMethod<Put>(c, kind, args, result);
}

template <auto F>
inline constexpr Binding AsMethod{CallMethod<F>, Signature<decltype(F)>::shape()};

// A property's shape is its put's parameter, with the get's result.
template <auto Get, auto Put>
inline constexpr Binding AsProperty{
    CallProperty<Get, Put>,
    Shape{Signature<decltype(Get)>::shape().result, Signature<decltype(Put)>::shape().count,
          {Signature<decltype(Put)>::shape().params[0]}}};

// The binding of kMembers[index].
const Binding& BindingAt(size_t index);

}  // namespace uxo::calls
