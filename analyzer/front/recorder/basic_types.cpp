// The package text's first entries: one for each basic type, with its
// limits as the front end keeps them.
#include <array>
#include <string>

#include "analyzer/front/recorder/package_text.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "analyzer/front/recorder/recorder.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/front_run.h"

namespace ana {

namespace {

struct BasicTypeRow {
  const char* name;
  uint8_t kind;
};
inline constexpr std::array<BasicTypeRow, 19> kBasicTypes{{
    {"int", cc::kTyInt}, {"char", cc::kTyChar}, {"short", cc::kTyShort}, {"long", cc::kTyLong},
    {"long long", cc::kTyLongLong}, {"signed int", cc::kTySInt}, {"signed char", cc::kTySChar},
    {"signed short", cc::kTySShort}, {"signed long", cc::kTySLong}, {"signed long long", cc::kTySLongLong},
    {"unsigned int", cc::kTyUInt}, {"unsigned char", cc::kTyUChar}, {"unsigned short", cc::kTyUShort},
    {"unsigned long", cc::kTyULong}, {"unsigned long long", cc::kTyULongLong}, {"float", cc::kTyFloat},
    {"double", cc::kTyDouble}, {"long double", cc::kTyLongDouble}, {"void", cc::kTyVoid},
}};

std::string limit(const cc::CntRec* c, bool is_unsigned) {
  if (!c) return "0";
  const int64_t v = cc::const_int_value(c);
  return is_unsigned ? std::to_string(static_cast<uint64_t>(v)) : std::to_string(v);
}

const cc::TypeRec* basic_type(const cc::TypeState& ts, unsigned kind) {
  switch (kind) {
    case cc::kTyFloat: return ts.t_float;
    case cc::kTyDouble: return ts.t_double;
    case cc::kTyLongDouble: return ts.t_long_double;
    case cc::kTyVoid: return ts.t_void;
    default: return kind < std::size(ts.integer) ? ts.integer[kind] : nullptr;
  }
}

}  // namespace

void write_basic_type_entries(DbBuffer& text, const cc::TypeState& ts) {
  for (const BasicTypeRow& row : kBasicTypes) {
    const cc::TypeRec* t = basic_type(ts, row.kind);
    std::string lo = "0", hi = "0";
    if (t && t->tclass == cc::kTcFloating) {
      lo = std::to_string(t->bits / 8);
    } else if (t && row.kind != cc::kTyVoid) {
      const bool u = (t->tflags & cc::kTflagUnsigned) != 0;
      lo = limit(t->lower, u);
      hi = limit(static_cast<const cc::CntRec*>(t->upper), u);
    }
    const std::string k = std::to_string(row.kind);
    append_text(text, ":0::" + std::string(row.name) + ":t" + k + "=r" + k + ";" + lo + ";" + hi + ";$");
  }
}

}  // namespace ana
