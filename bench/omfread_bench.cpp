// omfread_bench [MB] [FILE]: reads a module of many text and fixup
// records through the object module reader and reports MB/s and what the
// reader held. Without FILE it writes such a module of MB megabytes
// (default 10) into $TMPDIR (else /tmp) first and removes it afterwards.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "common/omf/module_reader.h"
#include "platform/tempfile.h"
#include "tests/omf_builder/module_builder.h"

namespace {

// The kernel's figure is a high-water mark that never falls, so the growth main prints counts only
// what reading adds above every earlier peak, including the one reached while building a module in
// this process.
long peak_rss_kib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A module as the assembler writes one: header, summary, one section, then
// blocks of a block header, a full text record and a fixup record; every
// 64th fixup record runs over several parts.
bool write_module(const std::string& path, size_t bytes) {
  // The whole module is put together in memory and written in one go at the end. Each record is
  // started in the part buffer, filled and closed with part(false); part(true) closes a part whose
  // record goes on in the next.
  omf_builder::Module m;
  omf::PartBuffer& b = m.buf();
  b.start(omf::kFormat);
  b.put_bytes(omf::kFormatBody, 6);
  m.part(false);
  b.start(omf::kModuleHeader);
  b.put1(omf::kClassObject);
  b.put1(omf::kVariantAssembler);
  b.put_bytes(reinterpret_cast<const uint8_t*>("19700101000000"), 14);
  b.put2(1);
  b.put_bytes(reinterpret_cast<const uint8_t*>(omf::kFormatVersion), 4);
  b.put_bytes(omf::kTargetDescription, 9);
  b.put1(0);
  b.put1(0);
  b.put_counted("bench");
  b.put_counted("V3QN-16LX");
  m.part(false);
  b.start(omf::kSummary);
  b.put1(1);
  b.put2(1);
  b.put2(0);
  b.put2(0);
  b.put_counted("bench");
  b.put_counted(omf::kAssemblerLanguage);
  b.put_bytes(reinterpret_cast<const uint8_t*>("19700101000000"), 14);
  b.put1(0);
  b.put1(255);
  b.put1(255);
  b.put2(1);
  b.put_counted("bench.asm");
  m.part(false);
  b.start(omf::kSection);
  b.put1(1);
  b.put2(0);
  b.put2(0);
  b.put1(1);
  b.put2(0);
  b.put2(2);
  b.put1(0x00);
  b.put1(0x45);
  b.put_counted("CODE");
  m.part(false);
  uint8_t data[omf::kMaxTextData];
  for (size_t i = 0; i < sizeof data; ++i) data[i] = static_cast<uint8_t>(i * 7);
  // Nine bytes in postfix order: a section term, a constant term, then the operator that adds them
  // and the end mark.
  static const uint8_t kExpr[] = {omf::kTermSection, 0, 0, omf::kTermConstant, 0, 1, 0x10, omf::kOpAdd, omf::kExprEnd};
  uint32_t offset = 0;
  // The size is tested before a block is added, so the module ends at or a little above the size
  // asked for. A size of 0 gives the leading records and the end record with no blocks.
  for (size_t block = 0; m.bytes.size() < bytes; ++block) {
    b.start(omf::kBlockHeader);
    b.put2(0);
    b.put2(0);
    b.put2(0);
    m.part(false);
    b.start(omf::kText);
    // The running offset is wider than its field, so only the low 16 bits are stored and the text
    // starts over from low addresses in a large module.
    b.put2(offset & 0xFFFF);
    b.put1(sizeof data);
    b.put_bytes(data, sizeof data);
    m.part(false);
    b.start(omf::kFixup);
    // Blocks 0, 64, 128 and so on get 200 items, at 19 bytes each 3800 bytes; the others get 8
    // items, 152 bytes.
    const int items = block % 64 == 0 ? 200 : 8;
    for (int i = 0; i < items; ++i) {
      // This sum must match the puts below, here 10 + 9 = 19 bytes. The room is checked for a
      // whole item, so no item is split between two parts.
      const size_t item = 1 + 2 + 4 + 2 + 1 + sizeof kExpr;
      if (!b.fits(item)) m.part(true);
      b.put1(0x10);
      b.put2((offset + 2 * static_cast<uint32_t>(i)) & 0xFFFF);
      b.put1(8);
      b.put1(8);
      b.put1(0);
      b.put1(8);
      b.put2(static_cast<uint32_t>(block));
      b.put1(sizeof kExpr);
      b.put_bytes(kExpr, sizeof kExpr);
    }
    m.part(false);
    offset += sizeof data;
  }
  b.start(omf::kEnd);
  m.part(false);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(m.bytes.data(), 1, m.bytes.size(), f) == m.bytes.size();
  // The close comes first in the condition so that the file is closed even after a short write,
  // and a failure to flush the last bytes also counts as a failed write.
  return std::fclose(f) == 0 && ok;
}

// The outcome of one pass over the file. A code of 0 means the end was reached, -1 that the file
// did not open, and other values are the reader's status.
struct Pass {
  double seconds = 0;
  size_t records = 0;
  int code = 0;
  uint32_t largest = 0;
};

// The caller owns the reader and hands the same one to each pass, so its buffers can still be
// measured after the last pass.
Pass read_module(const std::string& path, omf::OmfReader& r) {
  Pass p;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    p.code = -1;
    return p;
  }
  // The stream uses this 1 MiB block until fclose, so the vector has to outlive the stream, and
  // setvbuf has to come before the first read.
  std::vector<char> buffer(size_t{1} << 20);
  std::setvbuf(f, buffer.data(), _IOFBF, buffer.size());
  omf::omf_reader_init(r, 0, 0, 0, 0);
  // Opening the file, making the buffer and setting up the reader stay outside the measured time.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    int kind = 0;
    omf::OmfRecordPtr rec;
    const omf::OmfStatus code = omf::omf_next_record(r, f, kind, rec);
    if (code == omf::OmfStatus::kEndOfFile) break;
    if (code != omf::OmfStatus::kOk) {
      p.code = omf::status_code(code);
      break;
    }
    ++p.records;
    if (omf::omf_last_record_size(r) > p.largest) p.largest = omf::omf_last_record_size(r);
  }
  p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fclose(f);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  // A megabyte is 1,000,000 bytes here, so 10 asks for 10,000,000. Text that is not a number reads
  // as 0.
  const double mb = argc > 1 ? std::atof(argv[1]) : 10.0;
  std::string path;
  bool made = false;
  if (argc > 2) {
    path = argv[2];
  } else {
    path = plat::temp_dir() + "omfread_bench_" + std::to_string(getpid()) + ".obj";
    if (!write_module(path, static_cast<size_t>(mb * 1e6))) {
      std::fprintf(stderr, "omfread_bench: cannot write %s\n", path.c_str());
      std::remove(path.c_str());
      return 2;
    }
    // Only a module written here is removed later; a FILE named by the user is left alone.
    made = true;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    std::fprintf(stderr, "omfread_bench: cannot open %s\n", path.c_str());
    return 2;
  }
  std::fseek(f, 0, SEEK_END);
  const double size = static_cast<double>(std::ftell(f));
  std::fclose(f);

  const long rss_before = peak_rss_kib();
  omf::OmfReader r;
  Pass best;
  for (int i = 0; i < 5; ++i) {
    const Pass p = read_module(path, r);
    if (p.code != 0) {
      std::fprintf(stderr, "omfread_bench: reading ends with code %d after %zu records\n", p.code, p.records);
      if (made) std::remove(path.c_str());
      return 1;
    }
    // The fastest pass is kept, as the one least disturbed by other work. The test for the first
    // pass is needed because best starts at 0 seconds, which no pass could beat.
    if (i == 0 || p.seconds < best.seconds) best = p;
  }
  const long rss_after = peak_rss_kib();
  if (made) std::remove(path.c_str());

  std::printf("module: %.1f MB, %zu records, largest record %u bytes\n", size / 1e6, best.records, best.largest);
  std::printf("read: %.3f s, %.1f MB/s (best of 5)\n", best.seconds, size / 1e6 / best.seconds);
  std::printf("reader buffers: part %zu bytes, join %zu bytes; name pool %zu blocks\n", r.framer.buffer_capacity(),
              r.joined.joined.capacity(), r.names.blocks());
  std::printf("peak resident size grew by %ld KiB while reading\n", rss_after - rss_before);
  return 0;
}
