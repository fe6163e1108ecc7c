// Runs the dump program on small modules built here and compares its
// output and exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/lib513/library.h"
#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "tests/omf_builder/module_builder.h"
#include "tests/scratch.h"

namespace {

using Bytes = std::vector<uint8_t>;

using omf_builder::Module;

// The literal carries a terminating zero that the length 14 leaves out, since the date field holds
// just fourteen ASCII digits. Longer or shorter text here would shift the fields that follow in
// the header and summary bodies.
void put_date(omf::PartBuffer& b) { b.put_bytes(reinterpret_cast<const uint8_t*>("20240229235958"), 14); }
// The nine bytes appear in the dump as storage unit width 8, bank flag 1, address field width 2,
// offset width 16, bank width 8, bank shift 16, byte order 0, and then bytes 8 and 9 by number.
void put_target(omf::PartBuffer& b) {
  const uint8_t t[] = {8, 1, 2, 16, 8, 16, 0, 0, 1};
  b.put_bytes(t, 9);
}
// The list type makes the compiler reject a constant above 255, so wider fields are spelled out as
// bytes, high byte first: 0, 0x14 is the size 0x0014.
void put(omf::PartBuffer& b, std::initializer_list<uint8_t> bytes) { b.put_bytes(bytes.begin(), bytes.size()); }

struct DumpRun {
  std::string out;
  // Stays -1 when the program could not be started or did not exit normally. The tests expect 0, 1
  // or 2, so such a run cannot pass by accident.
  int exit_code = -1;
};

// Runs the program through the shell and collects its standard output to the end before reaping
// it. A missing input file is allowed and shows up in the exit code.
DumpRun dump_file(const std::string& path) {
  DumpRun r;
  // The program path is a macro string joined to the neighbouring literals. Both paths stand in
  // single quotes, so neither may contain one. Standard error is dropped, which means that the
  // error lines the tests compare come from standard output.
  FILE* p = popen(("'" OMFDUMP_PROGRAM "' '" + path + "' 2>/dev/null").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // pclose waits for the child and returns a wait status, not an exit code; the code has to be
  // extracted with WEXITSTATUS, which has meaning only after a normal exit.
  const int st = pclose(p);
  r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

DumpRun dump(const Module& m, const char* name) {
  // Created on the first call and shared by later calls in this process, so it must outlive each
  // single run.
  static const m513_test::ScratchDir dir("omfdump_");
  const std::string path = dir.file(name);
  // The stream is a temporary that is destroyed at the end of this statement. That flushes and
  // closes the file before the program opens it; a named stream would need an explicit close
  // first.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(m.bytes.data()),
                                              static_cast<std::streamsize>(m.bytes.size()));
  DumpRun r = dump_file(path);
  // Names are reused, as with frame.obj in the loop over bad frames, so a file is removed once its
  // output has been collected.
  std::remove(path.c_str());
  return r;
}

// Starts a format 1 module. The six body bytes and four frame bytes take 10 bytes, which is why
// the second record in these dumps is at 0x00000A. Returning the module lets a caller chain raw
// bytes onto it.
Module& format_record(Module& m) {
  return m.rec(omf::kFormat, [](omf::PartBuffer& b) { b.put_bytes(omf::kFormatBody, 6); });
}

// Covers the records of an assembler module in one dump, with values picked so that neighbouring
// fields print differently. A changed body length moves the offsets of the records after it, and
// these must then change in the expected text too.
TEST(OmfDump, AssemblerModule) {
  Module m;
  format_record(m);
  m.rec(omf::kModuleHeader, [](omf::PartBuffer& b) {
    put(b, {2, 255});
    put_date(b);
    b.put2(1);
    // Version and revision are pairs of ASCII digits, not binary numbers: "01" and "03" print as 1
    // and 3.
    put(b, {'0', '1', '0', '3'});
    put_target(b);
    // Entry flag 1 is followed by module 0, section 0 and offset 0x0004, two bytes each, and then
    // the reserved byte. With flag 0 the entry point fields are absent, as in the linker header
    // test.
    put(b, {1, 0, 0, 0, 0, 0x00, 0x04, 0});
    b.put_counted("demo");
    b.put_counted("V3QN-16LX");
  });
  m.rec(omf::kLibraryList, [](omf::PartBuffer& b) {
    b.put2(2);
    b.put_counted("LIBA");
    // The backslash must come out as \x5C, because the dump uses a backslash to begin its own
    // escapes.
    b.put_counted("lib\\b");
  });
  m.rec(omf::kSummary, [](omf::PartBuffer& b) {
    // After the version byte come two-byte counts of 2 sections, 1 external and 6 publics,
    // matching the records that follow.
    put(b, {1, 0, 2, 0, 1, 0, 6});
    b.put_counted("demo");
    b.put_counted("A_V3QN-16");
    put_date(b);
    // Status 1, model 255, compatibility byte 255 and a two-byte file count of 2. Model 0xFF
    // prints as bit 7 set and the remaining seven bits, 127.
    put(b, {1, 255, 255, 0, 2});
    b.put_counted("t.asm");
    // One byte above ASCII and one quote inside a name; both must print as hexadecimal escapes so
    // that the quoted name stays unambiguous.
    b.put_counted("inc\x81\"q.h");
  });
  m.rec(omf::kSection, [](omf::PartBuffer& b) {
    // The access byte 0x45 has bits 6, 2 and 0 set and prints as readable, executable and
    // ROM-resident. The next section's 0x50 has bits 6 and 4 and prints as readable and writable.
    put(b, {1, 0, 0, 0, 0, 0, 0, 0x14, 0, 2, 0x00, 0x45});
    b.put_counted("CODE1");
  });
  m.rec(omf::kSection, [](omf::PartBuffer& b) {
    // Bank 1 and offset 0x8000 give the start address (1 << 16) + 0x8000 = 0x018000. The full-bank
    // flag is set while the size field is 0. Class byte 0x1F splits into class 1 in the high half
    // and combine 15 in the low half.
    put(b, {0, 0, 1, 0x80, 0, 1, 0, 0, 0, 0, 0x1F, 0x50});
    b.put_counted("RAM");
  });
  m.rec(omf::kExternals, [](omf::PartBuffer& b) {
    b.put1(255);
    b.put_counted("ext");
  });
  // The public list in two parts, split between entries.
  omf::PartBuffer& pb = m.buf();
  // A record of several parts is built by hand: start sets the kind, part(true) closes a part with
  // more to come, and part(false) closes the last one. The dump adds up the bodies to 61 bytes and
  // numbers the publics across the split.
  pb.start(omf::kPublics);
  put(pb, {2, 0, 0, 0, 4});
  pb.put_counted("start");
  put(pb, {3, 1});
  // The same 32-bit pattern is written twice, once signed and once unsigned. Signed, it is -1 and
  // fits a width byte plus one value byte, 0xFF; unsigned, it needs a width byte plus four. The
  // sign flag before it must agree with the second argument.
  pb.put_sized(static_cast<uint32_t>(-1), true);
  pb.put_counted("MINUS");
  put(pb, {3, 0});
  pb.put_sized(static_cast<uint32_t>(-1), false);
  pb.put_counted("BIG");
  m.part(true);
  // Kind 5 holds an absolute byte address, 0x0020, then the sign flag and a sized bit position.
  // Kind 4 below holds a section, an offset and one byte before its bit position.
  put(pb, {5, 0, 0x20, 0});
  pb.put_sized(7, false);
  pb.put_counted("FLAG");
  put(pb, {4, 0, 1, 0, 2, 0});
  pb.put_sized(3, false);
  pb.put_counted("BL");
  // Kind 255 has no value fields; the name follows the kind directly.
  pb.put1(255);
  pb.put_counted("undef");
  m.part(false);
  m.rec(omf::kBlockHeader, [](omf::PartBuffer& b) { put(b, {0, 0, 0, 0, 0, 0}); });
  m.rec(omf::kText, [](omf::PartBuffer& b) {
    // Two offset bytes, then a one-byte count. Twenty data bytes are enough to fill one dump row
    // of 16 and begin a second with 4.
    put(b, {0, 0, 20});
    for (uint8_t i = 0; i < 20; ++i) b.put1(i);
  });
  m.rec(omf::kFixup, [](omf::PartBuffer& b) {
    put(b, {0x10, 0x00, 0x02, 8, 8, 0, 8, 0, 12, 9, 0x00, 0, 0, 0x03, 0, 1, 0x10, 0x20, 0xFF});
    // Flag 0x09 sets bit 3 (same-bank) and bit 0 (signed) with one range. The operands of BITADDR
    // are two sized numbers: 1, 0 is the value 0 and 1, 3 is the bit position 3.
    put(b, {0x09, 0x00, 0x06, 4, 4, 0, 13, 16, 0x02, 0, 0, 0x0A, 1, 0, 1, 3, 0x20, 0x03, 0, 1, 0xFF, 0x2C, 0x50,
            0xFF});
    // The constant is written as sign flag 1, width 1 and byte 0xFE, so it must print as -0x2 and
    // not as 0xFE.
    put(b, {0x01, 0x00, 0x10, 0, 8, 0, 14, 9, 0x00, 0, 1, 0x03, 1, 1, 0xFE, 0x20, 0xFF});
  });
  m.rec(omf::kDebugStart);
  m.rec(omf::kDebugModule, [](omf::PartBuffer& b) { b.put2(0); });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    // The class is one byte and the type number two. The scope byte decides what follows: public
    // (2) brings a section, an offset and the name again, while external (3) in the next symbol
    // brings just the name.
    put(b, {2, 0, 0});
    b.put_counted("start");
    put(b, {2, 0, 0, 0, 4});
    b.put_counted("start");
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {2, 0, 0});
    b.put_counted("ext");
    b.put1(3);
    b.put_counted("ext");
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {3, 0, 0});
    b.put_counted("K");
    // Scope 4 (local), value kind 4 (bit symbol), the address 0x20 as a sized number of width 1,
    // and bit position 7.
    put(b, {4, 4, 1, 0x20, 7});
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {9, 0, 0});
    b.put_counted("BL");
    // Class 9 has no scope byte: the 4 after the name is printed as a plain byte, followed by
    // section 1, offset 0x0002 and bit position 3.
    put(b, {4, 0, 1, 0, 2, 3});
  });
  // The line record: a new group starts a new part.
  omf::PartBuffer& lb = m.buf();
  lb.start(omf::kLines);
  // The total of 3 stands once, at the front of the first part, and counts the entries of both
  // parts: 2 for file 0 here and 1 for file 1 in the next part. An entry is a line, a section and
  // an offset, two bytes each.
  put(lb, {0, 3, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0, 0, 6, 0, 0, 0, 2});
  m.part(true);
  put(lb, {0, 1, 0, 1, 0, 3, 0, 0, 0, 4});
  m.part(false);
  m.rec(omf::kEnd);

  const DumpRun r = dump(m, "asm.obj");
  EXPECT_EQ(r.exit_code, 0);
  // The text is compared exactly. A record's offset is the previous one plus its body plus 4 bytes
  // for each part: 0x0A + 54 + 4 = 0x44, and for the two-part public list 0xC4 + 61 + 8 = 0x109.
  EXPECT_EQ(r.out, R"(0x000000 kind 0x80 format record, 1 part, 6 bytes
  format bytes: 03 02 03 03 00 FF
0x00000A kind 0x04 module header record, 1 part, 54 bytes
  module class: 2 (object module layout)
  class variant: 255
  creation date: "20240229235958"
  module count: 1
  format version: 1
  format revision: 3
  storage unit width: 8
  bank flag: 1
  address field width: 2
  offset width: 16
  bank width: 8
  bank shift: 16
  byte order: 0
  target-description byte 8: 0
  target-description byte 9: 1
  entry flag: 1
  entry point: module 0, section 0, offset 0x0004
  reserved: 0
  module name: "demo"
  family text: "V3QN-16LX"
0x000044 kind 0x05 library list record, 1 part, 13 bytes
  count: 2
  name 0: "LIBA"
  name 1: "lib\x5Cb"
0x000055 kind 0x10 module summary record, 1 part, 56 bytes
  summary version: 1
  section count: 2
  external count: 1
  public count: 6
  module name: "demo"
  language text: "A_V3QN-16"
  creation date: "20240229235958"
  status: 1
  model: 0xFF (bit 7 1, model 127)
  compatibility byte: 255
  file count: 2
  file 0: "t.asm"
  file 1: "inc\x81\x22q.h"
0x000091 kind 0x12 section record, 1 part, 18 bytes
  placement kind: 1 (relocatable)
  bank: 0x0000
  start offset: 0x0000
  start address: 0x000000
  full-bank flag: 0
  size: 0x0014
  alignment: 0x0002
  class byte: 0x00 (class 0 code, combine 0)
  access byte: 0x45 (readable 1, writable 0, executable 1, ROM-resident 1)
  name (section 0): "CODE1"
0x0000A7 kind 0x12 section record, 1 part, 16 bytes
  placement kind: 0 (absolute)
  bank: 0x0001
  start offset: 0x8000
  start address: 0x018000
  full-bank flag: 1
  size: 0x0000
  alignment: 0x0000
  class byte: 0x1F (class 1 data, combine 15)
  access byte: 0x50 (readable 1, writable 1, executable 0, ROM-resident 0)
  name (section 1): "RAM"
0x0000BB kind 0x14 external list record, 1 part, 5 bytes
  external 0: symbol type 255, name "ext"
0x0000C4 kind 0x16 public list record, 2 parts, 61 bytes
  public 0: kind 2 (label), section 0, offset 0x0004, name "start"
  public 1: kind 3 (absolute value), sign flag 1, value 0xFF (-1), name "MINUS"
  public 2: kind 3 (absolute value), sign flag 0, value 0xFFFFFFFF, name "BIG"
  public 3: kind 5 (absolute bit symbol), byte address 0x0020, sign flag 0, bit position 0x07, name "FLAG"
  public 4: kind 4 (bit label), section 1, offset 0x0002, byte 0, bit position 0x03, name "BL"
  public 5: kind 255 (undefined export), name "undef"
0x000109 kind 0x20 block header record, 1 part, 6 bytes
  module number: 0
  section number: 0
  source file number: 0
0x000113 kind 0x22 text record, 1 part, 23 bytes
  offset: 0x0000
  count: 20
  data: 20 bytes
    0x0000: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F
    0x0010: 10 11 12 13
0x00012E kind 0x24 fixup record, 1 part, 60 bytes
  item 0:
    flag byte: 0x10 (ranges 2, same-bank 0, signed 0)
    field offset: 0x0002
    bit ranges: (8, 8) (0, 8)
    line: 12
    expression length: 9
    expression: SEC(0) CONST(0x10) ADD
  item 1:
    flag byte: 0x09 (ranges 1, same-bank 1, signed 1)
    field offset: 0x0006
    bit ranges: (4, 4)
    line: 13
    expression length: 16
    expression: EXT(0) BITADDR(0x0,3) ADD CONST(0xFF) AND BITADR
  item 2:
    flag byte: 0x01 (ranges 1, same-bank 0, signed 1)
    field offset: 0x0010
    bit ranges: (0, 8)
    line: 14
    expression length: 9
    expression: SEC(1) CONST(-0x2) ADD
0x00016E kind 0x30 debug start record, 1 part, 0 bytes
0x000172 kind 0x32 debug module record, 1 part, 2 bytes
  module number: 0
0x000178 kind 0x34 debug symbol record, 1 part, 20 bytes
  class: 2
  type number: 0 (bit 31 set)
  name: "start"
  scope: 2 (public)
  section number: 0
  offset: 0x0004
  name again: "start"
0x000190 kind 0x34 debug symbol record, 1 part, 12 bytes
  class: 2
  type number: 0 (bit 31 set)
  name: "ext"
  scope: 3 (external)
  name again: "ext"
0x0001A0 kind 0x34 debug symbol record, 1 part, 10 bytes
  class: 3
  type number: 0 (bit 31 set)
  name: "K"
  scope: 4 (local)
  value kind: 4 (bit symbol)
  value: 0x20
  bit position: 7
0x0001AE kind 0x34 debug symbol record, 1 part, 12 bytes
  class: 9
  type number: 0 (bit 31 set)
  name: "BL"
  byte: 4
  section number: 1
  offset: 0x0002
  bit position: 3
0x0001BE kind 0x58 line record, 2 parts, 28 bytes
  total entries: 3
  group: source file number 0, number of entries 2
    line 5, section 0, offset 0x0000
    line 6, section 0, offset 0x0002
  group: source file number 1, number of entries 1
    line 3, section 0, offset 0x0004
0x0001E2 kind 0x7F end record, 1 part, 0 bytes
)");
}

// The records of a compiler source's debug directives.
TEST(OmfDump, CompilerDebugRecords) {
  Module m;
  format_record(m);
  m.rec(omf::kSummary, [](omf::PartBuffer& b) {
    // One section is announced though the module has no section record. The run still exits with
    // 0, so the dump prints these counts without holding them against the records.
    put(b, {1, 0, 1, 0, 0, 0, 0});
    b.put_counted("f");
    b.put_counted("C_V3QN-16");
    put_date(b);
    put(b, {0, 0x81, 255, 0, 1});
    b.put_counted("f.c");
  });
  m.rec(omf::kDebugStart);
  m.rec(omf::kDebugModule, [](omf::PartBuffer& b) { b.put2(0); });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    // Type number 0x20 prints as plain 32, whereas the small numbers 3, 4 and 5 in the symbols
    // below print with the bit 31 mark.
    put(b, {0, 0, 0x20});
    b.put_counted("f");
    put(b, {2, 0, 0, 0, 0x10});
    b.put_counted("_f");
    b.put1(0);
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {1, 0, 3});
    b.put_counted("v");
    // After storage code 6 the bytes FF FE are read as an unsigned number, 65534. The class 6
    // symbol below has the same two bytes after a width of 2, and there they must print as -2.
    put(b, {6, 0xFF, 0xFE});
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {5, 0, 4});
    b.put_counted("m");
    put(b, {2, 0, 1, 0, 2, 3});
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {6, 0, 4});
    b.put_counted("e");
    put(b, {2, 0xFF, 0xFE});
  });
  m.rec(omf::kDebugSymbol, [](omf::PartBuffer& b) {
    put(b, {8, 0, 5});
    b.put_counted("y");
  });
  m.rec(omf::kBasicType, [](omf::PartBuffer& b) { put(b, {1, 2}); });
  // Code 0 (S) is followed by the operands 16 and 4, two bytes each, and a last code. Code 1 (E)
  // in the next record ends the body at once, a pattern that the parameter and configuration
  // records repeat.
  m.rec(omf::kMember, [](omf::PartBuffer& b) { put(b, {0, 0, 0x10, 0, 4, 2}); });
  m.rec(omf::kMember, [](omf::PartBuffer& b) { put(b, {1}); });
  // A first byte, the two-byte operand 5 and a one-byte pair count of 2, then four two-byte
  // numbers that form the pairs (0, 9) and (1, 3).
  m.rec(omf::kArray, [](omf::PartBuffer& b) { put(b, {0, 0, 5, 2, 0, 0, 0, 9, 0, 1, 0, 3}); });
  m.rec(omf::kPointer);
  m.rec(omf::kTyped, [](omf::PartBuffer& b) { put(b, {3}); });
  m.rec(omf::kParameter, [](omf::PartBuffer& b) { put(b, {0, 4, 1}); });
  m.rec(omf::kParameter, [](omf::PartBuffer& b) { put(b, {1}); });
  // Kind 1 (F) has a count byte, here 2, and that many two-byte offsets before the closing byte
  // and the block length. Kind 2 (B) two records below has no such list, so its closing byte comes
  // right after the offset.
  m.rec(omf::kConfig, [](omf::PartBuffer& b) { put(b, {0, 1, 0, 0, 0, 0x10, 2, 0, 0x12, 0, 0x14, 0, 0, 8}); });
  m.rec(omf::kConfig, [](omf::PartBuffer& b) { put(b, {1}); });
  m.rec(omf::kConfig, [](omf::PartBuffer& b) { put(b, {0, 2, 0, 0, 0, 0x20, 0, 0, 4}); });
  m.rec(omf::kFunction, [](omf::PartBuffer& b) {
    b.put_counted("main");
    b.put_counted("f.c");
    b.put2(0x10);
  });
  m.rec(omf::kLines, [](omf::PartBuffer& b) { put(b, {0, 1, 0, 0, 0, 1, 0, 7, 0, 0, 0, 0x10}); });
  m.rec(omf::kEnd);

  const DumpRun r = dump(m, "c.obj");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, R"(0x000000 kind 0x80 format record, 1 part, 6 bytes
  format bytes: 03 02 03 03 00 FF
0x00000A kind 0x10 module summary record, 1 part, 42 bytes
  summary version: 1
  section count: 1
  external count: 0
  public count: 0
  module name: "f"
  language text: "C_V3QN-16"
  creation date: "20240229235958"
  status: 0
  model: 0x81 (bit 7 1, model 1)
  compatibility byte: 255
  file count: 1
  file 0: "f.c"
0x000038 kind 0x30 debug start record, 1 part, 0 bytes
0x00003C kind 0x32 debug module record, 1 part, 2 bytes
  module number: 0
0x000042 kind 0x34 debug symbol record, 1 part, 14 bytes
  class: 0
  type number: 32
  name: "f"
  storage code: 2 (E)
  section number: 0
  offset: 0x0010
  operand 5: "_f"
  code of operand 6: 0 (F)
0x000054 kind 0x34 debug symbol record, 1 part, 8 bytes
  class: 1
  type number: 3 (bit 31 set)
  name: "v"
  storage code: 6 (A)
  value: 65534
0x000060 kind 0x34 debug symbol record, 1 part, 11 bytes
  class: 5
  type number: 4 (bit 31 set)
  name: "m"
  code of operand 4: 2 (B)
  operand 5: 1
  operand 6: 2
  operand 7: 3
0x00006F kind 0x34 debug symbol record, 1 part, 8 bytes
  class: 6
  type number: 4 (bit 31 set)
  name: "e"
  value: width 2, -2
0x00007B kind 0x34 debug symbol record, 1 part, 5 bytes
  class: 8
  type number: 5 (bit 31 set)
  name: "y"
0x000084 kind 0x42 basic type record, 1 part, 2 bytes
  operand 1: 1 (bit 31 set)
  operand 2: 2
0x00008A kind 0x43 member record, 1 part, 6 bytes
  code of operand 1: 0 (S)
  operand 2: 16
  operand 3: 4
  code of operand 4: 2 (U)
0x000094 kind 0x43 member record, 1 part, 1 byte
  code of operand 1: 1 (E)
0x000099 kind 0x46 array record, 1 part, 12 bytes
  first byte: 0
  operand 1: 5
  pair count: 2
  pair 0: 0, 9
  pair 1: 1, 3
0x0000A9 kind 0x48 pointer record, 1 part, 0 bytes
0x0000AD kind 0x4A typed record, 1 part, 1 byte
  code of operand 1: 3 (F)
0x0000B2 kind 0x50 parameter record, 1 part, 3 bytes
  code of operand 1: 0 (S)
  operand 2: 4
  code of operand 3: 1 (V)
0x0000B9 kind 0x50 parameter record, 1 part, 1 byte
  code of operand 1: 1 (E)
0x0000BE kind 0x52 configuration record, 1 part, 14 bytes
  state: 0 (S)
  kind: 1 (F)
  section number: 0
  offset: 0x0010
  R count: 2
  R offset 0: 0x0012
  R offset 1: 0x0014
  closing byte: 0
  block length: 0x0008
0x0000D0 kind 0x52 configuration record, 1 part, 1 byte
  state: 1 (E)
0x0000D5 kind 0x52 configuration record, 1 part, 9 bytes
  state: 0 (S)
  kind: 2 (B)
  section number: 0
  offset: 0x0020
  closing byte: 0
  block length: 0x0004
0x0000E2 kind 0x54 function record, 1 part, 11 bytes
  operand 1: "main"
  operand 2: "f.c"
  operand 3: 0x0010
0x0000F1 kind 0x58 line record, 1 part, 12 bytes
  total entries: 1
  group: source file number 0, number of entries 1
    line 7, section 0, offset 0x0010
0x000101 kind 0x7F end record, 1 part, 0 bytes
)");
}

// Undecodable bodies are marked and the dump goes on; a bad frame ends it.
TEST(OmfDump, LinkerHeaderAndBadRecords) {
  Module m;
  format_record(m);
  // Class 0 has two fields that class 2 lacks, a producer text and an error level, between the
  // format revision and the target description. The date is fourteen '0' characters, not zero
  // bytes.
  m.rec(omf::kModuleHeader, [](omf::PartBuffer& b) {
    put(b, {0, 0});
    b.put_bytes(reinterpret_cast<const uint8_t*>("00000000000000"), 14);
    b.put2(1);
    put(b, {'0', '1', '0', '3'});
    b.put_counted("L_V3QN-16");
    b.put1(2);
    put_target(b);
    put(b, {0, 0});
    b.put_counted("out");
    b.put_counted("V3QN-16LX");
  });
  m.rec(0x06, [](omf::PartBuffer& b) {
    // Eighteen bytes, A0 to B1, one dump row and two more: a refused body is printed on a single
    // line and not wrapped at 16.
    for (uint8_t i = 0; i < 18; ++i) b.put1(0xA0 + i);
  });
  // The count says 5 but three data bytes follow, so the reader refuses the body.
  m.rec(omf::kText, [](omf::PartBuffer& b) { put(b, {0, 0x10, 5, 1, 2, 3}); });
  // The faults lie inside the expressions while the length bytes are right. That lets the dump
  // find the next item after each bad expression and report all three separately.
  m.rec(omf::kFixup, [](omf::PartBuffer& b) {
    put(b, {0x00, 0x00, 0x10, 0, 8, 0, 1, 7, 0x00, 0, 0, 0x00, 0, 0, 0xFF});   // one value too many
    put(b, {0x00, 0x00, 0x11, 0, 8, 0, 1, 4, 0x03, 0, 1, 0x07});               // no end byte
    // The operand size of an unknown code cannot be known, so decoding stops there and the
    // remaining bytes, 00 FF, are printed raw.
    put(b, {0x00, 0x00, 0x12, 0, 8, 0, 1, 3, 0x01, 0x00, 0xFF});               // a term code not written
  });
  m.rec(omf::kPublics, [](omf::PartBuffer& b) {
    // Kind 7 is not among the public kinds printed above. The dump shows the whole body as extra
    // bytes, the same mark that the debug start record below gets for its single byte.
    put(b, {7, 1, 2, 3});
  });
  // The total is 1, but the group announces 2 entries and holds one.
  m.rec(omf::kLines, [](omf::PartBuffer& b) { put(b, {0, 1, 0, 0, 0, 2, 0, 7, 0, 0, 0, 0x10}); });
  m.rec(omf::kDebugStart, [](omf::PartBuffer& b) { b.put1(0); });
  // Written raw because the builder would supply a correct check byte. Bit 7 of 0xB2 marks the
  // last part of kind 0x32. The bytes of a part must add up to 0xFF modulo 256: B2 + 00 + 06 + 00
  // + 00 is B8, which leaves 47.
  m.raw({0xB2, 0x00, 0x06, 0x00, 0x00, 0x48});   // check byte off by one
  // Must not appear in the expected output, which shows that nothing is read past the bad frame.
  m.rec(omf::kEnd);

  const DumpRun r = dump(m, "bad.obj");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, R"(0x000000 kind 0x80 format record, 1 part, 6 bytes
  format bytes: 03 02 03 03 00 FF
0x00000A kind 0x04 module header record, 1 part, 58 bytes
  module class: 0 (linker output layout)
  class variant: 0
  creation date: "00000000000000"
  module count: 1
  format version: 1
  format revision: 3
  producer text: "L_V3QN-16"
  error level: 2
  storage unit width: 8
  bank flag: 1
  address field width: 2
  offset width: 16
  bank width: 8
  bank shift: 16
  byte order: 0
  target-description byte 8: 0
  target-description byte 9: 1
  entry flag: 0
  reserved: 0
  module name: "out"
  family text: "V3QN-16LX"
0x000048 kind 0x06 named value list, 1 part, 18 bytes
  error: the reader refuses the body (17, format error): A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B0 B1
0x00005E kind 0x22 text record, 1 part, 6 bytes
  error: the reader refuses the body (17, format error): 00 10 05 01 02 03
0x000068 kind 0x24 fixup record, 1 part, 38 bytes
  item 0:
    flag byte: 0x00 (ranges 1, same-bank 0, signed 0)
    field offset: 0x0010
    bit ranges: (0, 8)
    line: 1
    expression length: 7
    expression: SEC(0) SEC(0)
    error: expression leaves 2 values
  item 1:
    flag byte: 0x00 (ranges 1, same-bank 0, signed 0)
    field offset: 0x0011
    bit ranges: (0, 8)
    line: 1
    expression length: 4
    expression: CONST(0x7)
    error: expression without its end byte
  item 2:
    flag byte: 0x00 (ranges 1, same-bank 0, signed 0)
    field offset: 0x0012
    bit ranges: (0, 8)
    line: 1
    expression length: 3
    expression:
    error: unknown expression code 0x01; rest: 00 FF
0x000092 kind 0x16 public list record, 1 part, 4 bytes
  error: extra bytes: 07 01 02 03
0x00009A kind 0x58 line record, 1 part, 12 bytes
  error: the reader refuses the body (17, format error): 00 01 00 00 00 02 00 07 00 00 00 10
0x0000AA kind 0x30 debug start record, 1 part, 1 byte
  error: extra bytes: 00
error: at offset 0x0000AF: bad check byte 0x48, expected 0x47
)");
}

// Bad frames end the dump with what is wrong and where.
TEST(OmfDump, BadFrames) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* last_line;
  };
  Module big;
  format_record(big);
  big.buf().start(omf::kText);
  // The length field counts the four frame bytes as well, so 2010 data bytes make a part of 2014,
  // above the limit of 2000.
  for (int i = 0; i < 2010; ++i) big.buf().put1(0);
  big.part(false);
  Module changed;
  format_record(changed);
  changed.buf().start(omf::kPublics);
  changed.buf().put1(2);
  changed.part(true);
  // Kind 0x14 with the last-part bit, following an open part of kind 0x16. Its check byte is right
  // (94 + 05 + 66 = FF), so the change of kind is the one thing to report.
  changed.raw({0x94, 0x00, 0x05, 0x00, 0x66});
  Module unfinished;
  format_record(unfinished);
  unfinished.buf().start(omf::kPublics);
  unfinished.buf().put1(2);
  // The file ends after a part that promises another. The reported offset 0x0F is the end of the
  // file: 10 bytes of format record and 5 of this part.
  unfinished.part(true);
  Module short_part;
  // Length 3 is less than the frame alone takes. The check byte still fits, as FF + 03 + FD is FF
  // modulo 256, so the length is what gets reported.
  format_record(short_part).raw({0xFF, 0x00, 0x03, 0xFD});
  Module cut;
  // The length says 9, but five bytes are present.
  format_record(cut).raw({0xA2, 0x00, 0x09, 1, 2});
  const Case cases[] = {
    {"a part above 2000 bytes", big.bytes, "error: at offset 0x00000A: part length 2014 above 2000"},
    {"a continued part of another kind", changed.bytes, "error: at offset 0x00000F: kind 0x14 inside a record of kind 0x16"},
    {"no last part", unfinished.bytes, "error: at offset 0x00000F: record of kind 0x16 ends without its last part"},
    {"a length below 4", short_part.bytes, "error: at offset 0x00000A: part length 3 below 4"},
    {"the end inside a part", cut.bytes, "error: at offset 0x00000A: truncated part: length 9, the file ends inside it"},
  };
  for (const Case& c : cases) {
    Module m;
    m.raw(c.bytes);
    const DumpRun r = dump(m, "frame.obj");
    EXPECT_EQ(r.exit_code, 1) << c.name;
    // The output ends in a newline at size - 1, so the search starts one character before it and
    // finds the end of the line above. With a single line the result is npos, and npos + 1 wraps
    // to 0, which selects the whole output.
    const size_t end = r.out.find_last_of('\n', r.out.size() - 2);
    EXPECT_EQ(r.out.substr(end + 1), std::string(c.last_line) + "\n") << c.name;
  }
}

// A library: its header and indexes, then each member's records; a cut
// library is refused with where it went wrong.
TEST(OmfDump, Library) {
  Module member;
  format_record(member);
  // The plan gets the size without the end record, 10 bytes, while the index in the dump shows 14,
  // the size with it. The last field is the member's symbol count, and the 0 in the symbol plan is
  // the index of the module that defines it.
  const lib513::ModulePlan modules[] = {{"m", "20240229235958", member.bytes.size(), 1}};
  const lib513::SymbolPlan symbols[] = {{"sym", 0}};
  const lib513::LibraryLayout layout = lib513::lay_out_library("20240229235958", "20240301000000", modules, symbols);
  Module lib;
  // The order has to follow the layout: the head with its indexes fills 0x00 to 0x6F, so the
  // member starts at 0x70, where the module index says.
  lib.raw(layout.head).raw(member.bytes).raw(Bytes(std::begin(lib513::kEndOfModule), std::end(lib513::kEndOfModule)));
  // The padding depends on the size reached so far, so it is computed after the member and its end
  // record are in place: 0x70 + 14 = 0x7E, and two zero bytes lead to 0x80.
  lib.raw(Bytes(lib513::padding_after(lib.bytes.size()), 0));
  lib.raw(Bytes(std::begin(lib513::kEndOfLibrary), std::end(lib513::kEndOfLibrary)));
  const DumpRun r = dump(lib, "lib.lib");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, R"(0x000000 library header
  creation date: "20240229235958"
  revision date: "20240301000000"
  module count: 1
  symbol count: 1
  symbol index offset: 0x000060
  library tag: "U_V3QN-16"
0x000040 module index
  module 0: "m", entry date "20240229235958", offset 0x000070, size 14, 1 symbol
0x000060 symbol index
  symbol "sym": module 0
0x000070 member 0 "m" (offsets from its start)
  0x000000 kind 0x80 format record, 1 part, 6 bytes
    format bytes: 03 02 03 03 00 FF
  0x00000A kind 0x7F end record, 1 part, 0 bytes
0x000080 end of library
)");
  Module cut;
  cut.raw(Bytes(lib.bytes.begin(), lib.bytes.end() - 20));
  const DumpRun c = dump(cut, "cut.lib");
  EXPECT_EQ(c.exit_code, 1);
  // The error is the whole output, with no header before it, so the library is checked before
  // anything is printed.
  EXPECT_EQ(c.out, "error: at offset 0x000070: module m not where the index says\n");
}

// A module of format 2, its names by offset into the string tables.
TEST(OmfDump, Format2Module) {
  using omf_builder::Body;
  omf::StringTableBuilder st;
  omf::StringTableBuilder dst;
  Body head;
  head.u8(2).u8(255).text("20240229235958").u32(1).raw({1, 2, 3, 4});
  // Names are stored as offsets into the string table, which starts with a zero byte: "mod" is at
  // 1, "T_FAMILY" at 5 and, interned later, "CODE" at 14. The bank flag is 0 and the address field
  // width 4, unlike the format 1 target above.
  head.raw({8, 0, 4, 16, 8, 16, 0, 0, 1}).u8(0).u8(0).u32(st.intern("mod")).u32(st.intern("T_FAMILY"));
  Body sec;
  // The start offset, size and alignment take four bytes here, and there is no bank field.
  sec.u8(1).u32(0x1000).u8(0).u32(0x20).u32(2).raw({0x00, 0x45}).u32(st.intern("CODE"));
  const uint32_t dname = dst.intern("sym");
  omf_builder::Module m2;
  // The string table comes before the records that use it, yet its body can be taken only after
  // the last name is interned. That is why the header and section bodies are built first.
  m2.rec2(0x81, Body().text("030100").raw({3, 2, 3, 7, 0, 0xFF})).rec2(0x82, Body{st.body()});
  m2.rec2(0x84, head).rec2(0x92, sec).rec2(0xA2, Body().u32(0).u32(2).raw({0xAB, 0xCD}));
  // Debug names live in a table of their own, so this offset counts from the start of the debug
  // strings. Type number 5 is written in four bytes and prints without the bit 31 mark that the
  // two-byte form gets.
  m2.rec2(0xB0).rec2(0xB3, Body{dst.body()}).rec2(0xB4, Body().u8(8).u32(5).u32(dname));
  m2.rec2(0xC7, Body().u32(77)).rec2(0xFF);
  Module m;
  m.raw(m2.bytes);
  const DumpRun r = dump(m, "f2.obj");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, R"(0x000000 kind 0x81 format-2 start record, 1 part, 12 bytes
  version words: 3, 1, 0
  format bytes: 03 02 03 07 00 FF
0x000010 kind 0x82 string table, 1 part, 19 bytes
  strings: 19 bytes
    0x0000: 00 6D 6F 64 00 54 5F 46 41 4D 49 4C 59 00 43 4F
    0x0010: 44 45 00
0x000029 kind 0x84 module header, 1 part, 43 bytes
  module class: 2 (object module layout)
  class variant: 255
  creation date: "20240229235958"
  module count: 1
  version words: 3, 1, 0
  bytes after the count: 01 02 03 04
  storage unit width: 8
  bank flag: 0
  address field width: 4
  offset width: 16
  bank width: 8
  bank shift: 16
  byte order: 0
  target-description byte 8: 0
  target-description byte 9: 1
  entry flag: 0
  reserved: 0
  module name: "mod"
  family text: "T_FAMILY"
0x00005A kind 0x92 section record, 1 part, 20 bytes
  placement kind: 1 (relocatable)
  start offset: 0x00001000
  start address: 0x001000
  full-bank flag: 0
  size: 0x00000020
  alignment: 0x00000002
  class byte: 0x00 (class 0 code, combine 0)
  access byte: 0x45 (readable 1, writable 0, executable 1, ROM-resident 1)
  name (section 0): "CODE"
0x000074 kind 0xA2 body data, 1 part, 10 bytes
  offset: 0x00000000
  count: 2
  data: 2 bytes
    0x00000000: AB CD
0x000084 kind 0xB0 debug start, 1 part, 0 bytes
0x00008A kind 0xB3 debug string table, 1 part, 5 bytes
  debug strings: 5 bytes
    0x00000000: 00 73 79 6D 00
0x000095 kind 0xB4 debug symbol, 1 part, 9 bytes
  class: 8
  type number: 5
  name: "sym"
0x0000A4 kind 0xC7 debug long, 1 part, 4 bytes
  value: 77
0x0000AE kind 0xFF module end, 1 part, 0 bytes
)");
}

// An input that cannot be opened gives exit code 2, distinct from the 1 of damaged input, and
// leaves standard output empty. The fresh scratch directory makes sure that the name does not
// exist.
TEST(OmfDump, MissingFile) {
  const m513_test::ScratchDir dir("omfdump_missing_");
  const DumpRun r = dump_file(dir.file("no-such.obj"));
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
}

}  // namespace
