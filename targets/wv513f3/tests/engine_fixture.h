// A fresh machine for each test, initialised as a session starts: only
// the register block mapped.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "targets/wv513f3/sim.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<wv513f3::Machine>();
    ASSERT_EQ(wv513f3::init_memory(*m_), 0);
    m_->fill_word = 0;
  }
  wv513f3::Machine& m() { return *m_; }
  void map(uint32_t start, uint32_t end, int32_t kind) { ASSERT_EQ(wv513f3::map_set(*m_, start, end, kind), 0); }
  uint8_t byte(uint32_t address) {
    uint8_t b = 0;
    EXPECT_TRUE(wv513f3::read_bytes(*m_, address, &b, 1)) << std::hex << address;
    return b;
  }
  void poke(uint32_t address, std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> v(bytes);
    ASSERT_TRUE(wv513f3::store_bytes(*m_, address, v.data(), static_cast<uint32_t>(v.size())));
  }
  wv513f3::SimMemoryCell& cell(uint32_t address) { return *wv513f3::cell_at(*m_, address); }
  // The decoded entry of a code cell, its bank's entries made if need be.
  wv513f3::DecodedInsn& entry(uint32_t address) {
    wv513f3::DecodedInsn* e = wv513f3::decoded_entry(*m_, cell(address));
    EXPECT_NE(e, nullptr) << std::hex << address;
    return *e;
  }
  uint8_t* data(uint32_t bank) { return m_->banks.data[bank]; }
  wv513f3::SimMemoryCell* cells(uint32_t bank) { return m_->banks.cells[bank]; }

  std::unique_ptr<wv513f3::Machine> m_;
};
