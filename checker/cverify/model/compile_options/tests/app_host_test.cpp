// The compile options at the checker's start, on its application state.
#include <fstream>
#include <iterator>

#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

using CompileOptionStartTest = CheckerFixture;

// The steps of the program's start that come before the compile options.
std::string start(CheckerApp& app, const ProgramPlace& place) {
  // Returns the compiler folder stored by the start before this one. It has to be read ahead of
  // step_compiler_folder, and start_compile_options compares against it to see whether the folder
  // moved.
  app.step_install_folder(place);
  const std::string previous = app.profile().get_string("StartUp", "CompInsDir", "");
  app.step_compiler_folder(place);
  app.step_language(place);
  app.step_option_files();
  app.step_target();
  return previous;
}

// A file that cannot be opened also reads as empty text, so comparing with "" does not prove that
// the file exists.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(CompileOptionStartTest, TheFirstStartFillsTheEmptyFilesAndAMovedFolderRewritesThem) {
  const ProgramPlace first{"/opt/m/bin/cverify", "", ""};
  // The nested start() runs in full before start_compile_options is entered, so the application
  // state is already set up there.
  compopt::start_compile_options(*app, start(*app, first));
  const std::string file513 = settings() + "QCC513CMP.opt";
  // Family 1 is k513, matching the file name above.
  EXPECT_EQ(file_text(file513), compopt::default_option_text(1, "/opt/m"));
  EXPECT_EQ(file_text(settings() + "QCC742CHK.opt"), "") << "the check options are not ours";

  // Options changed elsewhere reach the files when the compiler folder moves.
  app->profile().write_int("Options\\CompOptQcc513", "WarningLevel", 5);
  // The new level is so far only in the registry profile; the option file still holds the text of
  // the first start.
  reopen();
  compopt::start_compile_options(*app, start(*app, first));
  EXPECT_NE(file_text(file513).find("-w 1 "), std::string::npos) << "same folder, nothing rewritten";
  const ProgramPlace moved{"/opt/m/bin/cverify", "/srv/suite", ""};
  reopen();
  // The second field of the place now names another folder than the stored one, which makes this
  // start rewrite the file with the stored level 5.
  compopt::start_compile_options(*app, start(*app, moved));
  EXPECT_NE(file_text(file513).find("-w 5 "), std::string::npos);
  EXPECT_NE(file_text(file513).find("-I \"/opt/m/lib/513/include\""), std::string::npos)
      << "each family keeps its own compiler folder";
}

TEST_F(CompileOptionStartTest, AProjectsFilesLiveInItsFolder) {
  start(*app, {"/opt/m/bin/cverify", "", ""});
  app->m_strCompileOptFiles = {};
  app->m_bProjectOpen = 1;
  app->m_strProjectFile = (dir / "p" / "a.cpj").string();
  compopt::CheckerAppHost host(*app);
  // Family 3 is kAnsi32; with a project open its option file is placed beside the project file.
  EXPECT_EQ(host.compile_option_file(3), (dir / "p" / "ANSI32CMP.opt").string());
  int reported = 0;
  app->on_file_error = [&](const std::string&, int) { ++reported; };
  EXPECT_EQ(compopt::ensure_default_compile_options(host), 0) << "the project's folder is not there";
  // One report for each of the four families: a failed write does not stop the ones after it.
  EXPECT_EQ(reported, 4);
}

}  // namespace
}  // namespace cverify
