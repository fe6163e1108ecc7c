#include "toolchain/cc/common/message_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/msg/message_file.h"
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

struct Loaded {
  std::string printed;
  int exit = -1;  // -1: the run goes on
};

std::string scratch(const std::string& name) { return ::testing::TempDir() + "/cc_msg_" + name; }

void write_file(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

Loaded load(CcRun& run) {
  std::FILE* out = std::tmpfile();
  run.sink.set_stream(out);
  Loaded r;
  try {
    load_message_files(run.files, run.diag, true);
  } catch (const msg::RunEnd& end) {
    r.exit = end.code;
  }
  std::fflush(out);
  std::rewind(out);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) r.printed.append(buf, n);
  std::fclose(out);
  run.sink.set_stream(stdout);
  return r;
}

Loaded load_text(CcRun& run, const std::string& text) {
  write_file(scratch("t.txt"), text);
  run.files.text_name = scratch("t.txt");
  run.files.binary_name = scratch("t.msg");
  return load(run);
}

TEST(MessageFiles, LimitsOfTheTextForm) {
  std::string many;
  for (int i = 1; i <= 3999; ++i) many += std::to_string(i) + " \"m\"\n";
  auto run = std::make_unique<CcRun>();
  EXPECT_EQ(load_text(*run, many).exit, -1);
  EXPECT_STREQ(msg_lookup(run->files, 3999, "builtin"), "m");
  run = std::make_unique<CcRun>();
  EXPECT_EQ(load_text(*run, many + "4000 \"m\"\n").printed, "*** F9004C: too many messages\n");
  run = std::make_unique<CcRun>();
  const Loaded large = load_text(*run, "1 \"" + std::string(60000, 'a') + "\"\n2 \"" + std::string(60000, 'b') + "\"\n");
  EXPECT_EQ(large.printed, "*** F9003C: too large message file\n");
  EXPECT_EQ(large.exit, 3);
}

TEST(MessageFiles, BinaryFilesThatAreNotTables) {
  struct Case {
    std::string data;
    const char* printed;
    int exit;
  };
  const Case cases[] = {
      {std::string(32, '\0'), "*** F9005C: illegal message file\n", 3},
      {"edcb", "", -1},  // shorter than the header: the built-in texts
      {std::string(200000, 'e'), "*** F9005C: illegal message file\n", 3},
  };
  for (const Case& c : cases) {
    auto run = std::make_unique<CcRun>();
    write_file(scratch("b.msg"), c.data);
    run->files.binary_name = scratch("b.msg");
    const Loaded r = load(*run);
    EXPECT_EQ(r.printed, c.printed);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_STREQ(msg_lookup(run->files, 7001, "builtin"), "builtin");
  }
  auto run = std::make_unique<CcRun>();
  run->files.binary_name = scratch("none.msg");
  EXPECT_EQ(load(*run).printed, "*** W1343C: cannot open compiler message file \"" + scratch("none.msg") + "\"\n");
}

TEST(MessageFiles, TheBuiltFileHoldsTheCatalogue) {
  std::string data;
  ASSERT_TRUE(msg::read_message_file(CC_BUILT_MESSAGE_FILE, data));
  msg::HashMessageTable table;
  ASSERT_EQ(table.load_image(data), msg::HashMessageTable::Loaded::kLoaded);
  EXPECT_EQ(table.size(), catalogue().size());
  for (const MessageRow& r : catalogue()) {
    ASSERT_NE(table.find(r.number), nullptr) << r.number;
    EXPECT_STREQ(table.find(r.number), r.text) << r.number;
  }
}

}  // namespace
}  // namespace cc
