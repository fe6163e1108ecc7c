// A fresh target for each test, bound to the host's stand-ins for the
// debugger: banks 0x00 and 0xFF mapped read/write/execute, internal RAM
// to 0xFFFF and no I/O area, so that no access of bank 0 costs a wait
// cycle on any core kind, the system stack at 0x000800, code at
// 0xFF1000.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <new>

#include "targets/iface/callbacks.h"
#include "targets/wd513s1/core.h"
#include "tools/simrun/standins.h"

namespace wd513s1 {

inline constexpr uint32_t kCode = 0xFF1000;
inline constexpr uint32_t kStack = 0x0800;

// A data break at address, which the test's program never reaches, listed
// so that every access goes the long way (the short ways' oracle).
inline void list_inert_break(Target& t, uint32_t address) {
  auto* n = new BreakNode{kDataBreak, {}, nullptr};
  n->word[0] = 1;
  n->word[4] = address;
  n->word[8] = 3;
  n->word[18] = 1;
  n->next = t.breaks;
  t.breaks = n;
  plain_access_may_change(t);
}

class CoreTest : public ::testing::Test {
 public:
  std::unique_ptr<Target> owned_ = std::make_unique<Target>();
  Target& t = *owned_;

  // The target made anew in place, so that t stays bound to it.
  void SetUp() override {
    owned_->~Target();
    new (owned_.get()) Target();
    ASSERT_TRUE(wvdi::take_callback_tables(&simrun::callback_record()));
    simrun::clear_stand_in_results();
    simrun::stand_ins().requests.clear();
    simrun::stand_ins().log_port = false;
    simrun::stand_ins().port_mode = 0;
    t.chip.in_ram[0] = 0xFFFF;
    t.chip.io_max[0] = 0;
    map(0x000000, 0x00FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 7);
    chip(70);
    init_registers(t);
    t.r[kSSP] = kStack;
    at(kCode);
    t.executing = true;
  }
  void TearDown() override { simrun::stand_ins().log_port = true; }

  void chip(int kind) { set_chip(t, kind); }
  void map(uint32_t start, uint32_t end, uint8_t kind) { ASSERT_EQ(map_set(t, start, end, kind), 0); }
  void poke(uint32_t address, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) image_write(t, address++, b);
  }
  void poke16(uint32_t address, uint32_t w) { poke(address, {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)}); }
  uint8_t peek(uint32_t address) {
    uint8_t b = 0;
    image_read(t, address, &b);
    return b;
  }
  uint32_t peek16(uint32_t address) { return peek(address) | uint32_t{peek(bank_step(address, 1))} << 8; }
  void at(uint32_t address) {
    t.r[kPCB] = address >> 16;
    t.r[kPC] = address & 0xFFFF;
  }
  // Code at the current PC.
  void code(std::initializer_list<uint8_t> bytes) { poke(full_pc(t), bytes); }
  // One step as the debugger makes it.
  int32_t step() {
    start_step(t, false);
    return exec_one(t);
  }
  uint32_t cycles_of_step() {
    const uint32_t before = t.counter[kTotalCycles];
    step();
    return t.counter[kTotalCycles] - before;
  }
  uint32_t reg_word(int i) { return peek16(0x180 + rp(t) * 16 + 2 * static_cast<uint32_t>(i)); }
  void set_reg_word(int i, uint32_t v) { poke16(0x180 + rp(t) * 16 + 2 * static_cast<uint32_t>(i), v); }
  void request(int32_t number, uint32_t period, bool periodic = true) {
    simrun::PortRequest r;
    r.number = number;
    r.period = period;
    r.periodic = periodic;
    simrun::stand_ins().requests.push_back(r);
  }
};

}  // namespace wd513s1
