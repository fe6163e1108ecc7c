/*
 * Takes the run's sources one after another through the preprocessor, the compiler and the
 * assembler. SourceSteps holds one source's state: its class picks the step it enters at, and a
 * step that goes on leaves its work file in input_ for the next. A tool code of 2 or more, or an
 * option that asks for an earlier product, ends that source without ending the run. What outlives
 * a source (objects, copied products, the stack-usage file) is gathered in QccRun.
 */
#include "toolchain/drivers/qcc513s/pipeline.h"

#include <string>
#include <vector>

#include "common/cpuinfo/cpuinfo.h"
#include "common/msg/banner.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/textfile.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/names.h"
#include "toolchain/drivers/qcc513s/products.h"
#include "toolchain/drivers/qcc513s/temporaries.h"
#include "toolchain/drivers/qcc513s/tool_run.h"

namespace qcc {

namespace {

// Lines of a text file as they are; false when it cannot be read.
bool print_file(const std::string& path) {
  plat::TextReader reader;
  if (!reader.open(path)) return false;
  // The text is gathered whole and said once; nothing is printed when the file does not open.
  std::string text;
  for (std::string line; reader.getline(line);) {
    text += line;
    text += '\n';
  }
  say(text);
  return true;
}

// One source's way through the steps.
class SourceSteps {
 public:
  SourceSteps(QccRun& run, const std::string& name)
      : run_(run), name_(name), shown_(derived_name(run, name)), base_(derived_base(run, name)) {}

  void run() {
    const SourceClass source = source_class(name_, on(kCaseExtensions));
    switch (source) {
      case SourceClass::kNone:
      // These cases have no break and count on fail not returning: otherwise a refused name would
      // fall through to the objects.
      case SourceClass::kAbsolute: fail(run_, Msg::kIllegalFileName, name_);
      case SourceClass::kCxx: fail(run_, Msg::kCxxSource, name_);
      case SourceClass::kObject: run_.objects.push_back(name_); return;
      default: break;
    }
    refuse_inputs_as_places(source);
    // The class is only the entry point: a C source falls through all three steps, a preprocessed
    // one starts at compile(), an assembler one at assemble().
    switch (source) {
      case SourceClass::kC:
        if (!preprocess()) return;
        [[fallthrough]];
      case SourceClass::kPreprocessed:
        if (!compile()) return;
        [[fallthrough]];
      case SourceClass::kAssembly: assemble(); return;
      default: return;
    }
  }

 private:
  bool on(Flag f) const { return run_.opt.flag(f); }

  // A -o name is taken as it stands, without ext; only a name built from base_ gets the step's
  // extension.
  std::string destination(std::string_view ext) const {
    return run_.opt.output ? *run_.opt.output : base_ + std::string(ext);
  }

  // Code 1 still counts as no error, the same limit of 2 the steps use to decide whether to go on.
  void completion_line(int code) const {
    say(std::string(code < 2 ? "\nCOMPLETED C Compile, FOUND NO ERROR : " : "\nCOMPLETED C Compile, FOUND ERRORS : ") +
        shown_ + "\n");
  }

  // The places the source's products will be copied to, checked before
  // any program runs: none may be one of the run's inputs.
  void refuse_inputs_as_places(SourceClass source) const {
    std::vector<std::string> places;
    // Mirrors when a copy is really made: the steps skip it under -@noobj, and copy_product does
    // nothing under -@t without -o. A change to either test has to be made here too, or a place
    // goes unchecked until the tools have run.
    const bool copies = !on(kNoObject) && !(on(kKeepTemporaries) && !run_.opt.output);
    const bool compiled = source != SourceClass::kAssembly;
    if (on(kIncludeList) || on(kPreprocessOnly)) return;
    if (on(kKeepPreprocessed)) {
      // Only a C source makes a .i; a preprocessed one under -P stops at the top of compile().
      if (copies && source == SourceClass::kC) places.push_back(destination(".i"));
    } else if (on(kKeepAssembly)) {
      if (copies && compiled) places.push_back(destination(".asm"));
    } else {
      if (copies) places.push_back(destination(".obj"));
      // These two do not depend on copies, as compile() makes them without looking at -@noobj.
      if (compiled && run_.opt.assembly_copy) places.push_back(*run_.opt.assembly_copy);
      if (compiled && on(kAssemblyBeside)) places.push_back(plat::directory_of(name_) + base_ + ".asm");
    }
    for (const std::string& place : places)
      if (plat::input_at(place)) fail(run_, Msg::kCannotUnlink, place);
  }

  std::string checked_module_name() const {
    bool changed = false;
    std::string name = module_name(base_, &changed);
    if (changed) warn_module_name(run_, base_);
    return name;
  }

  // Whether the source goes on to the compile.
  bool preprocess() {
    std::vector<std::string> v = run_.vectors[kPreprocessor];
    v.push_back(quoted(name_));
    std::string output;
    // With -E alone the preprocessor is given no output name, and no work file is listed for the
    // clean-up.
    if (!on(kPreprocessOnly) || on(kIncludeList)) {
      output = temporary_name(run_, ".i", &name_);
      v.push_back(quoted(output));
    }
    const int code = run_tool(run_, kPreprocessor, v);
    const std::optional<std::string>& list = run_.opt.include_list_file;
    if (list && (on(kIncludeList) || on(kIncludeListOnly)) && !print_file(*list)) fail(run_, Msg::kCannotOpenFile, *list);
    // The line is printed here only when the source ends at this step; otherwise compile() prints
    // it, so a C source never gets two. A plain -E that succeeds gets none.
    if (on(kCompletionLines) &&
        (on(kIncludeList) || code >= 2 || (on(kKeepPreprocessed) && !on(kPreprocessOnly))))
      completion_line(code);
    if (on(kIncludeList) || code >= 2 || on(kPreprocessOnly)) return false;
    if (on(kKeepPreprocessed)) {
      if (!on(kNoObject)) copy_product(run_, output, destination(".i"));
      return false;
    }
    input_ = output;
    return true;
  }

  // Whether the source goes on to the assembly.
  bool compile() {
    // A C source never gets here with these options, since preprocess() returned false; the test
    // stops a source that was already preprocessed when given.
    if (on(kIncludeList) || on(kKeepPreprocessed) || on(kPreprocessOnly)) return false;
    // An empty input_ means no earlier step ran, so the source itself is read. The reference may
    // be to input_ itself, so input_ must not be set before the last use of input.
    const std::string& input = input_.empty() ? name_ : input_;
    std::vector<std::string> v = run_.vectors[kCompiler];
    std::string listing;
    if (run_.opt.stack) {
      // Named once for the run: without a given name the first source compiled lends its base, and
      // the listings of later sources are appended to that same file.
      if (run_.stack_file.empty()) run_.stack_file = run_.opt.stack_name ? *run_.opt.stack_name : base_ + ".stk";
      listing = temporary_name(run_, ".stk");
      v.push_back("-zbe=stack=" + quoted(listing));
    }
    const std::string output = temporary_name(run_, ".asm", &input);
    v.push_back(quoted(input));
    v.push_back(quoted(output));
    // The variants get the same output name as the compiler, which runs after them; their codes
    // are not looked at, so only the compiler's own code decides what follows.
    if (run_.opt.check_level != 0) run_variants(v);
    const int code = run_tool(run_, kCompiler, v);
    // Done before the code is tested, so a listing left by a failed compile is still added.
    if (run_.opt.stack) append_stack_listing(run_, listing);
    if (on(kCompletionLines)) completion_line(code);
    if (on(kKeepAssembly)) {
      if (!on(kNoObject) && code < 2) {
        // Called for its warning alone: under -S the assembler, which would be given the module
        // name, does not run.
        checked_module_name();
        copy_product(run_, output, destination(".asm"));
      }
      return false;
    }
    if (code >= 2) return false;
    if (run_.opt.assembly_copy) copy_product(run_, output, *run_.opt.assembly_copy);
    if (on(kAssemblyBeside)) copy_product(run_, output, plat::directory_of(name_) + base_ + ".asm");
    input_ = output;
    // Tells assemble() that its input is a work file and not the user's own assembler source.
    compiled_ = true;
    return true;
  }

  // The compiler's variants of -@chklvl, named by the lines of their table
  // in the compiler's folder, each run with the compiler's arguments.
  void run_variants(const std::vector<std::string>& v) {
    // Slot 0 of the vector is the compiler's path, so the table is looked for beside it: level 2
    // reads "_ctb2".
    const std::string dir = plat::directory_of(v[0]);
    const std::string table = dir + "_ctb" + std::to_string(run_.opt.check_level);
    plat::TextReader reader;
    if (!reader.open(table)) fail(run_, Msg::kCannotOpenFile, table);
    std::vector<std::string> programs;
    std::string line;
    plat::TextReader::Line read;
    while (line.clear(), reader.append_line(line, 127, read)) {
      // An empty suffix would name the compiler itself, so blank lines are passed over.
      if (line.empty()) continue;
      const std::string suffix = line.substr(0, 15);
      // The table picks a program of the compiler's folder, and no other.
      if (suffix.find('/') != std::string::npos || suffix.find("..") != std::string::npos)
        fail(run_, Msg::kCannotOpenFile, table);
      programs.push_back(dir + kTools[kCompiler].program + suffix);
    }
    // Runs start only after the whole table has been read and checked, so a bad line anywhere in
    // it means that no variant runs.
    for (const std::string& program : programs) run_tool(run_, kCompiler, v, &program);
  }

  void assemble() {
    // Reached with these options only by a source that is assembler to begin with; it then leaves
    // no product.
    if (on(kIncludeList) || on(kKeepPreprocessed) || on(kPreprocessOnly) || on(kKeepAssembly)) return;
    const std::string& input = input_.empty() ? name_ : input_;
    std::vector<std::string> v = run_.vectors[kAssembler];
    if (run_.opt.list) {
      v.push_back("-lf");
      // The assembler writes the listing straight to this name; unlike the object, it does not go
      // through copy_product.
      v.push_back(quoted(base_ + ".lst"));
    } else {
      v.push_back("-Xl");
    }
    const std::string output = temporary_name(run_, ".obj", &input);
    v.push_back(quoted(input));
    v.push_back("-o");
    v.push_back(quoted(output));
    v.push_back("-name");
    v.push_back(checked_module_name());
    const int code = run_tool(run_, kAssembler, v);
    if (!on(kNoObject) && code < 2) copy_product(run_, output, destination(".obj"));
    // The assembler's messages name the work file the compiler wrote: it
    // stays where they point, and the user is told which source it is.
    if (code >= 2 && compiled_ && !on(kKeepTemporaries)) {
      // Must come before the clean-up, which deletes what is still on its list. Under -@t the file
      // is not on the list, and a user's own source never was, hence the tests above.
      keep_temporary(run_, input);
      say(message_line(run_, Msg::kAssemblyKept, name_ + ": " + input) + "\n");
    }
  }

  QccRun& run_;
  const std::string name_;   // as given: the file that is opened
  const std::string shown_;  // as the completion line shows it
  const std::string base_;   // what its products are named after
  std::string input_;        // the work file the next step reads
  bool compiled_ = false;    // input_ is the compiler's assembler source
};

}  // namespace

void print_usage_file(QccRun& run, const std::string& path) {
  if (!print_file(path)) fail(run, Msg::kHelpFileNotFound, path);
}

void run_sources(QccRun& run) {
  if (run.opt.flag(kBanner) || run.opt.flag(kBannerReader))
    say(msg::banner_lines(kBannerTitle, run.opt.flag(kBannerReader) ? cpui::Reader::version_text() : nullptr) +
        "\n");
  if (run.opt.flag(kHiddenHelp)) print_usage_file(run, run.hidden_usage_file);
  if (run.opt.flag(kHelp)) print_usage_file(run, run.usage_file);
  // A fresh SourceSteps for each source keeps input_ and compiled_ from carrying over to the next.
  for (const std::string& source : run.sources) SourceSteps(run, source).run();
}

}  // namespace qcc
