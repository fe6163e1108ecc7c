// Every fixup item the assembler writes for its end-to-end cases is read
// by the shared codec and encoded again to the same bytes: the end-to-end
// runs keep the object modules they write, and each is taken apart here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/omf/fixup.h"
#include "common/omf/record_reader.h"

namespace {

namespace fs = std::filesystem;

// The fixup items of one module; each expression must come back whole.
size_t check_module(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  omf::RecordReader reader(data);
  omf::Record record;
  size_t items = 0;
  while (reader.next(record)) {
    if (record.kind != omf::kFixup) continue;
    omf::BodyCursor body(record.body);
    while (!body.done()) {
      omf::FixupItem item;
      if (!omf::read_fixup_item(body, item)) {
        ADD_FAILURE() << path << ": a fixup item ends early at record offset " << record.offset;
        return items;
      }
      omf::FixupExpression elements;
      EXPECT_EQ(omf::decode_expression(item.expression, elements), omf::DecodeFault::kNone)
          << path << " at " << record.offset;
      EXPECT_EQ(omf::encode_expression(elements), item.expression) << path << " at " << record.offset;
      ++items;
    }
  }
  EXPECT_FALSE(reader.failed()) << path << ": " << reader.error();
  return items;
}

TEST(FixupObjects, EveryFixupOfTheCasesDecodesAndEncodesToTheSameBytes) {
  size_t modules = 0, items = 0;
  ASSERT_TRUE(fs::is_directory(QASM_CASE_OBJECTS)) << "the end-to-end cases have not run";
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(QASM_CASE_OBJECTS)) {
    if (!f.is_regular_file() || f.path().extension() != ".obj") continue;
    ++modules;
    items += check_module(f.path());
  }
  // The cases write modules with fixups of every kind of term and
  // operator the assembler makes; far fewer would mean they did not run.
  EXPECT_GT(modules, 50u);
  EXPECT_GT(items, 500u);
  RecordProperty("modules", static_cast<int>(modules));
  RecordProperty("fixup_items", static_cast<int>(items));
}

}  // namespace
