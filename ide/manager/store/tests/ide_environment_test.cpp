#include "ide/manager/store/ide_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ide/manager/store/ide_project_import.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace ide_project {
namespace {

TEST(IdePaths, TrailingSeparatorsPartsAndRelativePaths) {
  std::string a = "/x/", b = "/x", c = "", d = "/y/  ";
  RemoveTrailingBackslash(a);
  RemoveTrailingBackslash(b);
  AddTrailingBackslash(c);
  AddTrailingBackslash(d);
  EXPECT_EQ(a, "/x");
  EXPECT_EQ(b, "/x");
  EXPECT_EQ(c, "");
  EXPECT_EQ(d, "/y/");
  EXPECT_EQ(GetPathParts("/a.b/c.d.e", kPathFolder | kPathName), "/a.b/c.d");
  EXPECT_EQ(GetPathParts("\\w\\f.c", kPathFolder | kPathExtension), "/w/.c");
  EXPECT_EQ(MakeRelativePath("/prj/src/", "/prj"), "src/");
  EXPECT_EQ(MakeRelativePath("/other/", "/prj"), "../other/");
  EXPECT_EQ(MakeRelativePath("/Prj/src/", "/prj"), "../Prj/src/");  // case counts here
  EXPECT_EQ(GetIdeRegistryKey("513"), "Software\\Kelvora\\Meridax\\Meridax513");
}

struct Ide {
  explicit Ide(const std::string& text, const std::string& path = "/prj/p.prj", std::string config = "Debug",
               std::optional<std::string> lumtra = std::nullopt)
      : dir(m513_test::unique_dir("ide_env")),
        store("Software\\Kelvora\\Meridax\\Meridax513", (dir / "ide.reg").string()),
        env(path, project, std::move(config), &store, std::move(lumtra), "/opt/m", false) {
    std::ofstream(dir / "p.prj") << text;
    project.Load((dir / "p.prj").string());
    store.set_dword("Manager\\Environment", "Count", 2);
    store.set_string("Manager\\Environment\\Environment-0", "Name", "INC");
    store.set_string("Manager\\Environment\\Environment-0", "Value", "${LUMTRA}/include");
    store.set_string("Manager\\Environment\\Environment-1", "Name", "TMP");
    store.set_string("Manager\\Environment\\Environment-1", "Value", "/scratch");
  }
  ~Ide() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  plat::RegistryStore store;
  IdeProject project;
  IdeEnvironment env;
};

TEST(IdeMacros, Expansion) {
  Ide ide("[DirInfo-Debug]\nOBJ=/out/\nLST=LST/\n[MEMBER-Debug]\nF1=1 m x out/p.abs\n");
  struct Case {
    const char* text;
    const char* out;
  };
  const IdeEnvironment& e = ide.env;
  for (const Case& c : {Case{"plain text", "plain text"}, Case{"%(PRJPATH", "%(PRJPATH"}, Case{"%(ENV)", "%(ENV)"},
                        Case{"%(ENV[NONE])", ""}, Case{"%(ENV[TMP])/t", "/scratch/t"}, Case{"%(ENV[INC])", "/opt/m/include"},
                        Case{"%(FILE[RELPATH])", "."}, Case{"%(PRJFILE[NAME])", "p"}, Case{"%(PRJFILE[XYZ])", "%(PRJFILE[XYZ])"},
                        Case{"%(OBJPATH)", "/out"}, Case{"%(LSTPATH)", "/prj/LST"}, Case{"%(ABSPATH)", "/prj/out"},
                        Case{"%(LOADMODULEFILE[NAME])", "p"}, Case{"%(ABC%(PRJPATH)x)", "%(ABC/prjx)"},
                        Case{"%(PRJCONFIG)", "Debug"}, Case{"%(OPTDATAFILE)", "/prj/p.dat"}, Case{"%(UNKNOWN)", "%(UNKNOWN)"}})
    EXPECT_EQ(e.ExpandProjectMacros(c.text, "/prj/f.c"), c.out) << c.text;
  EXPECT_EQ(e.ExpandProjectMacros("%(FILE[RELPATH])", "/other/f.c"), "../other");
  // A folder with a dot names the data file beside the project.
  Ide dotted("", "/a.b/p.prj");
  EXPECT_EQ(dotted.env.ExpandProjectMacros("%(OPTDATAFILE)", ""), "/a.b/p.dat");
  // A load module field too short names none, and reads nothing past the text.
  Ide short_f1("[MEMBER-Debug]\nF1=1\n");
  EXPECT_EQ(short_f1.env.GetProjectFolder(1), "");
}

TEST(IdeMacros, EnvironmentReferences) {
  Ide ide("", "/prj/p.prj", "Debug", std::string("/tools/"));
  EXPECT_EQ(ide.env.ExpandEnvironmentReferences("${LUMTRA}/lib"), "/tools/lib");
  EXPECT_EQ(ide.env.ExpandEnvironmentReferences("a${UNSET_NAME_173}b${open"), "ab${open");
  const std::string long_value(1100, 'v');
  ::setenv("CINSPECT_TEST_LONG", long_value.c_str(), 1);
  EXPECT_EQ(ide.env.GetEnvironmentValue("CINSPECT_TEST_LONG"), long_value);
  ::unsetenv("CINSPECT_TEST_LONG");
  const char* saved = std::getenv("LUMLANG");
  const std::string keep = saved != nullptr ? saved : "";
  ::unsetenv("LUMLANG");
  EXPECT_EQ(ide.env.GetEnvironmentValue("LUMLANG"), "ASCII");
  ::setenv("LUMLANG", "EUC", 1);
  EXPECT_EQ(ide.env.GetEnvironmentValue("LUMLANG"), "EUC");
  if (saved != nullptr) ::setenv("LUMLANG", keep.c_str(), 1);
  else ::unsetenv("LUMLANG");
}

}  // namespace
}  // namespace ide_project
