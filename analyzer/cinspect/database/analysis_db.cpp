/*
 * Reads the analyser's ".q" files into memory and answers questions about the functions in them:
 * who calls whom, which are recursive, which sources to analyse again. A load scans the output
 * folder, has parse_file check the wanted files, and only then builds function records and a hash
 * of their names. LinkCallees must follow the load, as it searches that hash, and LinkCallers must
 * follow LinkCallees, as it turns its lists round; the searches through the graph read the result.
 * Function records point into the file buffers and must not outlive them.
 */
#include "analyzer/cinspect/database/analysis_db.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "analyzer/format/db_format.h"
#include "analyzer/cinspect/database/project_file.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/resources.h"
#include "platform/input_file.h"

namespace cinspect {

namespace {

// Must stay in ascending order, as BucketCountFor takes the first entry that is large enough.
inline constexpr int kBucketTable[] = {101, 131, 167, 203, 231, 281, 353, 401, 503, 601, 701, 803, 901, 1001};

// Trial division up to the square root; it is called only for counts beyond the table, so speed
// does not matter.
bool is_prime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// The analyser's text naming a file and the cause of errno.
int file_error_text_of(int error) {
  // An error number of 0 would name no cause at all, so it is reported as a general input error.
  const int cause = srcgui::cause_of_errno(error != 0 ? error : EIO);
  return srcgui::kAnalyserFileErrorTexts.report[static_cast<size_t>(cause)];
}

// Reads the whole file into one block with a zero byte after it.
bool read_whole(const std::string& path, std::unique_ptr<uint8_t[]>& out, uint32_t& size, int& error) {
  plat::InputFileOptions options;
  // Keeps the size within 32 bits with room to spare, so that neither the cast below nor the added
  // zero byte can overflow.
  options.max = 0xFFFFFFF0u;
  options.note = false;
  options.spare = 1;
  options.map_from = SIZE_MAX;  // read, not mapped: the block is the caller's
  plat::InputFile in;
  const plat::InputFault fault = in.read(path, options);
  if (fault != plat::InputFault::kNone) {
    error = plat::input_fault_errno(fault, in.error_number());
    return false;
  }
  // The size is taken before release gives the block away.
  size = static_cast<uint32_t>(in.size());
  out = in.release();
  // Lands in the one spare byte asked for above, just behind the file's contents.
  out[size] = 0;
  return true;
}

// The nested records of an item: the chain 8 bytes after its start.
template <class Visit>
ana::WalkFault walk_nested(ana::Bytes item, Visit&& visit) {
  return ana::walk_chain(item, 8, item.size(), false, visit);
}

// Walks the buffer of `f` and records what the functions need; false with
// the fault in `what` when anything in it runs past its container.
bool parse_file(DbFile& f, std::string& what) {
  // Everything noted from here on is a view into this buffer or an offset in it, nothing is copied
  // out. The order of the parts matters: "#xre" fills the entities against which "#grf" is
  // checked.
  const ana::Bytes b = f.bytes();
  std::vector<ana::Section> sections;
  ana::WalkFault fault = ana::walk_sections(b, sections);
  auto fail = [&](const ana::WalkFault& w, const char* where) {
    what = std::string(where) + " at " + std::to_string(w.at) + ": " + w.what;
    return false;
  };
  if (!fault.ok) return fail(fault, "section chain");
  for (const ana::Section& s : sections) {
    const ana::Bytes body = b.subspan(s.at, s.size);
    ana::Bytes* slot = s.is("#log") ? &f.logSection
                       : s.is("#mac") ? &f.macSection
                       : s.is("#xre") ? &f.xreSection
                       : s.is("#grf") ? &f.grfSection
                       : s.is("#msg") ? &f.msgSection
                                      : nullptr;
    // The first section of a name counts and later ones are ignored, as are sections with other
    // names.
    if (slot && slot->empty()) *slot = body;
  }
  f.entities.clear();
  f.sourceFiles.clear();
  f.graphItems.clear();
  f.entityBlocks.clear();
  f.firstByName.clear();
  f.hasKind65 = false;
  f.macItem = {};
  std::string_view macPath;

  // "#mac": the main source's path in the kind-16 record of item 1.
  if (!f.macSection.empty()) {
    bool found = false;
    std::string nestedFault;
    fault = ana::walk_chain(f.macSection, 8, f.macSection.size(), true, [&](const ana::Record& r) {
      // Only the first item of kind 1 is looked into, but the walk goes on to the end, so that a
      // broken chain behind it is still noticed.
      if (r.kind != 1 || found) return true;
      found = true;
      // Without its 8-byte head.
      f.macItem = r.bytes.subspan(8);
      const ana::WalkFault inner = walk_nested(r.bytes, [&](const ana::Record& n) {
        if (n.kind != ana::kItemFile) return true;
        if (!ana::text_at(n.bytes, 12, n.size, macPath)) nestedFault = "path without its end";
        return false;
      });
      if (!inner.ok) nestedFault = inner.what;
      return true;
    });
    if (!fault.ok) return fail(fault, "#mac");
    if (!nestedFault.empty()) return fail({false, 0, nestedFault}, "#mac item 1");
  }

  // "#xre": every entity entry, checked whole.
  if (!f.xreSection.empty()) {
    // A visitor that returns false ends its walk, and that alone is no fault of the chain. The
    // reason is therefore kept here and tested apart from the result of the walk; the same holds
    // for "#grf" below.
    std::string bad;
    size_t badAt = 0;
    const ana::Bytes x = f.xreSection;
    fault = ana::walk_chain(x, 8, x.size(), true, [&](const ana::Record& block) {
      if (block.kind != ana::kBlockEntities) return true;
      std::vector<uint32_t>& offsets = f.entityBlocks.emplace_back();
      const ana::WalkFault inner = walk_nested(block.bytes, [&](const ana::Record& e) {
        // The inner walk counts from the start of the block, so the block's own place is added.
        // This offset is the entity's key, and the records in "#grf" refer to entities by it.
        const size_t at = block.at + e.at;  // in the section
        const ana::Bytes r = e.bytes;
        auto reject = [&](const char* why) {
          bad = why;
          badAt = at;
          return false;
        };
        if (r.size() < 16) return reject("entry shorter than its head");
        // Read into 64 bits, so that two large lengths cannot wrap round and pass the size check.
        // With lengths 5 and 9 the name takes bytes 16 to 20 and the type text 21 to 29, and the
        // entry needs at least 30 bytes.
        const uint64_t l1 = ana::get_u32(r, 8), l2 = ana::get_u32(r, 12);
        if (16 + l1 + l2 > r.size()) return reject("name and type past the entry");
        DbFile::Entity ent;
        ent.kind = static_cast<uint16_t>(e.kind);
        ent.flags = r[6];
        size_t after;
        if (l1 == 0 || !ana::text_at(r, 16, 16 + l1, ent.name, &after)) return reject("name without its zero byte");
        if (l2 && !ana::text_at(r, 16 + l1, 16 + l1 + l2, ent.declaration))
          return reject("type text without its zero byte");
        // Behind the texts such an entry has a count, that many references of 12 bytes, and a
        // trailer. In the example above the count is at 30; with 2 references the trailer starts
        // at 30 + 4 + 24 = 58 and needs 18 bytes, its value being at 66 and its flag at 75. The
        // count is read only once it is known to lie inside the entry.
        if (ent.kind == ana::kItemReferenced) {
          const uint64_t countAt = 16 + l1 + l2;
          if (countAt + 4 > r.size()) return reject("reference count past the entry");
          const uint64_t p = countAt + 4 + 12 * uint64_t{ana::get_u32(r, countAt)};
          if (p + 18 > r.size()) return reject("references past the entry");
          ent.trailerValue = ana::get_u16(r, p + 8);
          ent.trailerFlag = r[p + 17] & 1;
        }
        f.entities.emplace(static_cast<uint32_t>(at), ent);
        offsets.push_back(static_cast<uint32_t>(at));
        return true;
      });
      // A fault of the chain itself is taken over only if no entry gave a reason before, so the
      // first cause is the one reported.
      if (!inner.ok && bad.empty()) {
        bad = inner.what;
        badAt = block.at + inner.at;
      }
      return bad.empty();
    });
    if (!fault.ok) return fail(fault, "#xre");
    if (!bad.empty()) return fail({false, badAt, bad}, "#xre entry");
  }

  // "#grf": the file table, the function items and the assembly mark.
  if (!f.grfSection.empty()) {
    std::string bad;
    size_t badAt = 0;
    bool haveTable = false;
    const ana::Bytes g = f.grfSection;
    // Needs the entities of "#xre". Since a definition or call that refers to no entry is refused
    // here, loading and linking can look offsets up with at() and never miss.
    auto known = [&](uint32_t offset) { return f.entities.count(offset) != 0; };
    fault = ana::walk_chain(g, 8, g.size(), true, [&](const ana::Record& item) {
      auto reject = [&](const std::string& why, size_t at) {
        bad = why;
        badAt = item.at + at;
        return false;
      };
      ana::WalkFault inner;
      // The first item of kind 1 is the file table: a number at byte 8 and a path from byte 12, so
      // 13 bytes is the least, with room for the closing zero.
      if (item.kind == 1 && !haveTable) {
        haveTable = true;
        inner = walk_nested(item.bytes, [&](const ana::Record& n) {
          std::string_view path;
          if (n.size < 13 || !ana::text_at(n.bytes, 12, n.size, path)) return reject("file path without its end", n.at);
          f.sourceFiles.emplace_back(ana::get_u32(n.bytes, 8), path);
          return true;
        });
      } else if (item.kind == 65) {
        f.hasKind65 = true;
      } else if (item.kind == 64) {
        // One function: its first definition record and the entity offset of each call. An item
        // without a definition is kept too, and skipped when the functions are built.
        DbFile::GraphItem gi;
        gi.item = item.bytes;
        inner = walk_nested(item.bytes, [&](const ana::Record& n) {
          if (n.kind == ana::kItemFunctionHeader) {
            if (n.size < 32) return reject("definition record too short", n.at);
            if (!known(ana::get_u32(n.bytes, 12))) return reject("definition of no entry", n.at);
            if (gi.definition.empty()) gi.definition = n.bytes;
          } else if (n.kind == ana::kItemCallSite) {
            if (n.size < 12) return reject("call record too short", n.at);
            const uint32_t callee = ana::get_u32(n.bytes, 8);
            if (!known(callee)) return reject("call of no entry", n.at);
            // One entry for each call site, so a function called three times is here three times;
            // LinkCallees reduces them to one.
            gi.callees.push_back(callee);
          }
          return true;
        });
        f.graphItems.push_back(std::move(gi));
      }
      if (!inner.ok && bad.empty()) return reject(inner.what, inner.at);
      return bad.empty();
    });
    if (!fault.ok) return fail(fault, "#grf");
    if (!bad.empty()) return fail({false, badAt, bad}, "#grf item");
  }
  // One element for each entity block, at its default value for now.
  f.firstByName.resize(f.entityBlocks.size());

  // The preprocessing step of the suite writes "#mac" empty; the front end
  // puts the main source first into the file table.
  f.mainSourcePath = macPath;
  if (f.mainSourcePath.empty())
    for (const auto& [index, path] : f.sourceFiles)
      if (index == 0) {
        f.mainSourcePath = path;
        break;
      }
  return true;
}

}  // namespace

// The flag belongs to the entity, not to the function record. An external has no file, so it
// counts as not static.
bool DbFunction::isStatic() const {
  if (!file) return false;
  auto it = file->entities.find(entityOffset);
  return it != file->entities.end() && (it->second.flags & ana::kEntityStatic);
}

// Gives a bucket from 0 to bucketCount - 1. With 101 buckets "ab" goes 97, then (98 + 97 * 256) %
// 101 = 24930 % 101 = 84. An empty name gives 0, and so does a count of zero or less, which also
// avoids a division by zero.
int HashName(std::string_view name, int bucketCount) {
  if (bucketCount <= 0) return 0;
  int64_t h = 0;
  for (char ch : name) {
    // Taken as signed on every platform, so bytes from 0x80 up are negative everywhere. The sum
    // can then be negative, and the sign is dropped only at the end.
    const int64_t c = static_cast<int8_t>(ch);
    h = (c + h * 256) % bucketCount;  // the remainder keeps the dividend's sign
  }
  return static_cast<int>(h < 0 ? -h : h);
}

// Goes by the number of files, not of functions, and the result is strictly larger: 100 files give
// 101 buckets, 101 files give 131. Beyond the table the next prime is searched, so 1001 files
// start at 1002 and end at 1009.
int BucketCountFor(size_t fileCount) {
  for (int n : kBucketTable)
    if (static_cast<size_t>(n) > fileCount) return n;
  int n = static_cast<int>(fileCount) + 1;
  while (!is_prime(n)) ++n;
  return n;
}

// Fills loaded_ with the usable files and leaves buckets_ empty at the right size, so the caller
// has to index its functions afterwards. A bad file is reported and passed over; -1 comes back
// only if the folder cannot be listed or no file is left.
int AnalysisDatabase::scan(const LoadRequest& request, LoadReport& report, std::vector<std::string>* cppList) {
  if (cppList) cppList->clear();
  loaded_.clear();
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> names;
  fs::directory_iterator it(request.outputFolder, ec), end;
  // The error code version of the iterator is used, so a folder that is missing or cannot be read
  // ends the loop instead of throwing.
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 2 || name.compare(name.size() - 2, 2, ".q") != 0) continue;
    std::error_code dirError;
    // If the kind cannot be found out the name stays in the list, and the stat below reports the
    // cause.
    if (it->is_directory(dirError)) continue;
    names.push_back(name);
  }
  if (ec || names.empty()) {
    // Why the folder could not be listed, in the interface's words.
    const std::string why = ec ? ui::format_text(file_error_text_of(ec.value()), request.outputFolder) : std::string();
    report.messages.push_back({kTextNoDatabase, request.outputFolder, why});
    return -1;
  }
  // By name, so that every machine lists and lays out alike.
  std::sort(names.begin(), names.end());
  // Compared as plain text with the folder, one slash and the name, so the request has to spell
  // its paths the same way. Files that were not asked for are passed over without a message.
  const std::unordered_set<std::string> wanted(request.databaseFiles.begin(), request.databaseFiles.end());
  std::string folder = request.outputFolder;
  if (folder.empty() || folder.back() != '/') folder += '/';
  bool cppSeen = false;
  for (const std::string& name : names) {
    const std::string full = folder + name;
    if (!wanted.count(full)) continue;
    struct stat st;
    const bool stated = ::stat(full.c_str(), &st) == 0;
    // When stat failed errno still holds its reason, so nothing that could change it may come in
    // between. A file that exists but is not a regular one is reported as an invalid argument.
    if (!stated || !S_ISREG(st.st_mode)) {
      // A pipe or a device is never opened: reading it could wait forever.
      report.messages.push_back({file_error_text_of(stated ? EINVAL : errno), full, {}});
      report.unusable.push_back(full);
      continue;
    }
    // Shorter than a file's head: a run that was cut off. Named, and
    // offered for deletion as any database that cannot be used.
    if (st.st_size < 32) {
      report.messages.push_back({kTextBadDatabase, full, "cut short"});
      report.unusable.push_back(full);
      continue;
    }
    std::unique_ptr<uint8_t[]> buffer;
    uint32_t size = 0;
    int error = 0;
    if (!read_whole(full, buffer, size, error)) {
      report.messages.push_back({file_error_text_of(error), full, {}});
      report.unusable.push_back(full);
      continue;
    }
    // Checked again on the bytes read, as the file may have become shorter since stat. The tag in
    // bytes 4 to 7 can then be read without a further check.
    if (size < 32) {
      report.messages.push_back({kTextBadDatabase, full, "cut short"});
      report.unusable.push_back(full);
      continue;
    }
    const std::string_view tag(reinterpret_cast<const char*>(buffer.get() + 4), 4);
    if (tag == "#Cpp") {
      // The caller that collects them shows them; without a list the
      // refusal says why here, as every other one does.
      if (cppList) cppList->push_back(full);
      else report.messages.push_back({kTextBadDatabase, full, "made from C++ sources"});
      // Such a file is not listed as unusable, and if only such files were found the message that
      // there is no database is left out below.
      cppSeen = true;
      continue;
    }
    if (tag != "#C  ") {
      // A .q of another program: named, so the user knows why it is left out.
      report.messages.push_back({kTextBadDatabase, full, "no analysis database"});
      report.unusable.push_back(full);
      continue;
    }
    // The number of files accepted so far is the place of this one. Records left from an earlier
    // scan are taken up again in the same order, and a new one is parsed only past their end.
    const size_t slot = loaded_.size();
    if (slot == files_.size()) {
      DbFile fresh;
      fresh.buffer = std::move(buffer);
      fresh.size = size;
      std::string what;
      if (!parse_file(fresh, what)) {
        report.messages.push_back({kTextBadDatabase, full, what});
        report.unusable.push_back(full);
        continue;
      }
      // Moving the record hands on the pointer to the buffer, not its bytes, so the views that
      // parse_file noted stay valid.
      files_.push_back(std::move(fresh));
    } else {
      // The record keeps its buffer: the functions point into it. The new
      // bytes are still checked, so a file gone bad is refused as a new
      // one would be.
      DbFile probe;
      probe.buffer = std::move(buffer);
      probe.size = size;
      std::string what;
      if (!parse_file(probe, what)) {
        report.messages.push_back({kTextBadDatabase, full, what});
        report.unusable.push_back(full);
        continue;
      }
    }
    DbFile& record = files_[slot];
    record.fileName = name;
    loaded_.push_back(&record);
  }
  if (loaded_.empty()) {
    if (!cppSeen) report.messages.push_back({kTextNoDatabase, request.outputFolder, {}});
    return -1;
  }
  // Drops the old index with the old bucket count; pointers to functions are put back by the
  // caller.
  buckets_.assign(static_cast<size_t>(BucketCountFor(loaded_.size())), {});
  return 0;
}

// The ordinal is the position in functions_, and the graph searches use it as an index into their
// arrays of visited marks. Records may therefore only be added at the end or cleared all together.
DbFunction& AnalysisDatabase::appendFunction() {
  DbFunction& f = functions_.emplace_back();
  f.ordinal = functions_.size() - 1;
  return f;
}

// Needs the buckets that a successful scan has set up. Functions of one name keep the order in
// which they were added, which decides which of them a search meets first.
void AnalysisDatabase::index(DbFunction* f) {
  buckets_[static_cast<size_t>(HashName(f->name, bucketCount()))].push_back(f);
}

int AnalysisDatabase::LoadAnalysisDatabase(const LoadRequest& request, LoadReport& report,
                                           std::vector<std::string>* cppList) {
  // Cleared before the scan, so that a failed load leaves no functions of the last one behind.
  functions_.clear();
  linked_ = false;
  if (scan(request, report, cppList) != 0) return -1;
  for (DbFile* file : loaded_) {
    for (size_t i = 0; i < file->graphItems.size(); ++i) {
      const DbFile::GraphItem& gi = file->graphItems[i];
      if (gi.definition.empty()) continue;
      DbFunction& f = appendFunction();
      f.flags = kFunctionDefined;
      f.graphItem = i;
      f.file = file;
      f.macItem = file->macItem;
      f.definition = gi.definition;
      f.entityOffset = ana::get_u32(gi.definition, 12);
      f.sourcePath = file->mainSourcePath;
      // Cannot miss, as parse_file refuses a file whose definition names no entry.
      const DbFile::Entity& e = file->entities.at(f.entityOffset);
      f.name = std::string(e.name);
      f.label = f.name;
      const std::string_view defined = GetDbSourceFileName(f.definitionFileIndex(), *file);
      // The function's text lies in another file than the main source, as with one defined in a
      // header: sourcePath then names the header, and macSourcePath keeps the source that was
      // analysed.
      if (!defined.empty() && defined != file->mainSourcePath) {
        f.macSourcePath = std::string(file->mainSourcePath);
        f.sourceDiffers = 1;
        f.sourcePath = defined;
      }
      f.mainSourcePath = GetDbSourceFileName(0, *file);
      // Four bytes into the type text, as the return type comes first.
      if (e.declaration.size() > 4) {
        // For "int (char *)" the search starts at the bracket and yields "(char *)". Without a
        // bracket the function is left marked as having no parameter text.
        const size_t open = e.declaration.find('(', 4);
        if (open != std::string_view::npos) {
          f.hasParameterText = true;
          f.parameterText = std::string(e.declaration.substr(open));
        }
      }
      f.trailerValue = e.trailerValue;
      f.trailerFlag = e.kind == ana::kItemReferenced ? e.trailerFlag : 0;
      index(&f);
    }
  }
  return 0;
}

// Keeps the function records with their links and only renews the files and the index. The records
// are matched by position alone, so the walk has to go through files and items, and skip those
// without a definition, just as the load does.
int AnalysisDatabase::ReloadAnalysisDatabase(const LoadRequest& request, LoadReport& report,
                                             std::vector<std::string>* cppList) {
  if (scan(request, report, cppList) != 0) return -1;
  size_t next = 0;
  for (DbFile* file : loaded_)
    for (const DbFile::GraphItem& gi : file->graphItems) {
      if (gi.definition.empty()) continue;
      // More definitions than records: the rest has no record to be indexed.
      if (next == functions_.size()) return 0;
      index(&functions_[next++]);
    }
  return 0;
}

void AnalysisDatabase::LinkCallees() {
  // Records appended during the walk (the externals) are visited too.
  for (size_t i = 0; i < functions_.size(); ++i) {
    DbFunction& f = functions_[i];
    // Every record gets a fresh one, externals too, which is why this comes before they are
    // skipped.
    f.placement = std::make_unique<GraphPlacement>();
    if (f.external()) continue;
    // Holds the names already linked, so each callee is listed once however often it is called.
    // Starting from the present list, a second run adds nothing twice.
    std::unordered_set<std::string_view> listed;
    for (const DbFunction* c : f.callees) listed.insert(c->name);
    for (uint32_t offset : f.file->graphItems[f.graphItem].callees) {
      const std::string_view name = f.file->entities.at(offset).name;
      if (!listed.insert(name).second) continue;
      DbFunction* taken = nullptr;
      DbFunction* fallback = nullptr;
      // A definition at this very entry of the same file wins, then one of the same name from the
      // same file and source, or an external already made for the name; each of these ends the
      // search. Failing that, the first non-static definition is taken. If a.c and b.c each have a
      // static init, a call in b.c reaches the one in b.c, and a call from c.c reaches neither and
      // gets an external.
      for (DbFunction* g : buckets_[static_cast<size_t>(HashName(name, bucketCount()))]) {
        if (g->defined()) {
          if (g->file == f.file && g->entityOffset == offset) {
            taken = g;
            break;
          }
          if (g->name != name) continue;
          if (g->file == f.file && g->sourcePath == f.sourcePath) {
            taken = g;
            break;
          }
          if (!fallback && !g->isStatic()) fallback = g;
        } else if (g->name == name) {
          taken = g;
          break;
        }
      }
      if (!taken) taken = fallback;
      if (!taken) {
        // Indexed at once, so that later calls of the same name find this record instead of making
        // another.
        DbFunction& e = appendFunction();
        e.flags = kFunctionExternal;
        e.name = std::string(name);
        e.label = e.name;
        index(&e);
        taken = &e;
      }
      // The append above may not move f: a deque keeps its elements.
      f.callees.push_back(taken);
    }
  }
  linked_ = true;
}

// Goes through the functions one after the other, so a second entry for the same caller could only
// stand right behind the first; looking at the last element is enough. It adds to the lists
// without clearing them, so it belongs after LinkCallees, once for each load.
void AnalysisDatabase::LinkCallers() {
  for (DbFunction& f : functions_)
    for (DbFunction* c : f.callees)
      if (c->callers.empty() || c->callers.back() != &f) c->callers.push_back(&f);
}

// Walks upwards from callee to caller with a stack of its own, so a long chain of calls does not
// use up the program's. If main calls a and a calls b, main is reached from b. Asked for the start
// itself, it says yes only if a cycle leads back there.
bool AnalysisDatabase::CanReachThroughCallers(const DbFunction* from, const DbFunction* target) const {
  std::vector<char> seen(functions_.size(), 0);
  std::vector<const DbFunction*> stack{from};
  while (!stack.empty()) {
    const DbFunction* cur = stack.back();
    stack.pop_back();
    for (const DbFunction* p : cur->callers) {
      if (p == target) return true;
      if (!seen[p->ordinal]) {
        seen[p->ordinal] = 1;
        stack.push_back(p);
      }
    }
  }
  return false;
}

// Tells whether f is reached again through at least one other function. With a calling b and b
// calling a, both are recursive; a function that merely calls itself is not, as its own entry
// among the callers is passed over.
bool AnalysisDatabase::IsRecursiveFunction(const DbFunction* f) const {
  // Shared by the walks from all callers: what one of them has searched without meeting f need not
  // be searched again.
  std::vector<char> seen(functions_.size(), 0);
  std::vector<const DbFunction*> stack;
  for (const DbFunction* c : f->callers) {
    if (c == f) continue;
    stack.push_back(c);
    while (!stack.empty()) {
      const DbFunction* cur = stack.back();
      stack.pop_back();
      for (const DbFunction* p : cur->callers) {
        if (p == f) return true;
        if (!seen[p->ordinal]) {
          seen[p->ordinal] = 1;
          stack.push_back(p);
        }
      }
    }
  }
  return false;
}

std::vector<const DbFunction*> AnalysisDatabase::CollectCallTree(const DbFunction* f) const {
  // Each function once: the list only decides which sources to analyse
  // again, and a function reached along every path of a shared sub-tree
  // would make it as long as the paths are many.
  std::vector<const DbFunction*> out{f};
  std::vector<char> seen(functions_.size(), 0);
  seen[f->ordinal] = 1;
  std::vector<const DbFunction*> stack{f};
  while (!stack.empty()) {
    const DbFunction* cur = stack.back();
    stack.pop_back();
    // Recursive callees are left out, and with them whatever is reached only through them. If main
    // calls a, and a and b call each other, the list is main alone. The starting function is
    // always in it, recursive or not.
    for (const DbFunction* q : cur->callees) {
      if (seen[q->ordinal] || IsRecursiveFunction(q)) continue;
      seen[q->ordinal] = 1;
      out.push_back(q);
      stack.push_back(q);
    }
  }
  return out;
}

std::vector<CProjectFile*> AnalysisDatabase::CollectFunctionSourceFiles(
    const DbFunction* f, bool withCallees, const std::vector<CProjectFile*>& projectFiles,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& includes) const {
  // Without a function all of them are looked at, and withCallees has no effect.
  std::vector<const DbFunction*> candidates;
  if (f && withCallees) candidates = CollectCallTree(f);
  else if (f) candidates = {f};
  else
    for (const DbFunction& g : functions_) candidates.push_back(&g);
  std::vector<CProjectFile*> out;
  // Keeps the list free of doubles, as many functions share one source.
  auto add = [&](CProjectFile* entry) {
    for (CProjectFile* e : out)
      if (e->path() == entry->path()) return;
    out.push_back(entry);
  };
  auto entry_of = [&](std::string_view path) -> CProjectFile* {
    for (CProjectFile* e : projectFiles)
      if (e->path() == path) return e;
    return nullptr;
  };
  // The casts are needed because tolower is undefined for negative values, which a plain char can
  // hold.
  auto same_nocase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const DbFunction* c : candidates) {
    if (!c->defined() || !c->reanalysisMark) continue;
    CProjectFile* entry = entry_of(c->sourcePath);
    if (!entry) continue;
    // A header leads to the sources that include it: a marked function in x.h, included by a.c and
    // b.c, adds both. The break only ends the list of one source, since one hit there is enough,
    // and the next source is still looked at. A source that is not in the project is left out.
    if (entry->kind == kKindHeader) {
      for (const auto& [source, headers] : includes)
        for (const std::string& h : headers)
          if (same_nocase(h, entry->path())) {
            if (CProjectFile* s = entry_of(source)) add(s);
            break;
          }
    } else {
      add(entry);
    }
  }
  return out;
}

// The view points into the file's buffer and is good only as long as that is. An unknown index
// gives an empty view.
std::string_view AnalysisDatabase::GetDbSourceFileName(uint32_t index, const DbFile& file) const {
  for (const auto& [i, path] : file.sourceFiles)
    if (i == index) return path;
  return {};
}

DbFunction* AnalysisDatabase::FindFunction(std::string_view name) const {
  // Before the first load there are no buckets, and even bucket 0 would be out of range.
  if (buckets_.empty()) return nullptr;
  for (DbFunction* f : buckets_[static_cast<size_t>(HashName(name, bucketCount()))])
    if (f->name == name) return f;
  return nullptr;
}

// The whole bucket, for callers that need every function of a name; other names can be among them,
// so the caller has to compare. The empty list is static because a reference to it is returned.
const std::vector<DbFunction*>& AnalysisDatabase::FunctionBucket(std::string_view name) const {
  static const std::vector<DbFunction*> kNone;
  if (buckets_.empty()) return kNone;
  return buckets_[static_cast<size_t>(HashName(name, bucketCount()))];
}

// All pointers and views handed out before are void after this. Emptying files_ also makes the
// next scan take its contents from the disk instead of keeping the old buffers.
void AnalysisDatabase::FreeAnalysisDatabase() {
  functions_.clear();
  loaded_.clear();
  files_.clear();
  buckets_.clear();
  linked_ = false;
}

// The one database of the program, made at the first call.
AnalysisDatabase& TheAnalysisDatabase() {
  static AnalysisDatabase db;
  return db;
}

// Returns how many values the item has and where they are: 1 with the value itself for the single
// kinds, the stored count for the list kinds, 0 for any other kind or an item that is too short.
int64_t GetDbItemData(ana::Bytes item, DbItemValue& value) {
  const uint16_t type = ana::get_u16(item, 4);
  if (type == 0x20 || type == 0x21 || (type >= 0x30 && type <= 0x33)) {
    if (item.size() < 20) return 0;
    value.value16 = ana::get_u16(item, 12);
    value.value32 = ana::get_u32(item, 16);
    value.endMark = type <= 0x21;
    return 1;
  }
  if (type >= 0x40 && type <= 0x44) {
    // The count follows two texts whose lengths are at 8 and 12, so lengths 5 and 9 put it at 30
    // and the data at 34. The sum is made in 64 bits so that it cannot wrap before the check.
    const uint64_t at = 16 + uint64_t{ana::get_u32(item, 8)} + ana::get_u32(item, 12);
    if (at + 4 > item.size()) return 0;
    value.dataOffset = static_cast<size_t>(at + 4);
    return ana::get_u32(item, static_cast<size_t>(at));
  }
  return 0;
}

const char* FindDbNameById(const AnalysisDatabase&, uint32_t) { return nullptr; }
const uint8_t* FindDbNodeById(uint32_t) { return nullptr; }

}  // namespace cinspect
