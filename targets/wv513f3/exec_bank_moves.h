// The moves between A and the bank registers and DPR, and the moves of
// A through @A, @AL and @RLn+disp8 (map 3). A bank register written here
// takes its bank's image and cells into the cached views at once, mapped
// or not (an access through a missing bank stops later); the stack view
// follows SSB or USB only while that stack is in use.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_moves.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3::bank_moves {

enum class BankRegister : uint8_t { kDtb, kAdb, kSsb, kUsb, kDpr, kPcb };

inline uint8_t& bank_register(Cpu& c, BankRegister r) {
  switch (r) {
    case BankRegister::kDtb: return c.dtb;
    case BankRegister::kAdb: return c.adb;
    case BankRegister::kSsb: return c.ssb;
    case BankRegister::kUsb: return c.usb;
    case BankRegister::kDpr: return c.dpr;
    case BankRegister::kPcb: break;
  }
  return c.pcb;
}

// MOV A,DTB, ADB, SSB, USB, DPR, PCB: AH = AL, AL = the register; N and Z
// of the byte.
template <BankRegister R>
struct LoadBankRegister {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t v = bank_register(c, R);
    copy_al_to_ah(c);
    set_al(c, v);
    store_move_flags<NoFlags>(c, sign_rule<8>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// MOV DTB, ADB, SSB, USB, DPR,A: the register = AL's low byte; N and Z of
// it. There is no move into PCB.
template <BankRegister R>
struct StoreBankRegister {
  static_assert(R != BankRegister::kPcb);

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t v = c.a & 0xFF;
    bank_register(c, R) = static_cast<uint8_t>(v);
    if constexpr (R != BankRegister::kDpr) refresh_bank_cache(*m);
    store_move_flags<NoFlags>(c, sign_rule<8>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// MOV, MOVW, MOVX A,@A: AL = the byte (zero- or sign-extended) or word at
// AL's offset; AH stays, since A holds the address.
template <int Width, moves::Extend X>
struct LoadThroughA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t v = moves::Memory<Width>::read(m, e, extra);
    const uint32_t al_value = X == moves::Extend::kSignByte ? static_cast<uint32_t>(static_cast<int8_t>(v)) : v;
    set_al(c, al_value);
    // A zero-extended byte sets N from its bit 7; the others from AL.
    if constexpr (X == moves::Extend::kZeroByte) store_move_flags<NoFlags>(c, sign_rule<8>(v));
    else store_move_flags<NoFlags>(c, sign_rule<16>(al_value));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// MOV, MOVW @AL,AH: AH's low byte or AH at AL's offset; N and Z of what
// was stored.
template <int Width>
struct StoreAh {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t v = ah(c) & WidthBits<Width>::mask;
    moves::Memory<Width>::write(m, e, v, extra);
    store_move_flags<NoFlags>(c, sign_rule<Width>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

}  // namespace wv513f3::bank_moves
