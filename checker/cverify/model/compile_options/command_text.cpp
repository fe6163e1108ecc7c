#include "checker/cverify/model/compile_options/command_text.h"

#include <array>

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"

namespace cverify::compopt {

namespace {

// The digits of a family's compiler and message files.
inline constexpr std::array<const char*, kFamilies> kCompilerDigits = {"742", "513", "318", "742"};

// The shown text quotes the files, so a folder with a blank reads as the
// one argument the compile run passes.
std::string message_prefix(const MessageFiles& files) {
  std::string t = "-Tc,-zfe=Mb" + quoted(files.compiler) + " ";
  t += "-Tp,-msg=" + quoted(files.preprocessor) + " ";
  return t;
}

template <class R>
std::string family_text(R rec, std::string_view cpu_type, std::span<const ChipMacro> chips, int chip,
                        std::string_view dir) {
  rec.CpuType = std::string(cpu_type);
  // The dialog's chip choice picks the macro; a position outside the list
  // gives the list's first macro, as an unknown stored chip does.
  if (!chips.empty())
    rec.Chip = chip >= 0 && static_cast<size_t>(chip) < chips.size() ? chips[static_cast<size_t>(chip)].chip : "";
  return compose_option_text(rec, dir);
}

// Unlike the ANSI32 compile-option file, the text follows the record's
// compile mode and CPU.
std::string ansi32_text(const CompOptAnsi32& rec, std::string_view dir) {
  std::string t = rec.ExecMode != 0 ? "-S " : "-P ";
  t += "-cpu " + (rec.CpuType.empty() ? std::string("KQ62101") : rec.CpuType) + " ";
  if (rec.CppComment != 0) t += "-B ";
  if (rec.CommentIn != 0) t += "-C ";
  for (const std::string& inc : rec.User_Inc) t += "-I " + quoted(inc) + " ";
  t += "-I " + quoted(compiler_include(dir, kFamilyInfo[kAnsi32].include_folder)) + " ";
  t += "-D __COMPILER_QCC742__ ";
  for (const std::string& mac : rec.User_Mac) t += "-D " + mac + " ";
  t += "-J c";
  return t;
}

}  // namespace

MessageFiles message_files(int family, std::string_view comp_ins_dir, bool japanese) {
  const std::string digits = kCompilerDigits[family >= 0 && family < kFamilies ? static_cast<size_t>(family) : 0];
  std::string lib(comp_ins_dir);
  if (lib.empty() || lib.back() != '/') lib += '/';
  lib += "lib/" + digits + "/qcc" + digits;
  const char* suffix = japanese ? "_s.msg" : "_a.msg";
  return {lib + suffix, lib + "p" + suffix};
}

const char* compiler_program(int family) {
  static constexpr std::array<const char*, kFamilies> kPrograms = {"bin/qcc742s", "bin/qcc513s", "bin/qcc318s",
                                                                   "bin/qcc742s"};
  return family >= 0 && family < kFamilies ? kPrograms[static_cast<size_t>(family)] : "";
}

std::string compiler_message_switch(const MessageFiles& files) { return "-Tc,-zfe=Mb" + files.compiler; }
std::string preprocessor_message_switch(const MessageFiles& files) { return "-Tp,-msg=" + files.preprocessor; }

std::string CompilerCommandText(const CompileOptionStore& store, int family, std::string_view cpu_type, int chip) {
  if (family < 0 || family >= kFamilies) return {};
  const std::string dir = store.comp_ins_dir(family);
  switch (family) {
    case k742:
      return message_prefix(message_files(family, dir, store.m_opt742.Language == 0)) +
             family_text(store.m_opt742, cpu_type, {}, chip, dir);
    case k513:
      return message_prefix(message_files(family, dir, store.m_opt513.Language == 0)) +
             family_text(store.m_opt513, cpu_type, kChips513, chip, dir);
    case k318:
      return message_prefix(message_files(family, dir, store.m_opt318.Language == 0)) +
             family_text(store.m_opt318, cpu_type, kChips318, chip, dir);
    default:
      return message_prefix(message_files(family, dir, store.m_optAnsi32.Language == 0)) +
             ansi32_text(store.m_optAnsi32, dir);
  }
}

}  // namespace cverify::compopt
