// The look at a shared object before it is loaded: a whole one of this
// system passes, one cut anywhere or of another kind is refused with why,
// so that the loader never maps a segment past the file's end.
#include "platform/shared_library.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/tests/test_dir.h"

namespace {

// The C library this test runs with: a whole shared object of this system.
std::string own_library() {
  std::string bytes;
  const std::string path = plat::module_path_of(reinterpret_cast<const void*>(&std::fputs));
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return bytes;
}

ElfW(Ehdr) header_of(const std::string& bytes) {
  ElfW(Ehdr) h{};
  std::memcpy(&h, bytes.data(), sizeof h);
  return h;
}

std::string with_header(std::string bytes, const ElfW(Ehdr)& h) {
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}

// The end of the last segment that holds file bytes.
size_t segments_end(const std::string& bytes) {
  const ElfW(Ehdr) h = header_of(bytes);
  size_t end = 0;
  for (int i = 0; i < h.e_phnum; ++i) {
    ElfW(Phdr) p{};
    std::memcpy(&p, bytes.data() + h.e_phoff + i * sizeof p, sizeof p);
    if (p.p_filesz != 0) end = std::max<size_t>(end, p.p_offset + p.p_filesz);
  }
  return end;
}

TEST(SharedObject, AWholeOneOfThisSystemPasses) {
  const plat_test::TestDir dir;
  const std::string lib = own_library();
  ASSERT_GT(lib.size(), 4096u);
  dir.write("whole.so", lib);
  EXPECT_EQ(plat::shared_object_fault(dir.file("whole.so")), "");
}

TEST(SharedObject, OneCutShortOrOfAnotherKindIsRefusedWithWhy) {
  const plat_test::TestDir dir;
  const std::string lib = own_library();
  const ElfW(Ehdr) h = header_of(lib);
  ElfW(Ehdr) other_class = h, executable = h, other_machine = h;
  other_class.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
  executable.e_type = ET_EXEC;
  other_machine.e_machine = static_cast<uint16_t>(h.e_machine + 1);
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"empty", "", "not an ELF file"},
      {"text", "not a module at all, just some text\n", "not an ELF file"},
      {"in_header", lib.substr(0, 20), "cut short inside its ELF header"},
      {"in_program_headers", lib.substr(0, h.e_phoff + sizeof(ElfW(Phdr)) + 3), "its program headers end past"},
      {"in_a_segment", lib.substr(0, segments_end(lib) - 1), "cut short: a segment of"},
      {"in_section_headers", lib.substr(0, lib.size() - 1), "its section headers end past"},
      {"other_class", with_header(lib, other_class), "another word size"},
      {"executable", with_header(lib, executable), "not a shared object"},
      {"other_machine", with_header(lib, other_machine), "another machine"},
  };
  for (const Case& c : cases) {
    dir.write(c.name, c.bytes);
    const std::string why = plat::shared_object_fault(dir.file(c.name));
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  EXPECT_NE(plat::shared_object_fault(dir.file("missing")).find("cannot open"), std::string::npos);
  EXPECT_NE(plat::shared_object_fault(dir.path()), "");
}

}  // namespace
