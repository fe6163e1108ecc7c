// #pragma intvect function vector [mode] and #pragma defvect function:
// the requests, and at the end of the unit the interrupt functions they
// name.
#include <algorithm>

#include "toolchain/cc/parser/lexer/directive_reader.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Both limits are exclusive, so 255 is the highest value taken and a mode fits its eight-bit
// field.
constexpr uint32_t kVectorLimit = 256, kModeLimit = 256;
// Lies outside 0 to 255, so the defvect request can share the list with the numbered ones without
// matching any of them.
constexpr int32_t kDefaultVector = -1;

std::optional<std::string> function_name(DirectiveReader& r, const char* pragma) {
  r.skip_blanks();
  if (r.at_ident_start()) return r.read_ident();
  if (r.at_end())
    warn(r.run(), m::kVectorIdent, {pragma});
  else
    warn(r.run(), m::kPragmaIdentExpected);
  return std::nullopt;
}

// An interrupt function returning void, defined or declared: the
// declarator leaves __interrupt on the return type.
bool is_interrupt_handler(const SymbolRec* sym) {
  // The caller must pass a symbol that is not null. The qualifier is accepted on the function type
  // or on its return type, but the return type itself must be void.
  const TypeRec* type = sym->type;
  return sym->sym_kind == kSymFunction && type && type->kind == kTyFunction && type->base &&
         ((type->quals | type->base->quals) & kQualInterrupt) && type->base->kind == kTyVoid;
}

}  // namespace

// Records one request per vector number. The result does not say whether a request was stored: a
// bad mode returns false although the vector is kept.
bool pragma_intvect(DirectiveReader& r) {
  FrontRun& run = r.run();
  std::optional<std::string> name = function_name(r, "intvect");
  if (!name) return false;
  r.skip_blanks();
  if (r.at_end()) {
    warn(run, m::kVectorNumberMissing);
    return false;
  }
  const PragmaNumber vector = read_number(r);
  if (!vector.valid || r.at_ident_start() || r.at_digit()) {
    warn(run, m::kVectorNumberSign);
    return false;
  }
  // Checked before the cast to a signed field, so no accepted number can turn into kDefaultVector.
  if (vector.value >= kVectorLimit) {
    warn(run, m::kVectorNumberRange);
    return false;
  }
  VectorRequest req;
  req.function = std::move(*name);
  req.vector = static_cast<int32_t>(vector.value);
  // A faulty mode is reported and the request kept without one.
  bool rest_checked = true;
  if (!r.only_blanks_left()) {
    const PragmaNumber mode = read_number(r);
    if (!mode.valid || r.at_ident_start() || r.at_digit()) {
      warn(run, m::kModeNumberInvalid);
      // The reader may have stopped inside the faulty mode; returning false spares the line a
      // second report about what is left.
      rest_checked = false;
    } else if (mode.value >= kModeLimit) {
      warn(run, m::kModeNumberRange);
      rest_checked = false;
    } else {
      req.has_mode = true;
      req.mode = static_cast<uint8_t>(mode.value);
    }
  }
  check_site(run, CheckSite::kPragmaAccepted, "intvect");
  std::vector<VectorRequest>& list = run.pragmas.vectors;
  // Matched by vector and not by function, so one function may serve several vectors.
  const auto same = std::find_if(list.begin(), list.end(), [&](const VectorRequest& v) { return v.vector == req.vector; });
  if (same == list.end()) {
    list.insert(list.begin(), std::move(req));
  } else if (same->function != req.function) {
    // The earlier function keeps the vector.
    error(run, m::kVectorOtherFunction);
    return false;
  } else if (req.has_mode) {
    // A repeat may supply a mode the first lacked, but not change one. After `f 8`, the line `f 8
    // 3` sets mode 3, and a following `f 8 5` warns and leaves 3.
    if (!same->has_mode) {
      same->has_mode = true;
      same->mode = req.mode;
    } else if (same->mode != req.mode) {
      warn(run, m::kModeNumberDiffers);
    }
  }
  return rest_checked;
}

bool pragma_defvect(DirectiveReader& r) {
  FrontRun& run = r.run();
  std::optional<std::string> name = function_name(r, "defvect");
  if (!name) return false;
  std::vector<VectorRequest>& list = run.pragmas.vectors;
  // At most one default request exists. Naming the same function again is silent; another function
  // draws the warning and the first one stays.
  const auto same = std::find_if(list.begin(), list.end(), [](const VectorRequest& v) { return v.vector == kDefaultVector; });
  if (same == list.end()) {
    VectorRequest req;
    req.function = std::move(*name);
    req.vector = kDefaultVector;
    list.insert(list.begin(), std::move(req));
  } else if (same->function != *name) {
    // Through the warning table: it is the only one that has the number.
    warn(run, m::kDefvectDuplicate);
  }
  return true;
}

void check_vector_requests(FrontRun& run) {
  std::vector<VectorRequest>& list = run.pragmas.vectors;
  std::erase_if(list, [&](VectorRequest& v) {
    const char* pragma = v.vector == kDefaultVector ? "defvect" : "intvect";
    SymbolRec* sym = nullptr;
    // Without an ordinary scope sym stays null, and each request is reported as not found and
    // dropped.
    if (run.scopes.ordinary) {
      IdentRec* entry =
          ident_enter(run.scopes, run.scopes.ordinary, v.function.data(), static_cast<uint32_t>(v.function.size()));
      // The global symbol is taken, so a local declaration of the same name does not count.
      sym = entry->global_sym;
    }
    if (!sym) {
      warn(run, m::kVectorNotFound, {pragma, v.function});
      return true;
    }
    if (!is_interrupt_handler(sym)) {
      warn(run, m::kVectorInvalidType, {pragma, v.function});
      return true;
    }
    v.target = sym;
    return false;
  });
}

}  // namespace cc
