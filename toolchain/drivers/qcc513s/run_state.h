// The run of the compiler driver: the settings of its start-up, what its
// options recorded, the six argument vectors of the phase programs and
// the state of the pipeline, in one record for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "common/frame/values.h"
#include "common/msg/sink.h"
#include "platform/named_event.h"
#include "platform/output_file.h"
#include "platform/spawn.h"

namespace qcc {

// The phase programs by tool index; the letter names a program in -T and
// -Y. Every one lies in the tool root's bin/.
enum Tool : int { kPreprocessor, kCompiler, kCxxFrontEnd, kPostPass, kAssembler, kLinker };
inline constexpr int kToolCount = 6;

struct ToolInfo {
  Tool tool;
  const char* program;
  char letter;
};
inline constexpr ToolInfo kTools[kToolCount] = {
    {kPreprocessor, "ppcores", 'P'}, {kCompiler, "ccores", 'C'},    {kCxxFrontEnd, "cxcores", 'O'},
    {kPostPass, "fxcores", 'S'},     {kAssembler, "qasm513s", 'A'}, {kLinker, "qlnk513s", 'L'},
};
static_assert(kTools[kLinker].tool == kLinker, "the table is in tool order");

// The switches the options turn on and off (each X form clears what its
// option set).
enum Flag : uint8_t {
  kNoObject,        // -@noobj: no product is copied out
  kKeepTemporaries,  // -@t
  kVerbose,          // -@v
  kPic,              // -@pic
  kPid,              // -@pid
  kBannerReader,     // -@V
  kCaseExtensions,   // -@nolcc
  kLineComments,     // -B
  kPreprocessOnly,   // -E
  kKeepPreprocessed,  // -P
  kKeepAssembly,     // -S
  kCompileOnly,      // -c
  kCompletionLines,  // -cmsg
  kDebug,            // -g
  kBanner,           // -V
  kKeepComments,     // -C
  kQuotedErrors,     // -dqerr
  kIncludeList,      // -H
  kIncludeListOnly,  // -HH, -@H
  kHelp,             // -help
  kHiddenHelp,       // -@help
  kWarningsCount,    // -cwno
  kExcept,           // -except
  kRamConst,         // -ramconst
  kRegisterPass,     // -rp
  kSsb,              // -ssb
  kNoInitTable,      // -Xinittbl
  kDiv486,           // -div486
  kEiios,            // -@EIIOS
  kPack,             // -pack
  kLongBitFields,    // -@allongbf
  kFlash,            // -FLASH
  kAssemblyBeside,   // -@infasm
  kFlagCount,
};

// The settings the -K keywords switch.
struct KSettings {
  bool jmp = false, merge_string = false, mkprot = false, chgloop = false;
  bool eopt = false, noalias = false, nounroll = false, novolatile = false;
  bool size = false, speed = false, nointlib = false, lib = false, vantos = false;
  bool fconst = false, schar = false, sbit = false, addsp = false, array = false;
  bool bitfield_msb = false, accopt = false, bitopt = false;
};

inline constexpr int kSectionCount = 17;

// What the options recorded, as their handlers left it; the defaults are
// those of an absent option.
struct Options {
  std::array<bool, kFlagCount> flags{};
  bool flag(Flag f) const { return flags[f]; }

  std::vector<std::string> zbe;                  // -@zbe
  std::optional<int> table_size;                 // -@tableav; nullopt: not given
  std::optional<std::string> cif, output;        // -cif, -o
  std::optional<std::string> include_list_file;  // -@Hf
  std::optional<std::string> assembly_copy;      // -@INFasm
  std::array<std::vector<std::string>, kToolCount> tool_options;  // -T
  bool tool_options_in_force = false;
  std::array<std::optional<std::string>, kToolCount> tool_dirs;  // -Y
  std::vector<std::string> include_dirs;  // -I
  bool srcin = false, lineno = false, stack = false, list = false;  // -INF
  std::optional<std::string> stack_name;
  int warning_level = 1;   // -w
  KSettings k;             // -K
  int opt_level = 0;       // -O
  int kanji = 0;           // -kanji: 0 SJIS, 1 EUC
  std::vector<std::string> functions;  // -x
  int inline_limit = 0;    // -xauto
  int language_mode = 0;   // -J: 0 A, 2 C
  std::array<std::optional<std::string>, kSectionCount> sections;  // -s, in the order they are passed
  std::optional<std::string> cpu;
  int model = 0;           // -model: 1-4, 0 none
  std::optional<int> ilm, regbank;
  bool dir1 = false;       // DIR1 alignment, from -align and -dF
  bool align_dir1 = false;  // the -align choice, which -XdF restores
  std::optional<std::string> dir_file;  // -dF
  int check_level = 0;     // -@chklvl
  int var_order = 0;       // -varorder: 0 SORT, 1 NORMAL
};

// How a phase program is started and waited for. The driver's own starts
// it from its path; the tests, the fuzz target and ccrun put their own in.
class ToolRunner {
 public:
  virtual ~ToolRunner() = default;
  // args: the program's path, "-f" and the response file.
  virtual plat::ProgramEnd run(Tool tool, const std::string& program, const std::vector<std::string>& args) = 0;
};

struct QccRun : cap::Context {
  QccRun() { sink.set_stream(stdout); }

  // Start-up: the tool root and what lies under it, each folder with its
  // final '/'.
  std::string tool_root;
  std::string lib_dir;
  std::array<std::string, kToolCount> program_dirs;
  std::string include_dir;
  std::string temp_base;  // where the run's own temporary folder is made
  std::string default_option_file;
  std::string compiler_message_switch;
  std::string preprocessor_message_switch;
  int language = 0;
  // The driver's messages, printed through it.
  msg::Sink sink{msg::kCompilerDriverLayout};
  std::string usage_file;
  std::string hidden_usage_file;
  unsigned process_number = 0;
  uint32_t temp_counter = 0;
  int exit_code = 0;
  // The abort event of "$$$", which a thread watches too: asked directly,
  // its state is the same for every look, however late the thread runs.
  std::shared_ptr<plat::NamedEvent> abort_event;
  std::vector<std::string> sources;
  std::string temp_folder;  // made at the first temporary name, removed at the end
  std::vector<std::string> temp_list;
  std::vector<std::string> args;  // the driver's own argument vector

  Options opt;

  // The translation: the chip's CPU family and the vectors of the phase
  // programs, slot 0 the program's path; what the pipeline adds for a
  // source goes behind the fixed entries.
  std::string chip;  // upper-cased
  int family_code = 0;  // 0: not known
  std::string cpu_file;  // the CPU information file in use
  std::array<std::vector<std::string>, kToolCount> vectors;

  // The pipeline.
  ToolRunner* runner = nullptr;
  std::vector<std::string> objects;  // collected for a link that never runs
  std::string stack_file;            // the run's stack-usage file, once named
  std::unique_ptr<plat::OutputFile> stack_output;
  // The products copied, whole, waiting to take their names together at
  // the end of the run.
  std::vector<std::unique_ptr<plat::OutputFile>> products;
  bool cleaning = false;  // the clean-up is under way (an error there ends it)

  bool interrupt_set() const {
    return frame::aborted() || (abort_event && abort_event->is_set());
  }
};

}  // namespace qcc
