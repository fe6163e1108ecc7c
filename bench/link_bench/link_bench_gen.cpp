// Writes the inputs of the link benchmark: FILES assembler sources for
// qasm513s (m0000.asm ...) and the same program as C sources for the host
// compiler (m0000.c ...), each of SECTIONS sections. Four sections in five
// are code, each its own section holding one public routine that loads the
// address of a data word of another file and calls a routine of the next
// file; the rest are constant data, each a word and the address of a
// routine of its own file. So every file has publics, externals and
// references between files in every section, and no section name repeats:
// the linker sees FILES * SECTIONS sections.
//
//   link_bench_gen DIR [FILES [SECTIONS]]      (400 and 500 by default)
//
// DIR also gets asm.list, obj.list, c.list and o.list, one name a line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Shape {
  int files = 400;
  int sections = 500;
  int code() const { return sections - data(); }
  int data() const { return sections / 5 > 0 ? sections / 5 : 1; }
};

// The file's data words its code reads: those of a file a few further on.
constexpr int kDataStride = 7;

std::string id(int file, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d_%03d", file, n);
  return buf;
}

bool write_file(const fs::path& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

std::string assembler_source(const Shape& s, int file) {
  const int next = (file + 1) % s.files;
  const int reads = (file + kDataStride) % s.files;
  std::string t;
  t.reserve(static_cast<size_t>(s.sections) * 120);
  char name[16];
  std::snprintf(name, sizeof name, "m%04d", file);
  t += "        .PROGRAM ";
  t += name;
  t += "\n";
  for (int j = 0; j < s.code(); ++j) t += "        .EXPORT f" + id(file, j) + "\n";
  for (int k = 0; k < s.data(); ++k) t += "        .EXPORT d" + id(file, k) + "\n";
  if (next != file)
    for (int j = 0; j < s.code(); ++j) t += "        .IMPORT f" + id(next, j) + "\n";
  if (reads != file)
    for (int k = 0; k < s.data(); ++k) t += "        .IMPORT d" + id(reads, k) + "\n";
  for (int j = 0; j < s.code(); ++j) {
    const std::string me = id(file, j);
    t += "        .SECTION C" + me + ",CODE\n";
    t += "f" + me + ":\n";
    t += "        MOVW    RW2,#d" + id(reads, j % s.data()) + "\n";
    t += "        CALLP   f" + id(next, j) + "\n";
    t += "        RETP\n";
  }
  for (int k = 0; k < s.data(); ++k) {
    const std::string me = id(file, k);
    t += "        .SECTION K" + me + ",CONST\n";
    t += "d" + me + ":\n";
    t += "        .DATA.W " + std::to_string(k) + "\n";
    t += "        .DATA.L f" + id(file, k % s.code()) + "\n";
  }
  t += "        .END\n";
  return t;
}

std::string c_source(const Shape& s, int file) {
  const int next = (file + 1) % s.files;
  const int reads = (file + kDataStride) % s.files;
  std::string t;
  t.reserve(static_cast<size_t>(s.sections) * 160);
  t += "struct Word { int value; int (*routine)(void); };\n";
  for (int j = 0; j < s.code(); ++j) t += "int f" + id(file, j) + "(void);\n";
  if (next != file)
    for (int j = 0; j < s.code(); ++j) t += "int f" + id(next, j) + "(void);\n";
  if (reads != file)
    for (int k = 0; k < s.data(); ++k) t += "extern const struct Word d" + id(reads, k) + ";\n";
  for (int k = 0; k < s.data(); ++k)
    t += "const struct Word d" + id(file, k) + " = {" + std::to_string(k) + ", f" + id(file, k % s.code()) + "};\n";
  for (int j = 0; j < s.code(); ++j)
    t += "int f" + id(file, j) + "(void) { return d" + id(reads, j % s.data()) + ".value + f" + id(next, j) + "(); }\n";
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: link_bench_gen DIR [FILES [SECTIONS]]\n");
    return 2;
  }
  Shape s;
  if (argc > 2) s.files = std::atoi(argv[2]);
  if (argc > 3) s.sections = std::atoi(argv[3]);
  if (s.files < 1 || s.files > 9999 || s.sections < 2 || s.sections > 999) {
    std::fprintf(stderr, "link_bench_gen: FILES must be 1-9999 and SECTIONS 2-999\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string asm_list, obj_list, c_list, o_list;
  for (int i = 0; i < s.files; ++i) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "m%04d", i);
    const std::string name = stem;
    if (!write_file(dir / (name + ".asm"), assembler_source(s, i)) || !write_file(dir / (name + ".c"), c_source(s, i))) {
      std::fprintf(stderr, "link_bench_gen: cannot write %s in %s\n", name.c_str(), dir.c_str());
      return 1;
    }
    asm_list += name + ".asm\n";
    obj_list += name + ".obj\n";
    c_list += name + ".c\n";
    o_list += name + ".o\n";
  }
  if (!write_file(dir / "asm.list", asm_list) || !write_file(dir / "obj.list", obj_list) ||
      !write_file(dir / "c.list", c_list) || !write_file(dir / "o.list", o_list)) {
    std::fprintf(stderr, "link_bench_gen: cannot write the lists in %s\n", dir.c_str());
    return 1;
  }
  std::printf("%d files of %d sections (%d code, %d data): %d sections in all\n", s.files, s.sections, s.code(),
              s.data(), s.files * s.sections);
  return 0;
}
