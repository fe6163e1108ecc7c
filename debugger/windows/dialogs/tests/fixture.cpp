/*
 * Puts bytes into the simulator's memory, reads them back and gathers what the session showed, so
 * that a dialog's effect can be checked without its own code. A range is mapped first, then poked,
 * then the dialog runs, and peek or shown gives the result. The shown text grows during a test,
 * because it joins the host's recorded lists without emptying them.
 */
#include "debugger/windows/dialogs/tests/fixture.h"

#include <gtest/gtest.h>

#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/memmap/memory_map.h"

namespace fixture {

void DialogsFixture::SetUp() { WindowsFixture::SetUp(); }

void DialogsFixture::map(uint32_t start, uint32_t end) {
  const map_area area{{start, 0, 0}, end, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&area), 0);
}

void DialogsFixture::poke(uint32_t address, const std::vector<uint8_t>& bytes) {
  const deb_addr a{address, 0, 0};
  // The count passes as 16 bits but is checked against the full size, so one poke covers at most
  // 65535 bytes.
  ASSERT_EQ(mem_write(&a, 1, static_cast<uint16_t>(bytes.size()), bytes.data()), bytes.size());
}

std::vector<uint8_t> DialogsFixture::peek(uint32_t address, size_t count) {
  std::vector<uint8_t> out(count);
  const deb_addr a{address, 0, 0};
  // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(mem_read(&a, 1, static_cast<uint16_t>(count), out.data()), count);
  return out;
}

void DialogsFixture::load_marks() {
  const std::string program = std::string(M513_DIALOG_PROGRAMS) + "/marks.abs";
  ASSERT_EQ(core_->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
  // Drops what the load left in the error list, so that a later err_count() counts the dialogs'
  // errors alone.
  err_clear();
}

std::string DialogsFixture::shown() {
  std::string all = box_texts();
  for (const std::string& l : host_.lines) all += l + "\n";
  for (const std::string& l : shown_texts()) all += l;
  return all;
}

}  // namespace fixture
