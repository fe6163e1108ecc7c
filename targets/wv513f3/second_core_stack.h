// The second core's own stack, return and context executors: register-list
// PUSHW and POPW, POPW PS, RETI, JCTX and MOV RP. They do what the first
// core's do; MOV RP, POPW PS, RETI and JCTX take their counts from their
// records and their accesses alone, whether RP changes or not, and a
// register list costs by which registers it names. JCTX loads DPR with
// the rest of the context, after all six reads.
#pragma once

#include <array>
#include <cstdint>

#include "targets/wv513f3/exec_context.h"
#include "targets/wv513f3/exec_frames.h"
#include "targets/wv513f3/exec_interrupts.h"
#include "targets/wv513f3/second_core_executors.h"
#include "targets/wv513f3/second_core_variants.h"

namespace wv513f3::second_core {

namespace stack {

using frames::Direction;
using frames::ListCycles;

// PUSHW: 29 + k - 3 x the lowest register (RW0 alone 30, RW7 alone 9);
// POPW: 7 + 3k + 2 x the highest (RW0 alone 10, RW7 alone 24).
inline constexpr ListCycles kPushList{8, 29, 1, -3, 0};
inline constexpr ListCycles kPopList{7, 7, 3, 0, 2};
static_assert(kPushList.of(0x01) == 30 && kPushList.of(0x80) == 9 && kPushList.of(0xFF) == 37);
static_assert(kPopList.of(0x01) == 10 && kPopList.of(0x80) == 24 && kPopList.of(0xFF) == 45);

inline constexpr uint8_t kMap0 = 0;

using MovRp = context::LoadRpTimed<context::kNoRpCycles>;
using Jctx = context::SwitchContextTimed<context::ContextLoad{context::kNoRpCycles, false}>;
using PushList = frames::RegisterListTimed<Direction::kPush, kPushList>;
using PopPs = frames::PopPsTimed<context::kNoRpCycles>;
using PopList = frames::RegisterListTimed<Direction::kPop, kPopList>;
using Reti = software_interrupts::ReturnFromInterruptTimed<context::kNoRpCycles>;

}  // namespace stack

// The register lists run on register bank 0 after CMR; the others read
// no general register and write no flag of their own.
inline constexpr std::array<OwnExecutorRow, 6> kStackRows{{
    row<Pattern::kSame, stack::MovRp>(stack::kMap0, 0x0A, 0x0A),
    row<Pattern::kSame, stack::Jctx>(stack::kMap0, 0x13, 0x13),
    row<Pattern::kBank, stack::PushList>(stack::kMap0, 0x4F, 0x4F),
    row<Pattern::kSame, stack::PopPs>(stack::kMap0, 0x5E, 0x5E),
    row<Pattern::kBank, stack::PopList>(stack::kMap0, 0x5F, 0x5F),
    row<Pattern::kSame, stack::Reti>(stack::kMap0, 0x6B, 0x6B),
}};
static_assert(covers_each_once(kStackRows, 6));

}  // namespace wv513f3::second_core
