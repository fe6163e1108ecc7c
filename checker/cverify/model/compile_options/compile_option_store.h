// The store of the four families' compile options: made by whoever needs
// them (start-up, a project's opening and closing, the option dialogs),
// loaded, read or changed, saved, turned into the compiler's option
// files, and dropped again. Nothing of it lives between uses.
#pragma once

#include <string>

#include "checker/cverify/model/compile_options/host.h"
#include "checker/cverify/model/compile_options/records.h"

namespace cverify::compopt {

class CompileOptionStore {
 public:
  explicit CompileOptionStore(CompileOptionHost& host) : host_(host) {}

  // Each fills its record from the project file while a project is open,
  // else from the registry profile; a missing key gives its default.
  void LoadOpt742();
  void LoadOpt513();
  void LoadOpt318();
  void LoadOptAnsi32();
  // Each writes its record back where its load would read it. False (the
  // failure reported) when the project file cannot be written.
  bool SaveOpt742();
  bool SaveOpt513();
  bool SaveOpt318();
  bool SaveOptAnsi32();
  // Each writes its family's compile-option file from the record, under
  // a work name renamed when whole. False (reported) when it cannot; the
  // old file stays then.
  bool WriteCompileOpt742();
  bool WriteCompileOpt513();
  bool WriteCompileOpt318();
  bool WriteCompileOptAnsi32();

  void load(int family);
  bool save(int family);
  bool write_compile_option_file(int family);
  // The four loads in the order 742, 513, 318, ANSI32.
  void load_all();
  // Every family's file again from its loaded record.
  bool write_all();
  // A confirmed dialog: every family saved and its file written, whichever
  // was edited.
  bool SaveAllOptions();

  // The text the family's file gets from its record.
  std::string option_text(int family) const;
  // `CompInsDir` of the family's section in the registry profile.
  std::string comp_ins_dir(int family) const;
  // `m_strCompilerSuffix` of a family.
  static const char* compiler_suffix(int family);

  CompOpt742 m_opt742;
  CompOpt513 m_opt513;
  CompOpt318 m_opt318;
  CompOptAnsi32 m_optAnsi32;

 private:
  CompileOptionHost& host_;
};

}  // namespace cverify::compopt
