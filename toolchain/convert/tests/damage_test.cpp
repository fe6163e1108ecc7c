// Damaged inputs through the built programs: every cut and every byte
// flip of an absolute module, and cuts and changed digits of S-format and
// Intel HEX images. Each run must end with 2 or 3 after a numbered
// message, leave the older output of that name as it was and no work
// file beside it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/omf/string_table_writer.h"
#include "tests/omf_builder/abs_module.h"
#include "tests/scratch.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const std::string kBin = std::string(M513_BUILD_ROOT) + "/bin/";

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("m513_damage.");
    setenv("TMP", dir_.c_str(), 1);

    abs_fixture::Layout layout;
    layout.has_entry = true;
    layout.entry_module = 1;
    layout.entry_offset = 2;
    layout.modules = {{"a", {{0, 0x100, 8, "CODE"}}}, {"b", {{1, 0x10, 8, "DATA"}}}};
    layout.blocks = {{0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}}, {1, 0, 0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}}};
    layout.debug_part = true;
    const Bytes b = abs_fixture::build(layout);
    module_.assign(b.begin(), b.end());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs program on input (written from bytes) with -o output; its code.
  int run(const std::string& program, const std::string& input, std::string_view bytes, const std::string& output,
          std::vector<std::string> options = {}) {
    write_file(dir_ / input, bytes);
    std::vector<std::string> args = {program};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back((dir_ / input).string());
    args.push_back("-o");
    args.push_back((dir_ / output).string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (dir_ / "stdout").string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const std::string path = kBin + program;
    const int e = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The run refuses the damaged input as a tool should (with must_say in
  // its message when given).
  void refused(const std::string& program, std::string_view bytes, const std::string& what,
               std::vector<std::string> options = {}, const char* must_say = nullptr) {
    const std::string output = "damaged.out";
    write_file(dir_ / output, "older\n");
    const int code = run(program, "damaged.in", bytes, output, std::move(options));
    run_code_ = code;
    ++runs_;
    const std::string said = read_file(dir_ / "stdout");
    static const std::regex kNumbered(R"((^|\n)\*\*\* [EF][0-9]{4}U:)");
    bool work_file = false;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind(output + ".", 0) == 0) work_file = true;
    EXPECT_TRUE(code == 2 || code == 3) << program << ", " << what << ": exit " << code << "\n" << said;
    EXPECT_TRUE(std::regex_search(said, kNumbered)) << program << ", " << what << ": " << said;
    EXPECT_EQ(read_file(dir_ / output), "older\n") << program << ", " << what;
    EXPECT_FALSE(work_file) << program << ", " << what;
    if (must_say) {
      EXPECT_NE(said.find(must_say), std::string::npos) << program << ", " << what << ": " << said;
    }
  }

  // The image a program makes of the module.
  std::string image(const std::string& program, std::vector<std::string> options, const std::string& output) {
    EXPECT_EQ(run(program, "p.abs", module_, output, std::move(options)), 0) << read_file(dir_ / "stdout");
    return read_file(dir_ / output);
  }

  fs::path dir_;
  std::string module_;
  int runs_ = 0;
  int run_code_ = 0;  // the last refused run's exit code
};

TEST_F(Damage, EveryCutOfTheModule) {
  for (size_t n = 0; n < module_.size(); ++n)
    refused(n % 2 ? "omf2ehex" : "omf2srec", std::string_view(module_).substr(0, n), "cut at " + std::to_string(n));
}

TEST_F(Damage, EveryByteOfTheModuleFlipped) {
  for (size_t n = 0; n < module_.size(); ++n) {
    std::string bytes = module_;
    bytes[n] = static_cast<char>(bytes[n] ^ (n % 2 ? 0x01 : 0xFF));
    refused(n % 2 ? "omf2hex" : "omf2srec", bytes, "byte " + std::to_string(n) + " flipped");
  }
}

// The images and the converters that read them: one S-format image of
// data records and one termination record, so that nothing follows what
// the converters read.
struct ImageCase {
  const char* maker;
  std::vector<std::string> options;
  const char* made;
  std::vector<std::string> readers;
};

std::vector<ImageCase> image_cases() {
  return {{"omf2srec", {"-S2"}, "p.mhx", {"srec2ihex", "srec2ehex"}},
          {"omf2hex", {"-I20"}, "p.hex", {"ehex2srec"}},
          {"omf2ihex", {}, "p.ihx", {"ihex2srec"}}};
}

TEST_F(Damage, ImagesCutBeforeTheirEnd) {
  for (const ImageCase& c : image_cases()) {
    const std::string text = image(c.maker, c.options, c.made);
    ASSERT_GT(text.size(), 2u);
    // A cut in the last line end leaves a whole image.
    for (size_t n = 0; n + 2 < text.size(); ++n)
      refused(c.readers[n % c.readers.size()], std::string_view(text).substr(0, n),
              std::string(c.made) + " cut at " + std::to_string(n));
  }
}

TEST_F(Damage, ImagesWithADigitChanged) {
  for (const ImageCase& c : image_cases()) {
    const std::string text = image(c.maker, c.options, c.made);
    for (size_t n = 0; n < text.size(); ++n) {
      const char d = text[n];
      const bool digit = (d >= '0' && d <= '9') || (d >= 'A' && d <= 'F');
      // The character after "S" is the type, no digit of a byte.
      if (!digit || (n > 0 && text[n - 1] == 'S')) continue;
      std::string bad = text;
      bad[n] = d == '7' ? '8' : '7';
      refused(c.readers[n % c.readers.size()], bad, std::string(c.made) + " digit " + std::to_string(n) + " changed");
    }
  }
}

// The adjusters read the images strictly: every cut before the end and
// every changed digit is message 138, exit 3, and no output.
struct AdjustCase {
  const char* maker;
  std::vector<std::string> options;
  const char* made;
  const char* adjuster;
};

const AdjustCase kAdjustCases[] = {
    // One termination record: a cut after a first one would be whole.
    {"omf2srec", {"-S2"}, "p.mhx", "srecadj"},
    {"omf2hex", {}, "p.hex", "ihexadj"},
};

const std::vector<std::string> kAdjustRange = {"-ran", "0,0x1FF"};

TEST_F(Damage, AdjustersRefuseImagesCutBeforeTheirEnd) {
  for (const AdjustCase& c : kAdjustCases) {
    const std::string text = image(c.maker, c.options, c.made);
    ASSERT_GT(text.size(), 2u);
    for (size_t n = 0; n + 2 < text.size(); ++n) {
      refused(c.adjuster, std::string_view(text).substr(0, n), std::string(c.made) + " cut at " + std::to_string(n),
              kAdjustRange, "*** F0138U:");
      EXPECT_EQ(run_code_, 3);
    }
  }
}

TEST_F(Damage, AdjustersRefuseImagesWithADigitChanged) {
  for (const AdjustCase& c : kAdjustCases) {
    const std::string text = image(c.maker, c.options, c.made);
    for (size_t n = 0; n < text.size(); ++n) {
      const char d = text[n];
      const bool digit = (d >= '0' && d <= '9') || (d >= 'A' && d <= 'F');
      if (!digit || (n > 0 && text[n - 1] == 'S')) continue;
      std::string bad = text;
      bad[n] = d == '7' ? '8' : '7';
      refused(c.adjuster, bad, std::string(c.made) + " digit " + std::to_string(n) + " changed", kAdjustRange,
              "*** F0138U:");
      EXPECT_EQ(run_code_, 3);
    }
  }
}

// A module of the second format, which no tool of the suite writes: its
// strings by offset into its table, 4-byte fields.
std::string format2_module() {
  omf::StringTableBuilder st;
  std::vector<uint8_t> out;
  struct Body {
    std::vector<uint8_t> b;
    Body& u8(uint32_t v) { return b.push_back(static_cast<uint8_t>(v)), *this; }
    Body& u32(uint32_t v) { return u8(v >> 24).u8(v >> 16).u8(v >> 8).u8(v); }
    Body& text(std::string_view t) { return b.insert(b.end(), t.begin(), t.end()), *this; }
  };
  auto rec = [&](int kind, const Body& body) { omf::omf_frame_record(out, body.b, kind, 2); };
  Body head;
  head.u8(0).u8(0).text("00000000000000").u32(1).u32(0x01020304).u32(0x05060708).u8(0);
  for (uint8_t m : {8, 0, 4, 16, 8, 16, 0, 0, 1}) head.u8(m);
  head.u8(1).u32(0).u32(0).u32(0x10).u8(0).u32(st.intern("p")).u32(st.intern("V3QN-16LX"));
  Body sum;
  sum.u8(0).u32(1).u32(0).u32(0).u32(st.intern("m")).u32(st.intern("A_V3QN-16")).text("00000000000000");
  sum.u8(0).u8(0x7F).u8(0xFF).u32(0).u32(0);
  Body sec;
  sec.u8(0).u32(0x123450).u8(0).u32(4).u32(1).u8(0).u8(0x44).u32(st.intern("CODE"));
  rec(0x81, Body().text("030100").u8(3).u8(2).u8(3).u8(7).u8(0).u8(0xFF));
  rec(0x82, Body{st.body()});
  rec(0x84, head);
  rec(0x90, sum);
  rec(0x92, sec);
  rec(0xA0, Body().u32(0).u32(0).u32(0));
  rec(0xA2, Body().u32(0).u32(4).u8(0xAA).u8(0xBB).u8(0xCC).u8(0xDD));
  rec(0xFF, Body());
  return std::string(out.begin(), out.end());
}

TEST_F(Damage, ModuleOfTheSecondFormatConverts) {
  ASSERT_EQ(run("omf2srec", "f2.abs", format2_module(), "f2.mhx"), 0) << read_file(dir_ / "stdout");
  const std::string out = read_file(dir_ / "f2.mhx");
  EXPECT_NE(out.find("S208123450AABBCCDD"), std::string::npos) << out;
  EXPECT_NE(out.find("S804123460"), std::string::npos) << out;
}

}  // namespace
