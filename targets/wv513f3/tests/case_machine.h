// The machine the assembled cases run on (executor_cases.h describes it)
// and the bytes the assembler made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "targets/wv513f3/step.h"
#include "targets/wv513f3/tests/assembled_image.h"
#include "targets/wv513f3/tests/engine_fixture.h"

// The assembled cases and snippets, read once; null with the reason in
// why when the object cannot be read.
const AssembledImage* assembled_cases(std::string& why);

class CaseMachine : public EngineTest {
 protected:
  void SetUp() override;

  // The bytes at the address, wrapping within its bank.
  void load(uint32_t address, const std::vector<uint8_t>& bytes);
  // The bytes of a case or snippet, asserted to exist.
  std::vector<uint8_t> assembled(const std::string& name, uint32_t* address = nullptr);
  // A run from the address, as the run loop starts one.
  void start_at(uint32_t address);
  // One step; false when it stopped the run.
  bool step();
};
