// Real modules cut at every length and with a byte changed at every
// offset must end in a code of the reader or a clean decode: never a
// crash, a hang or a read outside the data (the sanitizer build checks
// the last). A changed byte is tried twice: as it is, which the check
// byte mostly catches, and with the part's check byte made right again,
// so that the damaged body reaches its decoder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/omf/omf.h"
#include "tests/omf_builder/module_builder.h"

namespace {

using namespace omf;
using namespace omf_builder;

Bytes load(const char* name) {
  std::ifstream in(std::string(OMF_TEST_DATA) + "/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where each part starts (format 1 framing: 2-byte lengths).
std::vector<size_t> part_starts(const Bytes& m) {
  std::vector<size_t> starts;
  for (size_t at = 0; at + 3 <= m.size();) {
    starts.push_back(at);
    at += size_t{m[at + 1]} << 8 | m[at + 2];
  }
  return starts;
}

const std::set<OmfStatus> kCodes = {OmfStatus::kOk,          OmfStatus::kTableError, OmfStatus::kCheckByte,
                                    OmfStatus::kFormatError, OmfStatus::kEndOfFile,  OmfStatus::kNoMemory};

// Reads the whole of the bytes; each result must be one of the reader's
// codes, a decoded record must not claim more than its body, and the
// number of results is bounded by the bytes.
void read_damaged(const Bytes& bytes, const std::string& what) {
  OmfReader r;
  omf_reader_init(r, 0, 0, 0, 0);
  std::FILE* f = memory_file(bytes);
  ASSERT_NE(f, nullptr);
  for (size_t reads = 0;; ++reads) {
    ASSERT_LE(reads, bytes.size() / 4 + 1) << what << ": more records than the bytes can hold";
    int kind = -1;
    OmfRecordPtr rec;
    const OmfStatus code = omf_next_record(r, f, kind, rec);
    ASSERT_TRUE(kCodes.count(code)) << what << ": code " << status_code(code);
    if (code == OmfStatus::kOk) {
      ASSERT_LE(r.decoded_length, r.last_record_size) << what;
    } else {
      ASSERT_EQ(rec, nullptr) << what;
    }
    if (kind == -1) break;   // a read error or the end: nothing more to read
  }
  std::fclose(f);
}

class Damage : public testing::TestWithParam<const char*> {};

TEST_P(Damage, WholeModuleDecodes) {
  const Bytes m = load(GetParam());
  ASSERT_GT(m.size(), 100u);
  OmfReader r;
  auto reads = read_all(m, r);
  ASSERT_FALSE(reads.empty());
  for (const Read& one : reads) EXPECT_EQ(one.code, 0) << std::hex << one.kind;
  EXPECT_EQ(reads.back().kind, 0x7F);
}

TEST_P(Damage, EveryTruncation) {
  const Bytes m = load(GetParam());
  for (size_t n = 0; n < m.size(); ++n) {
    Bytes cut(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(n));
    read_damaged(cut, "cut at " + std::to_string(n));
    if (HasFatalFailure()) return;
  }
}

TEST_P(Damage, EveryByteChanged) {
  const Bytes m = load(GetParam());
  const std::vector<size_t> starts = part_starts(m);
  size_t part = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    while (part + 1 < starts.size() && starts[part + 1] <= i) ++part;
    for (uint8_t change : {uint8_t{0xFF}, uint8_t{0x01}, uint8_t{0x80}}) {
      Bytes damaged = m;
      damaged[i] ^= change;
      // The check byte stops all but the first change alike.
      if (change == 0xFF) {
        read_damaged(damaged, "byte " + std::to_string(i) + " ^ " + std::to_string(change));
        if (HasFatalFailure()) return;
      }
      // The same with the part's check byte made right for the change.
      const size_t start = starts[part];
      const size_t length = size_t{m[start + 1]} << 8 | m[start + 2];
      const size_t check = start + length - 1;
      if (i == check || check >= m.size()) continue;
      damaged[check] = omf::check_byte(&damaged[start], length - 1);
      read_damaged(damaged, "byte " + std::to_string(i) + " ^ " + std::to_string(change) + ", checked");
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, Damage, testing::Values("compiler_debug.obj", "assembler_debug.obj"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
