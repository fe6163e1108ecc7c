// The engine with its opcode table in a copy the test may change, and a
// step that reports how it ended.
#pragma once

#include <vector>

#include "targets/wv513f3/opcodes.h"
#include "targets/wv513f3/step.h"
#include "targets/wv513f3/tests/engine_fixture.h"

class DecodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    records_.assign(std::begin(wv513f3::kFirstCoreTable.records), std::end(wv513f3::kFirstCoreTable.records));
    m().core.records = records_.data();
  }

  wv513f3::OpcodeRecord& record(int map, int byte) { return records_[wv513f3::record_index(map, byte)]; }

  // The program counter at the address, as a run starts there.
  void start_at(uint32_t address) {
    m().cpu.pcb = static_cast<uint8_t>(address >> 16);
    m().cpu.pc = static_cast<uint16_t>(address);
    wv513f3::refresh_bank_cache(m());
    m().run.current_cell = &cell(address);
    wv513f3::clear_decode_state(m());
    m().run.stop_flags = 0;
    m().run.stop_address = 0;
  }

  // One step; false when it stopped the run.
  bool step() {
    try {
      wv513f3::step_instruction(m());
      return true;
    } catch (const wv513f3::RunExit&) {
      return false;
    }
  }

  void put(uint32_t address, std::initializer_list<uint8_t> bytes) { poke(address, bytes); }

  std::vector<wv513f3::OpcodeRecord> records_;
};
