// Fuzz target of prjrun's command path over the files it is given
// (libFuzzer): the first byte picks the file the rest of the input
// becomes (a workspace, the project it names, or the project's data file)
// and the command run on it (show, save, save --all, or an option set and
// saved), each with its answers; the others are a small project of the
// manager's own writing. The command is prjrun's own entry run in this
// process, its exit caught.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/host.h"
#include "tests/fuzz/tool_fuzz.h"

int prjrun_main(int argc, char** argv);

namespace {

const char kProject[] =
    "[Version]\r\nDLLVer=02.3007.00.1\r\nPRJVer=1\r\n\r\n[PRJKIND]\r\nmode=1\r\n\r\n[CPUTYPE]\r\nCpuSerise=513\r\n\r\n"
    "[PrjInfo]\r\nCount=1\r\nPrjInfo-0=Debug\r\nActive=Debug\r\n\r\n[MEMBER]\r\nF0=1\r\nF1=0 c main.c\r\n\r\n"
    "[OPTIONFILE]\r\nFILE=p.dat\r\n\r\n[CPUTYPE-Debug]\r\nCpuName=KQ51242\r\nCount=0\r\n\r\n"
    "[MEMBER-Debug]\r\nF0=2\r\nF1=0 m 1 p.abs\r\nF2=0 c 1 main.c\r\n\r\n";
const char kWorkspace[] = "[CPUTYPE]\r\nCpuSerise=513\r\n\r\n[PrjFile]\r\nCount=1\r\nFILE-0=p.prj\r\n\r\n";

void put(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Answers between the runs, while what a run left behind is put away.
class QuietHost : public ManHost {
 public:
  void output_line(std::string_view) override {}
  int message_box(const ManBoxRequest& box) override { return ManLeastAnswer(box.style); }
  int modal(const ManModalRequest&) override { return kManAnswerCancel; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Into the fuzz folder first: every file below is made there. A run
  // enters its project's folder, as prjrun does: the next starts here again.
  m513_fuzz::write_input("input", data, size);
  static const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(home);
  const int pick = data[0];
  ++data;
  --size;
  const std::string dir = home.string() + "/p/";
  std::filesystem::remove_all(dir);
  for (const char* f : {"Debug/OBJ", "Debug/LST"}) std::filesystem::create_directories(dir + f);
  std::ofstream(dir + "main.c") << "int main(void) { return 0; }\n";
  std::ofstream(dir + "p.prj", std::ios::binary) << kProject;
  std::ofstream(dir + "w.wsp", std::ios::binary) << kWorkspace;
  const int file = pick % 3;
  put(dir + (file == 0 ? "w.wsp" : file == 1 ? "p.prj" : "p.dat"), data, size);
  static const char* const kAnswers[] = {"yes", "no", "cancel"};
  std::vector<std::string> args = {"prjrun", "--answer", kAnswers[(pick >> 2) % 3]};
  const std::string target = dir + ((pick >> 4) % 2 ? "p.prj" : "w.wsp");
  switch ((pick >> 5) % 4) {
    case 0: args.insert(args.end(), {"show", target}); break;
    case 1: args.insert(args.end(), {"save", target}); break;
    case 2: args.insert(args.end(), {"save", "--all", target}); break;
    default: args.insert(args.end(), {"option", target, "model", "LARGE"}); break;
  }
  m513_fuzz::run_tool(prjrun_main, args);
  std::filesystem::current_path(home);
  // A run refused early leaves its workspace: it goes under a host of ours.
  static QuietHost quiet;
  ManSetHost(&quiet);
  ManAdoptWorkspace(nullptr);
  ManSetHost(nullptr);
  return 0;
}
