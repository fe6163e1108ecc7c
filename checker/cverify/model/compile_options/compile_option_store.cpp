/*
 * Routes a family number to that family's record, and the record to its stored keys or its
 * compile-option file. A load fills the record, the dialogs change it, a save puts it back, and a
 * write composes the file's text from the record and the family's compiler folder. Writing does
 * not load first: a record nobody loaded goes out with its initial values.
 */
#include "checker/cverify/model/compile_options/compile_option_store.h"

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/persistence.h"

namespace cverify::compopt {

void CompileOptionStore::LoadOpt742() { load_kept(host_, k742, m_opt742); }
void CompileOptionStore::LoadOpt513() { load_kept(host_, k513, m_opt513); }
void CompileOptionStore::LoadOpt318() { load_kept(host_, k318, m_opt318); }
void CompileOptionStore::LoadOptAnsi32() { load_kept(host_, kAnsi32, m_optAnsi32); }

bool CompileOptionStore::SaveOpt742() { return save_kept(host_, k742, m_opt742); }
bool CompileOptionStore::SaveOpt513() { return save_kept(host_, k513, m_opt513); }
bool CompileOptionStore::SaveOpt318() { return save_kept(host_, k318, m_opt318); }
bool CompileOptionStore::SaveOptAnsi32() { return save_kept(host_, kAnsi32, m_optAnsi32); }

bool CompileOptionStore::WriteCompileOpt742() { return write_compile_option_file(k742); }
bool CompileOptionStore::WriteCompileOpt513() { return write_compile_option_file(k513); }
bool CompileOptionStore::WriteCompileOpt318() { return write_compile_option_file(k318); }
bool CompileOptionStore::WriteCompileOptAnsi32() { return write_compile_option_file(kAnsi32); }

void CompileOptionStore::load(int family) {
  switch (family) {
    case k742: LoadOpt742(); break;
    case k513: LoadOpt513(); break;
    case k318: LoadOpt318(); break;
    case kAnsi32: LoadOptAnsi32(); break;
    default: break;
  }
}

bool CompileOptionStore::save(int family) {
  switch (family) {
    case k742: return SaveOpt742();
    case k513: return SaveOpt513();
    case k318: return SaveOpt318();
    case kAnsi32: return SaveOptAnsi32();
    default: return false;
  }
}

void CompileOptionStore::load_all() {
  for (int f = 0; f < kFamilies; ++f) load(f);
}

// Read from the profile even while a project is open, unlike the records, which then come from the
// project file.
std::string CompileOptionStore::comp_ins_dir(int family) const {
  if (family < 0 || family >= kFamilies) return {};
  return host_.profile().get_string(kFamilyInfo[family].section, "CompInsDir", "");
}

std::string CompileOptionStore::option_text(int family) const {
  const std::string dir = comp_ins_dir(family);
  switch (family) {
    case k742: return compose_option_text(m_opt742, dir);
    case k513: return compose_option_text(m_opt513, dir);
    case k318: return compose_option_text(m_opt318, dir);
    case kAnsi32: return compose_option_text(m_optAnsi32, dir);
    default: return {};
  }
}

// The range check comes first because an unknown family has an empty text, which must not reach
// the file writer.
bool CompileOptionStore::write_compile_option_file(int family) {
  if (family < 0 || family >= kFamilies) return false;
  return write_option_file(host_, host_.compile_option_file(family), option_text(family));
}

bool CompileOptionStore::write_all() {
  bool all = true;
  // The call stands left of && so that a failure does not stop the loop: if 513 fails, 318 and
  // ANSI32 are still written and the result is false.
  for (int f = 0; f < kFamilies; ++f) all = write_compile_option_file(f) && all;
  return all;
}

bool CompileOptionStore::SaveAllOptions() {
  bool all = true;
  for (int f = 0; f < kFamilies; ++f) {
    // A failed save does not hold back the file, which is made from the record in memory.
    all = save(f) && all;
    all = write_compile_option_file(f) && all;
  }
  return all;
}

const char* CompileOptionStore::compiler_suffix(int family) {
  return family >= 0 && family < kFamilies ? kFamilyInfo[family].compiler_suffix : "";
}

}  // namespace cverify::compopt
