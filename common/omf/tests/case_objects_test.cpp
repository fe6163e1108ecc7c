// Every object module the assembler's end-to-end cases write (plain
// sources, -g, sources with the compiler's debug directives) decodes
// through the reader without an error, and each decoder takes its whole
// body: the runs keep the modules they write, and each is read here.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "common/omf/module_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace omf;

TEST(OmfCaseObjects, EveryModuleDecodes) {
  ASSERT_TRUE(fs::is_directory(QASM_CASE_OBJECTS)) << "the end-to-end cases have not run";
  size_t modules = 0;
  std::set<int> kinds;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(QASM_CASE_OBJECTS)) {
    if (!e.is_regular_file() || e.path().extension() != ".obj") continue;
    ++modules;
    std::FILE* f = std::fopen(e.path().c_str(), "rb");
    ASSERT_NE(f, nullptr) << e.path();
    OmfReader r;
    omf_reader_init(r, 0, 0, 0, 0);
    for (;;) {
      std::span<const uint8_t> body;
      int kind = 0;
      uint32_t length = 0;
      const int code = status_code(omf_read_record(r, f, body, kind, length));
      if (code == status_code(OmfStatus::kEndOfFile) && r.frame.fault == OmfFrameFault::kEndOfFile) break;
      ASSERT_EQ(code, 0) << e.path() << " at " << r.record_offset;
      OmfRecordPtr rec;
      EXPECT_EQ(status_code(omf_decode_record(r, kind, body, rec)), 0) << e.path() << " at " << r.record_offset;
      EXPECT_EQ(r.decoded_length, length) << e.path() << " kind " << kind << " at " << r.record_offset;
      kinds.insert(kind);
    }
    std::fclose(f);
    EXPECT_EQ(r.format, 1) << e.path();
  }
  EXPECT_GT(modules, 50u);
  // The debug records of both kinds of source are among them.
  for (int kind : {0x34, 0x42, 0x43, 0x46, 0x4A, 0x50, 0x52, 0x54, 0x58, 0x24, 0x16})
    EXPECT_TRUE(kinds.count(kind)) << "no module of the cases has kind " << kind;
  RecordProperty("modules", static_cast<int>(modules));
}

}  // namespace
