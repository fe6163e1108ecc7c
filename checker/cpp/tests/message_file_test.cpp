// The binary message file as the preprocessor reads it: every cut of a
// good file, and every byte of it flipped, is either refused whole
// (F9008P) or loaded with texts that format safely.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/numbering.h"
#include "checker/cpp/run_state.h"

namespace cpp {
namespace {

const Profile kProfile{"test", AsmForm::kRaw};

std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The file the images are loaded from: in memory, since truncating a file
// on disk costs milliseconds, and every cut and flip of a good file is
// loaded in turn.
class ImageFile {
 public:
  ImageFile() : fd_(::memfd_create("cpp_msg", 0)) {}
  ~ImageFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;
  std::string write(const std::string& image) const {
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0 ||
        ::pwrite(fd_, image.data(), image.size(), 0) != static_cast<ssize_t>(image.size()))
      return {};
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

// Loads an image: "fatal" for F9008P, "none" when nothing was loaded, else
// "loaded" after every key's text was formatted with no arguments.
std::string load(const std::string& image) {
  static const ImageFile file;
  const std::string path = file.write(image);
  if (path.empty()) return "unwritable";
  CppRun run(kProfile);
  try {
    load_message_file(run, path);
  } catch (const FatalStop&) {
    return "fatal";
  }
  if (!run.message_file_loaded) return "none";
  for (const MessageRow& r : catalogue()) (void)format_message(run, message_text(run, r.key), {});
  return "loaded";
}

class Quiet : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fflush(stdout);
    saved_ = ::dup(1);
    std::freopen("/dev/null", "w", stdout);
  }
  void TearDown() override {
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  int saved_ = -1;
};

TEST_F(Quiet, EveryCutAndByteFlipIsRefusedOrSafe) {
  const std::string good = read_all(CPP_BUILT_MESSAGE_FILE);
  ASSERT_GT(good.size(), msg::kHashHeaderSize);
  EXPECT_EQ(load(good), "loaded");
  EXPECT_EQ(load(good.substr(0, msg::kHashHeaderSize - 1)), "none");
  for (size_t n = msg::kHashHeaderSize; n < good.size(); ++n) {
    const std::string r = load(good.substr(0, n));
    ASSERT_TRUE(r == "fatal" || r == "loaded") << n << ": " << r;
  }
  for (size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0xFF);
    const std::string r = load(bad);
    ASSERT_TRUE(r == "fatal" || r == "loaded") << i << ": " << r;
  }
  std::string magic = good;
  magic[0] = 'x';
  EXPECT_EQ(load(magic), "fatal");
}

TEST(MessageText, ConversionsPastTheArgumentsPrintNothing) {
  CppRun run(kProfile);
  run.directive_name = "define";
  EXPECT_EQ(format_message(run, "#%R: %s %d %q%% %x %o %c", {str("m"), num(-5)}), "#define: m -5 %q%   ");
  EXPECT_EQ(format_message(run, "%x %o %u %c", {num(255), num(8), num(-1), num('A')}), "ff 10 4294967295 A");
}

TEST(Numbering, KeysPrintThroughTheirKindsTable) {
  EXPECT_EQ(printed_number(kErrorNumbers, 1406), 4081);
  EXPECT_EQ(printed_number(kWarningNumbers, 8723), 8723);
  EXPECT_EQ(printed_number(kWarningNumbers, 1230), 1008);
  EXPECT_EQ(printed_number(kErrorNumbers, 1230), 4036);
  EXPECT_EQ(printed_number(kWarningNumbers, 9999), 1000);
  for (const MessageRow& r : catalogue()) EXPECT_NE(r.text[0], '\0') << r.key;
}

}  // namespace
}  // namespace cpp
