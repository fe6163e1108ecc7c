// Fuzz target of the project manager's files (libFuzzer): the first byte
// picks the reader, the rest is the file: the INI store alone (the saved
// form must load and save to the same bytes), a project file, a workspace
// file naming that project, or a project's data file. A project that was
// read is saved and read once more. No question is answered but with its
// least-doing button.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/util/host.h"
#include "tests/scratch.h"

namespace {

class FuzzHost : public ManHost {
 public:
  void output_line(std::string_view) override {}
  int message_box(const ManBoxRequest& box) override { return ManLeastAnswer(box.style); }
  int modal(const ManModalRequest&) override { return kManAnswerCancel; }
  ManProjectPage* project_page() override { return page.get(); }
  std::unique_ptr<ManMemoryPage> page;
};

const std::string& scratch() {
  // A folder of the run's own, which goes when it ends.
  static const m513_test::ScratchDir dir("m513_files_fuzz_");
  static const std::string path = dir.file("");
  return path;
}

void put(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const char kProject[] =
    "[Version]\r\nDLLVer=02.3007.00.1\r\nPRJVer=1\r\n\r\n[PRJKIND]\r\nmode=1\r\n\r\n[CPUTYPE]\r\nCpuSerise=513\r\n\r\n"
    "[PrjInfo]\r\nCount=1\r\nPrjInfo-0=Debug\r\nActive=Debug\r\n\r\n[MEMBER]\r\nF0=1\r\nF1=0 c main.c\r\n\r\n"
    "[OPTIONFILE]\r\nFILE=p.dat\r\n\r\n[CPUTYPE-Debug]\r\nCpuName=KQ51242\r\nCount=0\r\n\r\n"
    "[MEMBER-Debug]\r\nF0=2\r\nF1=0 m 1 p.abs\r\nF2=0 c 1 main.c\r\n\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static FuzzHost host;
  ManSetHost(&host);
  ManInstallProjectFileReader();
  const std::string dir = scratch();
  const int pick = data[0] % 4;
  ++data;
  --size;
  if (pick == 0) {
    put(dir + "a.ini", data, size);
    CPrjFile first;
    first.Load(dir + "a.ini");
    if (!first.Save(dir + "b.ini")) return 0;
    CPrjFile second;
    if (!second.Load(dir + "b.ini") || second.Text() != first.Text()) std::abort();
    return 0;
  }
  for (const char* f : {"Debug", "p.dat"}) std::filesystem::remove_all(dir + f);
  for (const char* f : {"Debug/OBJ", "Debug/LST"}) std::filesystem::create_directories(dir + f);
  std::ofstream(dir + "main.c") << "int main(void) { return 0; }\n";
  if (pick == 1) put(dir + "p.prj", data, size);
  else std::ofstream(dir + "p.prj", std::ios::binary) << kProject;
  if (pick == 3) put(dir + "p.dat", data, size);
  if (pick == 2) put(dir + "w.wsp", data, size);
  else std::ofstream(dir + "w.wsp", std::ios::binary) << "[CPUTYPE]\r\nCpuSerise=513\r\n\r\n[PrjFile]\r\nCount=1\r\nFILE-0=p.prj\r\n\r\n";

  host.page = std::make_unique<ManMemoryPage>();
  auto w = std::make_unique<CManWorkspace>();
  w->SetupNameEntry(dir + "w.wsp");
  CManWorkspace* raw = w.get();
  ManAdoptWorkspace(std::move(w));
  if (ManReadWorkspaceFile(*raw, dir + "w.wsp")) {
    for (ManPos p = raw->GetFirstProjectPos(); p != nullptr;) ManSaveProjectFile(*raw->GetNextProject(p), 0);
    ManWriteWorkspaceFile(*raw, dir + "w.wsp");
    host.page = std::make_unique<ManMemoryPage>();
    ManAdoptWorkspace(nullptr);
    auto again = std::make_unique<CManWorkspace>();
    again->SetupNameEntry(dir + "w.wsp");
    CManWorkspace* second = again.get();
    ManAdoptWorkspace(std::move(again));
    ManReadWorkspaceFile(*second, dir + "w.wsp");
  }
  ManAdoptWorkspace(nullptr);
  ManProfileClose();
  return 0;
}
