/*
 * Reads source names out of object modules to explain a linker's messages. object_sources walks
 * the records up to the module summary or the first section, whichever comes first, and gives an
 * empty list when the file cannot be opened. link_source_notes calls it for each pair of source
 * and object and looks only at the first name.
 */
#include "tools/ccrun/object_sources.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "common/omf/module_reader.h"
#include "common/omf/omf.h"
#include "platform/input_file.h"

namespace ccrun {

std::vector<std::string> object_sources(const std::string& path) {
  plat::InputFileOptions options;
  options.note = false;
  plat::InputFault fault = plat::InputFault::kNone;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(plat::open_input_stream(path, options, fault), std::fclose);
  if (!f) return {};
  omf::OmfReader reader;
  omf::omf_reader_init(reader, 0, 0, 0, 0);
  std::vector<std::string> files;
  int kind = 0;
  omf::OmfRecordPtr rec;
  // The summary comes before the first section: a damaged module ends the
  // walk where the reader refuses it.
  while (omf::omf_next_record(reader, f.get(), kind, rec) == omf::OmfStatus::kOk) {
    // The mask drops the top bit, so kinds that differ only there count as the same.
    const bool summary = (kind & 0x7F) == omf::kSummary;
    if (summary)
      if (const auto* s = omf::omf_as<omf::OmfModuleSummary>(rec))
        for (const char* file : s->source_files) files.emplace_back(file != nullptr ? file : "");
    // The names are copied by now, and freeing before the break covers the last record too.
    omf::omf_rec_free(rec, kind);
    if (summary || (kind & 0x7F) == omf::kSection) break;
  }
  omf::omf_reader_free(reader);
  return files;
}

std::vector<std::string> link_source_notes(const std::string& linker_output, const std::vector<std::string>& sources,
                                           const std::vector<std::string>& objects,
                                           const std::vector<std::string>& kept) {
  std::vector<std::string> notes;
  for (size_t i = 0; i < sources.size() && i < objects.size(); ++i) {
    const std::vector<std::string> files = object_sources(objects[i]);
    if (files.empty() || files[0].empty() || files[0] == sources[i]) continue;
    struct stat st;
    // A file that still exists, or that the linker did not name, needs no explaining.
    if (::stat(files[0].c_str(), &st) == 0 || linker_output.find(files[0]) == std::string::npos) continue;
    std::string note = files[0] + " is the assembler source " + sources[i] + " was compiled to";
    // kept may be shorter than sources.
    if (i < kept.size() && !kept[i].empty()) note += ", kept as " + kept[i];
    notes.push_back(std::move(note));
  }
  return notes;
}

}  // namespace ccrun
