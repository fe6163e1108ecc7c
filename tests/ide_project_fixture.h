// An IDE project as the IDE leaves it, for the programs that take one
// over (the analyser, the checker): every name in it relative to its own
// folder (members, the header they depend on, the include folder of its
// option file, the option folder), its chip list relative to the tool
// root, and a folder beside it with files of the same names, so that a
// name taken from the current folder instead of the project's shows.
//
//   root/lib/513/513.csv               the chip list (KQ51242 is an RQN16L)
//   demo/demo.prj, demo.dat            the project, one configuration Debug
//   demo/main.c                        includes "filter.h"
//   demo/src/filter.c                  includes "filter.h"
//   demo/inc/filter.h                  found through the include folder "inc";
//                                      line 5 assigns in a condition
//   demo/Debug/OPT/demo.opc            -I "inc", -D DEMO=1
//   elsewhere/main.c, elsewhere/inc/filter.h, elsewhere/Debug/OPT/demo.opc
//                                      the decoys
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace m513_test {

struct IdeProjectFixture {
  explicit IdeProjectFixture(const std::filesystem::path& top) : top(top) {
    put("root/lib/513/513.csv", "513,14\nKQ51304,RQN16,x\nKQ51242,RQN16L,0xFF8000:0xFFFFFF,1\n");
    put("demo/demo.prj",
        "[Version]\r\nPRJVer=1\r\n[PRJKIND]\r\nmode=1\r\n[CPUTYPE]\r\nCpuSerise=513\r\n[PrjInfo]\r\nCount=1\r\n"
        "PrjInfo-0=Debug\r\nActive=Debug\r\n[MEMBER]\r\nF0=3\r\nF1=0 h filter.h\r\nF2=0 c filter.c\r\n"
        "F3=0 c main.c\r\n[CPUTYPE-Debug]\r\nCsvFile=lib/513/513.csv\r\nCpuName=KQ51242\r\n"
        "[DirInfo-Debug]\r\nOBJ=Debug/\r\nOPT=Debug/OPT/\r\n[MEMBER-Debug]\r\nF0=4\r\nF1=0 m 1 Debug/demo.abs\r\n"
        "F2=1 c 1 main.c\r\nF2-1=- inc\\filter.h\r\nF3=1 c 1 .\\src\\filter.c\r\nF3-1=- inc/filter.h\r\n"
        "F4=0 a 1 stack.asm\r\n[BUILDMODE-Debug]\r\nABI=0\r\n");
    put("demo/demo.dat", "$CPUSERIES-513\r\n$Prj-Debug\r\n$0\r\n-O 0 -w 1 -g -Xdof\r\n$end\r\n");
    put("demo/Debug/OPT/demo.opc", "-I \"inc\"\r\n-D DEMO=1\r\n-O 2\r\n-w 1\r\n-g\r\n");
    const std::string body = "int weigh(int v) { int unused; return v * 2; }\n";
    put("demo/main.c", "#include \"filter.h\"\nint main(void) { return weigh(DEMO); }\n");
    put("demo/src/filter.c", "#include \"filter.h\"\n" + body);
    // The header has a finding of its own: an assignment in a condition.
    put("demo/inc/filter.h",
        "#ifndef FILTER_H\n#define FILTER_H\nint weigh(int v);\n"
        "static int same(int a, int b) {\n  if (a = b) return 1;\n  return 0;\n}\n#endif\n");
    put("demo/stack.asm", "");
    put("elsewhere/main.c", "int elsewhere;\n");
    put("elsewhere/inc/filter.h", "int weigh(int v);\n");
    put("elsewhere/Debug/OPT/demo.opc", "-I \"elsewhere\"\n");
  }

  std::string at(const std::string& rel) const { return (top / rel).string(); }
  std::string project() const { return at("demo/demo.prj"); }
  std::string folder() const { return at("demo"); }
  std::string tool_root() const { return at("root"); }

  void put(const std::string& rel, const std::string& text) const {
    const std::filesystem::path p = top / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  std::filesystem::path top;
};

// The current folder changed for a scope and put back after it.
struct InFolder {
  explicit InFolder(const std::filesystem::path& folder) : before(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(before); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  std::filesystem::path before;
};

}  // namespace m513_test
