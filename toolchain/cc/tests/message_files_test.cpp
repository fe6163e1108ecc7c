/*
 * Loads message files in text and binary form into a fresh compiler run and checks what is
 * printed, whether the run ends, and which texts a lookup then gives. Each case writes a file to a
 * shared scratch folder, puts its name in the run's file settings and calls the loader through one
 * helper, which captures the output and turns the exception that ends a run into an exit code. The
 * last test reads the built message file directly and compares it with the catalogue.
 */
#include "toolchain/cc/common/message_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/msg/message_file.h"
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"
#include "tests/scratch.h"

namespace cc {
namespace {

struct Loaded {
  std::string printed;
  int exit = -1;  // -1: the run goes on
};

// A file of the test program's own folder, which goes when the program ends.
std::string scratch(const std::string& name) {
  // Created on the first call and shared by the tests; file names are reused, so each write
  // replaces the contents left by an earlier case.
  static const m513_test::ScratchDir dir("cc_msg");
  return dir.file(name);
}

void write_file(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

Loaded load(CcRun& run) {
  std::FILE* out = std::tmpfile();
  run.sink.set_stream(out);
  Loaded r;
  // A fatal message ends the run by throwing; catching it here leaves exit at -1 when loading
  // simply returns.
  try {
    load_message_files(run.files, run.diag, true);
  } catch (const msg::RunEnd& end) {
    r.exit = end.code;
  }
  // Must be read before the close, because a tmpfile is deleted when it is closed.
  r.printed = file_text(out);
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
  // 3999 messages are the most that load; one more gives F9004C below.
  for (int i = 1; i <= 3999; ++i) many += std::to_string(i) + " \"m\"\n";
  auto run = std::make_unique<CcRun>();
  EXPECT_EQ(load_text(*run, many).exit, -1);
  EXPECT_STREQ(msg_lookup(run->files, 3999, "builtin"), "m");
  run = std::make_unique<CcRun>();
  EXPECT_EQ(load_text(*run, many + "4000 \"m\"\n").printed, "*** F9004C: too many messages\n");
  run = std::make_unique<CcRun>();
  // Two messages are far below the limit on their number, so it is the 120000 characters of text
  // that fail here.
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
    // Whether the load failed or the file was ignored, lookups must still fall back to the text
    // passed in.
    EXPECT_STREQ(msg_lookup(run->files, 7001, "builtin"), "builtin");
  }
  auto run = std::make_unique<CcRun>();
  run->files.binary_name = scratch("none.msg");
  EXPECT_EQ(load(*run).printed, "*** W1343C: cannot open compiler message file \"" + scratch("none.msg") + "\"\n");
}

// Every cut and every flipped byte of a file the compiler wrote: F9005C,
// or the file loaded (nothing printed); never anything in between.
TEST(MessageFiles, DamagedFilesEndWithF9005COrLoadWhole) {
  // The number added twice and the quoted text give the image more than plain single entries to
  // damage.
  msg::HashMessageTable t;
  t.add(1001, "first");
  t.add(1001, "second");
  t.add(1002, "say \"hi\"");
  t.add(7001, "w %s");
  const std::string image = t.image();
  auto check = [&](const std::string& data, const std::string& what) {
    auto run = std::make_unique<CcRun>();
    write_file(scratch("d.msg"), data);
    run->files.binary_name = scratch("d.msg");
    const Loaded r = load(*run);
    if (r.exit == 3) {
      EXPECT_EQ(r.printed, "*** F9005C: illegal message file\n") << what;
    } else {
      EXPECT_EQ(r.exit, -1) << what;
      EXPECT_EQ(r.printed, "") << what;
      // 5 was never added. A flip may change a number or a text and still load, so only a usable
      // result is asked for.
      for (int32_t n : {1001, 1002, 7001, 5}) EXPECT_NE(msg_lookup(run->files, n, "builtin"), nullptr);
    }
  };
  // Cuts go byte by byte near both ends and in steps of 7 between. For an image under 64 bytes the
  // unsigned subtraction wraps, but then the first test already gives a step of 1.
  for (size_t cut = 0; cut < image.size(); cut += cut < 64 || cut > image.size() - 64 ? 1 : 7)
    check(image.substr(0, cut), "cut at " + std::to_string(cut));
  for (size_t at = 0; at < image.size(); ++at) {
    std::string bad = image;
    // XOR with a value other than zero changes every byte, so no case repeats the intact file.
    bad[at] = static_cast<char>(bad[at] ^ 0x5A);
    check(bad, "flip at " + std::to_string(at));
  }
}

TEST(MessageFiles, TheBuiltFileHoldsTheCatalogue) {
  std::string data;
  ASSERT_TRUE(msg::read_message_file(CC_BUILT_MESSAGE_FILE, data));
  msg::HashMessageTable table;
  ASSERT_EQ(table.load_image(data), msg::HashMessageTable::Loaded::kLoaded);
  // Equal sizes rule out extra entries in the file, which the loop over the catalogue alone would
  // not notice.
  EXPECT_EQ(table.size(), catalogue().size());
  for (const MessageRow& r : catalogue()) {
    ASSERT_NE(table.find(r.number), nullptr) << r.number;
    EXPECT_STREQ(table.find(r.number), r.text) << r.number;
  }
}

}  // namespace
}  // namespace cc
