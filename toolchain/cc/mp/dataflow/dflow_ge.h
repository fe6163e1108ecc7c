// The gen-code scan: what one operation defines, references and defines
// before any reference, added to the vectors it is given; and its table
// of the data-flow mode and class of every gen code.
#pragma once

#include <array>
#include <cstdint>

#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {

struct CcRun;
struct GenRec;
struct BvdRec;

// Modes: 0 no effect, 1 defines and references, 2 references only, 255
// not an operation the optimiser takes.
inline constexpr uint8_t kDfNone = 0, kDfBoth = 1, kDfRefOnly = 2, kDfInvalid = 255;
// Classes: 0 ordinary operands, 1 call of an unknown procedure, 2 of a
// procedure of the unit, 4 of one that touches no variables, 5 of a
// built-in routine, 6 inline assembler, 7 through a target list, 8 full
// effect.
enum DfClass : uint8_t {
  kDcPlain = 0, kDcUnknownCall = 1, kDcUnitCall = 2, kDcPureCall = 4, kDcBuiltin = 5, kDcAsm = 6,
  kDcListCall = 7, kDcFullCall = 8,
};

struct DfCodeEntry {
  uint8_t mode;
  uint8_t cls;
};

// The codes of each mode that the operation table names (the second
// code set has the first's operations at code + 512).
inline constexpr uint16_t kDfNoEffectCodes[] = {79, 138, 152, 176, 177, 178, 179, 181,
                                                 512 + 152, 512 + 176, 512 + 177, 512 + 178, 512 + 179, 512 + 180,
                                                 512 + 181};
inline constexpr uint16_t kDfRefOnlyCodes[] = {
    45, 77, 78, 89, 90, 91, 92, 136, 137, 140, 142, 143, 153, 154, 155, 156, 157, 160, 161, 162, 163, 164,
    165, 168, 169, 170, 171, 172, 173, 201, 202, 216, 217,
    512 + 138, 512 + 160, 512 + 161, 512 + 162, 512 + 163, 512 + 164, 512 + 165, 512 + 168, 512 + 169, 512 + 170,
    512 + 171, 512 + 172, 512 + 173};
// The first set's codes that the optimiser does not take.
inline constexpr uint16_t kDfRefusedCodes[] = {52, 53, 54, 55, 183, 224, 225, 226, 234, 235, 236, 237,
                                                238, 239, 240, 241, 242, 243, 308, 309, 310, 311};
// The second set's codes that define and reference.
inline constexpr uint16_t kDfSecondSetCodes[] = {
    1, 2, 8, 9, 10, 11, 12, 13, 16, 30, 32, 33, 36, 43, 46, 48, 49, 50, 51, 95, 96, 184, 218, 352,
    257, 258, 259, 260, 261, 264, 265, 266, 267, 268, 272, 276, 280, 288, 289, 290, 299, 302, 304, 305, 306,
    312, 313, 314, 315, 316, 317};
static_assert(sizeof kDfNoEffectCodes / sizeof kDfNoEffectCodes[0] == 15);
static_assert(sizeof kDfRefOnlyCodes / sizeof kDfRefOnlyCodes[0] == 46);
static_assert(sizeof kDfRefusedCodes / sizeof kDfRefusedCodes[0] == 22);

constexpr std::array<DfCodeEntry, kOperationCodes> make_df_table() {
  std::array<DfCodeEntry, kOperationCodes> t{};
  for (size_t c = 0; c < kOperationCodes; ++c) t[c] = {kDfInvalid, kDcPlain};
  for (size_t c = 0; c < kSecondCodeSet; ++c)
    if (kOperations[c].name) t[c].mode = kDfBoth;
  for (uint16_t c : kDfRefusedCodes) t[c].mode = kDfInvalid;
  for (uint16_t c : kDfSecondSetCodes) t[kSecondCodeSet + c].mode = kDfBoth;
  for (uint16_t c : kDfNoEffectCodes) t[c].mode = kDfNone;
  for (uint16_t c : kDfRefOnlyCodes) t[c].mode = kDfRefOnly;
  t[96].cls = t[352].cls = kDcUnknownCall;
  t[kSecondCodeSet + 95].cls = t[kSecondCodeSet + 96].cls = t[kSecondCodeSet + 352].cls = kDcFullCall;
  t[184].cls = t[kSecondCodeSet + 184].cls = kDcAsm;
  return t;
}
inline constexpr std::array<DfCodeEntry, kOperationCodes> kDfCodes = make_df_table();

// The mode and class of an operation, the call rules applied.
DfCodeEntry df_entry(const GenRec* g);
// Any vector may be absent; the result is only read as zero or not.
int dflow_ge(CcRun& run, const GenRec* g, BvdRec* def, BvdRec* ref, BvdRec* dbr);

}  // namespace cc
