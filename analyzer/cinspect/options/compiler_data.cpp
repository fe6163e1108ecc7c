/*
 * Moves one family's compile options between the settings record, the members edited here, a
 * binary data image and the compiler's command line. Load fills the members from the record and
 * writes the image to the data file, or keeps it as a string when no file is wanted; ReadDataFile
 * takes the members back from whichever of the two in_memory_ selects. StoreToSettings returns the
 * members to the record, and BuildSwitchText renders them as switches. Load has to come first,
 * because reading an image replaces entries of section lists that Load has made. data_image and
 * read_image share one layout and must change together.
 */
#include "analyzer/cinspect/options/compiler_data.h"

#include <cstring>

#include "analyzer/cinspect/app/whole_file.h"
#include "common/ui/model/prompts.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

// The section slots of each family in the order the lists are made.
std::vector<int> kinds_in_list_order(int family) {
  // The same kinds as the family's kinds_used mask: 0x22B has bits 0, 1, 3, 5 and 9 set. The image
  // is read back by position in this order, so another order would put the sections of an existing
  // file under the wrong kinds.
  switch (family) {
    case FAMILY_742: return {0, 1, 3, 5, 9};
    case FAMILY_318: return {0, 1, 3, 5, 6, 8, 9};
    case FAMILY_513: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    default: return {};
  }
}

int kind_index(const std::string& kind) {
  for (int i = 0; i < kSectionKindCount; ++i)
    if (kind == kSectionKinds[i]) return i;
  return -1;
}

// Families with fewer than six types end their row in null pointers. Such a slot gives an empty
// name, as an index outside the row does: index 4 is empty for FAMILY_742 but "DIRCONST" for
// FAMILY_513.
std::string type_name(int family, int type_index) {
  const auto& types = kFamilies[family].section_types;
  if (type_index < 0 || type_index >= static_cast<int>(types.size()) || types[type_index] == nullptr) return {};
  return types[type_index];
}

// An empty folder stays empty, because a lone slash would turn the file name into a path from the
// root.
std::string with_separator(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

// Little-endian fields of the image.
void put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}
// Each byte passes through unsigned char, since a plain char of 0x80 or more could be negative and
// would set the bits above it. The caller has to make sure that four bytes are there.
uint32_t get32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}
uint8_t byte_at(const std::string& b, size_t at) { return static_cast<uint8_t>(b[at]); }
// Rounds down, so callers add their room first: a block end at 46 gives round8(46 + 9) = 48, and
// one at 47 gives 56. With 9 added, the result is 2 to 9 bytes past the end.
constexpr size_t round8(size_t n) { return n & ~size_t{7}; }
bool bit(uint8_t v, int n) { return (v >> n & 1u) != 0; }

// A bare block head of size 8 tagged 'E'. read_image leaves its loops at a tag other than the one
// it expects, and this block supplies it.
void end_block(std::string& b) {
  const size_t at = b.size();
  b.append(8, '\0');
  put32(b, at, 8);
  b[at + 4] = '#';
  b[at + 5] = 'E';
}

constexpr const char* kMissingDataFile = "Cannot find compiler data file!";

}  // namespace

// The slot in the record is found by Kind, not by the place in the list. An absent name or address
// becomes an empty string, which AddSection turns back into an absent one.
void CCompOptSection::StoreToSettings(OutputSettings& block) const {
  const int k = kind_index(Kind);
  if (k < 0) return;
  block.OutputSecName[k] = Name.value_or("");
  block.OutputSecType[k] = TypeIndex;
  block.OutputSecAddr[k] = Address.value_or("");
}

void CCompOptLevelData::LoadFromSettings(const OptLevelPreset& p) {
  // The reset on the next line wipes these two as well, and the branches below need them. Fields
  // that the family does not use are thus left at their defaults.
  const int family = Family, level = Level;
  *this = CCompOptLevelData{};
  Family = family;
  Level = level;
  if (Family == FAMILY_ANSI32) return;
  Floating = p.OptFloating;
  if (Family == FAMILY_742) {
    CodeAddress = p.OptCodeAddress;
    DataAddress = p.OptDataAddress;
    StaticData = p.OptStaticData;
    Param = p.OptParam;
    Schedule = p.OptSchedule;
  } else if (Level > 0) {
    // OptParam has two meanings: Param for FAMILY_742, and ParamArea for FAMILY_513 and
    // FAMILY_318, which have none at level 0.
    ParamArea = p.OptParam;
  }
  // Outside FAMILY_742, level 0 carries nothing but Floating.
  if (Level == 0 && Family != FAMILY_742) return;
  Eopt = p.OptEopt;
  Alias = p.OptAlias;
  UnRoll = p.OptUnRoll;
  InlineStdFunc = p.OptInlineStdFunc;
  InlineAllFunc = p.OptInlineAllFunc;
  InlineFunc = p.OptInlineFunc;
  SpecifyFuncs = p.OptSpecifyFunc;
  InlineLine = p.OptInlineLine;
  SpecifyLine = p.OptSpecifyLine;
}

// Takes the same branches as LoadFromSettings, so a preset field that was not loaded for this
// family and level keeps its value in the record.
void CCompOptLevelData::StoreToSettings(OptLevelPreset& p) const {
  if (Family == FAMILY_ANSI32) return;
  p.OptFloating = Floating;
  if (Family == FAMILY_742) {
    p.OptCodeAddress = CodeAddress;
    p.OptDataAddress = DataAddress;
    p.OptStaticData = StaticData;
    p.OptParam = Param;
    p.OptSchedule = Schedule;
  } else if (Level > 0) {
    p.OptParam = ParamArea;
  }
  if (Level == 0 && Family != FAMILY_742) return;
  p.OptEopt = Eopt;
  p.OptAlias = Alias;
  p.OptUnRoll = UnRoll;
  p.OptInlineStdFunc = InlineStdFunc;
  p.OptInlineAllFunc = InlineAllFunc;
  p.OptInlineFunc = InlineFunc;
  p.OptSpecifyFunc = SpecifyFuncs;
  // The project file's reader goes by the count, so it has to follow the list.
  p.OptSpecifyFuncCnt = static_cast<int>(SpecifyFuncs.size());
  p.OptInlineLine = InlineLine;
  p.OptSpecifyLine = SpecifyLine;
}

void CCompilerData::AddSection(const std::string& kind, const std::string& name, const std::string& type_name,
                               const std::string& address, uint8_t type_index, std::vector<CCompOptSection>& list) {
  CCompOptSection s;
  s.Kind = kind;
  if (!name.empty()) s.Name = name;
  s.TypeName = type_name;
  if (!address.empty()) s.Address = address;
  s.TypeIndex = type_index;
  list.push_back(std::move(s));
}

// Changes an existing entry and keeps its Kind; the list never grows here. For FAMILY_513 a
// negative memory model becomes a huge size_t and fails the range test, while the other families
// ignore the argument and use list 0.
bool CCompilerData::ReplaceSection(size_t position, const std::string& name, const std::string& type_name,
                                   const std::string& address, uint8_t type_index, int memory_model) {
  const size_t model = Family == FAMILY_513 ? static_cast<size_t>(memory_model) : 0;
  if (model >= SectionLists.size() || position >= SectionLists[model].size()) return false;
  CCompOptSection& s = SectionLists[model][position];
  s.Name = name.empty() ? std::nullopt : std::optional<std::string>(name);
  s.TypeName = type_name;
  s.Address = address.empty() ? std::nullopt : std::optional<std::string>(address);
  s.TypeIndex = type_index;
  return true;
}

// Family must be set before the call, as it selects the file name, the section kinds and the
// number of output blocks. The result is false only when the data file cannot be written.
bool CCompilerData::Load(const CCompOptSettings& s, const std::string& project_folder, int memory_model,
                         bool write_file) {
  project_folder_ = project_folder;
  in_memory_ = !write_file;
  DataFilePath = with_separator(project_folder) + kFamilies[Family].data_file;
  // With the old file gone first, a write that creates nothing leaves a missing file behind, not
  // one with earlier options.
  if (write_file && plat::input_state(DataFilePath) == plat::InputState::kReadable) ::remove(DataFilePath.c_str());
  WarningLevel = s.WarningLevel;
  LanguageLevel = Family == FAMILY_ANSI32 ? 1 : s.LanguageLevel;
  MemoryModel = Family == FAMILY_513 ? memory_model : 0;
  Language = s.Language;
  ExecMode = s.ExecMode;
  OptimizeLevel = s.OptimizeLevel;
  DebugInfo = s.DebugInfo;
  DefaultOptionFile = s.DefaultOptionFile;
  StackInfo = s.StackInfo;
  OtherOptionsText.clear();
  // Bounded by the count and by the list, whichever is shorter. Each option is followed by a
  // space, so "-a" and "-b" become "-a -b ", the form StoreToSettings splits again.
  for (int i = 0; i < s.OtherOptCnt && i < static_cast<int>(s.OtherOption.size()); ++i)
    OtherOptionsText += s.OtherOption[i] + " ";
  LangSignChar = s.LangSignChar;
  LangSignBit = s.LangSignBit;
  LangIntLib = s.LangIntLib;
  LangVolatile = s.LangVolatile;
  LangITRON = s.LangITRON;
  CommentIn = s.CommentIn;
  IncludeList = s.IncludeList;
  MacroList = s.MacroList;
  CComment = s.Outputs[0].OutputCComment;
  AssembleList = s.Outputs[0].OutputAssembleList;
  // Output block 0 has its own two members above; blocks 1 to 3 go to places 0 to 2 here, and
  // StoreToSettings undoes the same shift.
  for (int m = 0; m < 3; ++m) {
    ModelCComment[m] = Family == FAMILY_513 ? s.Outputs[m + 1].OutputCComment : 0;
    ModelAssembleList[m] = Family == FAMILY_513 ? s.Outputs[m + 1].OutputAssembleList : 0;
  }
  for (auto& list : SectionLists) list.clear();
  // FAMILY_513 fills four lists of ten sections, FAMILY_742 one of five, and FAMILY_ANSI32 has no
  // block, so its lists stay empty.
  const int blocks = kFamilies[Family].output_blocks;
  for (int b = 0; b < blocks; ++b)
    for (int kind : kinds_in_list_order(Family)) {
      const OutputSettings& o = s.Outputs[b];
      AddSection(kSectionKinds[kind], o.OutputSecName[kind], type_name(Family, o.OutputSecType[kind]),
                 o.OutputSecAddr[kind], static_cast<uint8_t>(o.OutputSecType[kind]), SectionLists[b]);
    }
  for (int level = 0; level < kLevelCount; ++level) {
    // LoadFromSettings branches on the family and level, so both are set before it runs.
    LevelData[level].Family = Family;
    LevelData[level].Level = level;
    LevelData[level].LoadFromSettings(s.Levels[level]);
  }
  if (!write_file) {
    in_memory_image_ = data_image();
    return true;
  }
  return WriteDataFile();
}

// The text is returned whether or not a file is written; nullopt means that a wanted file could
// not be written.
std::optional<std::string> CCompilerData::BuildSwitchText(bool write_file, const std::string& option_file) const {
  std::string t;
  t += ExecMode != 0 ? " -S" : " -P";
  t += " -w " + std::to_string(WarningLevel);
  // Levels 5 and 6 are Z and P, written as a numbered level with a size or speed switch. A
  // negative level gives no -O switch.
  if (OptimizeLevel >= 0 && OptimizeLevel <= 4) t += " -O" + std::to_string(OptimizeLevel);
  else if (OptimizeLevel == 5) t += " -O3 -K SIZE";
  else if (OptimizeLevel > 5) t += " -O4 -K SPEED";
  if (DebugInfo != 0) t += " -g";
  if (DefaultOptionFile != 0) t += " -Xdof";
  if (StackInfo != 0) t += " -INF STACK";
  t += LanguageLevel != 0 ? " -J c" : " -J a";
  if (CommentIn != 0) t += " -C";
  if (Family != FAMILY_ANSI32) {
    t += LangSignChar != 0 ? " -K SCHAR" : " -K UCHAR";
    t += LangSignBit != 0 ? " -K SBIT" : " -K UBIT";
    if (LangIntLib == 0) t += " -K NOINTLIB";
    if (LangVolatile == 0) t += " -K NOVOLATILE";
    if (LangITRON != 0) t += " -K VANTOS";
    if (CComment != 0) t += " -INF SRCIN";
    if (AssembleList != 0) t += " -INF LIST";
    if (!OtherOptionsText.empty()) t += " " + OtherOptionsText;
    // Held to 0 to 6 as an index into LevelData: -1 uses level 0 and 9 uses level 6.
    const int level = OptimizeLevel < 0 ? 0 : OptimizeLevel >= kLevelCount ? kLevelCount - 1 : OptimizeLevel;
    const CCompOptLevelData& l = LevelData[level];
    if (Family == FAMILY_742) {
      t += l.Param != 0 ? " -K DARG" : " -K SARG";
      t += l.CodeAddress != 0 ? " -K LONGADDRESS=CODE" : " -K SHORTADDRESS=CODE";
      t += l.DataAddress != 0 ? " -K LONGADDRESS=DATA" : " -K SHORTADDRESS=DATA";
    } else if (l.ParamArea != 0) {
      t += " -K ADDSP";
    }
    if (Family == FAMILY_742) t += l.StaticData == 0 ? " -K A1" : l.StaticData == 1 ? " -K A4" : " -K A8";
    t += l.Floating != 0 ? " -K FCONST" : " -K DCONST";
    if (l.Eopt != 0) t += " -K EOPT";
    t += l.Alias != 0 ? " -K ALIAS" : " -K NOALIAS";
    if (Family == FAMILY_742) t += l.Schedule != 0 ? " -K SCHEDULE" : " -K NOSCHEDULE";
    if (l.UnRoll == 0) t += " -K NOUNROLL";
    if (l.InlineStdFunc != 0) t += " -K LIB";
    // Inlining everything replaces both the named functions and the automatic line limit, so
    // neither is given with it.
    if (l.InlineAllFunc != 0) {
      t += " -x-";
    } else {
      if (l.InlineFunc != 0)
        for (const std::string& f : l.SpecifyFuncs) t += " -x " + f;
      if (l.InlineLine != 0) t += " -xauto " + std::to_string(l.SpecifyLine);
    }
    const size_t model = Family == FAMILY_513 && MemoryModel >= 0 && MemoryModel < kOutputCount ? MemoryModel : 0;
    for (const CCompOptSection& s : SectionLists[model]) {
      // A section without a name gets no switch. With kind CODE, name PROG, type CODE and address
      // 1000 the result is " -s CODE=PROG,CODE,1000".
      if (!s.Name) continue;
      t += " -s " + s.Kind + "=" + *s.Name + "," + s.TypeName;
      if (s.Address) t += "," + *s.Address;
    }
  }
  if (write_file && !write_whole_file(option_file, option_file_text(t))) return std::nullopt;
  return t;
}

// Starts a new line at each space that stands before a dash and keeps other spaces, so a switch
// stays with its argument: " -P -w 1 -O2" becomes the lines "-P", "-w 1" and "-O2".
std::string option_file_text(const std::string& switches) {
  std::string out;
  for (size_t i = 0; i < switches.size(); ++i) {
    if (switches[i] == ' ' && i + 1 < switches.size() && switches[i + 1] == '-') out += '\n';
    else out += switches[i];
  }
  if (!out.empty() && out.front() == '\n') out.erase(0, 1);
  return out;
}

// The image is a header with the free option text, one 'O' block per output block, an 'E' block,
// padding, seven 'L' blocks, another 'E' block and padding. Each block starts with its own size.
// FAMILY_ANSI32 has the header and zero bytes only: with no option text h is 40, l is 48 and the
// total is 56.
std::string CCompilerData::data_image() const {
  // Counts the closing zero byte, so an empty text has length 1; read_image therefore takes text
  // only from a length above 1.
  const size_t text_length = OtherOptionsText.size() + 1;
  const size_t h = round8(text_length + 40);
  std::string b(h, '\0');
  b[4] = '#';
  b[5] = '#';
  b[6] = static_cast<char>((Family & 0xF) | (MemoryModel & 0x3) << 4);
  // Two values share the byte: warning level 8 with optimisation level 6 gives 0x68.
  b[8] = static_cast<char>((WarningLevel & 0xF) | (OptimizeLevel & 0xF) << 4);
  // The masks keep the lowest bit, so these flags have to be 0 or 1; a 2 would be stored as 0.
  b[9] = static_cast<char>((ExecMode & 1) | (DebugInfo & 1) << 1 | (DefaultOptionFile & 1) << 2 | (StackInfo & 1) << 3);
  b[12] = static_cast<char>((LangSignChar & 1) | (LangSignBit & 1) << 1 | (LanguageLevel & 3) << 2 |
                            (LangIntLib & 1) << 4 | (LangVolatile & 1) << 5 | (LangITRON & 1) << 6 | (CComment & 1) << 7);
  b[13] = static_cast<char>((AssembleList & 1) | (CommentIn & 1) << 2);
  put32(b, 20, static_cast<uint32_t>(text_length));
  put32(b, 24, static_cast<uint32_t>(h));
  std::memcpy(&b[kDataHeaderSize], OtherOptionsText.data(), OtherOptionsText.size());
  size_t l = h + 8;
  if (Family != FAMILY_ANSI32) {
    const int blocks = kFamilies[Family].output_blocks;
    for (int m = 0; m < blocks; ++m) {
      const size_t at = b.size();
      b.append(8, '\0');
      b[at + 4] = '#';
      b[at + 5] = 'O';
      b[at + 6] = static_cast<char>(Family == FAMILY_513 ? (m & 3) : 0);
      b[at + 7] = static_cast<char>(SectionLists[m].size() & 0xFF);
      for (const CCompOptSection& s : SectionLists[m]) {
        // Each of the four fields ends in '*', which read_image splits at, so no field may contain
        // one. The type index and a zero byte follow.
        b += s.Kind + "*" + s.Name.value_or("") + "*" + s.TypeName + "*" + s.Address.value_or("") + "*";
        b += static_cast<char>(s.TypeIndex);
        b += '\0';
      }
      // The size includes the eight bytes of the head and is known only now, so it is filled in
      // last.
      put32(b, at, static_cast<uint32_t>(b.size() - at));
    }
    end_block(b);
    l = round8(b.size() + 1 + 8);
    b.resize(l, '\0');
    for (const CCompOptLevelData& d : LevelData) {
      const size_t at = b.size();
      b.append(20, '\0');
      b[at + 4] = '#';
      b[at + 5] = 'L';
      // The level takes the low three bits, and FAMILY_742 packs its own settings above them:
      // level 2 with CodeAddress 1 and StaticData 2 gives 0x4A. The other families put ParamArea
      // in byte 9.
      uint8_t b6 = static_cast<uint8_t>(d.Level & 7);
      if (Family == FAMILY_742)
        b6 |= static_cast<uint8_t>((d.CodeAddress & 1) << 3 | (d.DataAddress & 1) << 4 | (d.StaticData & 3) << 5 |
                                   (d.Param & 1) << 7);
      b[at + 6] = static_cast<char>(b6);
      b[at + 7] = static_cast<char>((d.Floating & 1) | (d.Eopt & 1) << 1 | (d.Alias & 1) << 2 | (d.Schedule & 1) << 3 |
                                    (d.UnRoll & 1) << 5 | (d.InlineStdFunc & 1) << 6);
      b[at + 8] = static_cast<char>((d.InlineFunc & 1) | (d.InlineAllFunc & 1) << 1 | (d.InlineLine & 1) << 2);
      if (Family != FAMILY_742) b[at + 9] = static_cast<char>(d.ParamArea & 1);
      put32(b, at + 12, static_cast<uint32_t>(d.SpecifyLine));
      // Counts the names with their zero bytes: "ab" and "c" make 5, and the block size becomes
      // 25.
      size_t names = 0;
      for (const std::string& f : d.SpecifyFuncs) {
        b += f;
        b += '\0';
        names += f.size() + 1;
      }
      put32(b, at + 16, static_cast<uint32_t>(names));
      put32(b, at, static_cast<uint32_t>(20 + names));
    }
    end_block(b);
  }
  const size_t total = Family == FAMILY_ANSI32 ? l + 8 : round8(b.size() + 1 + 8);
  b.resize(total, '\0');
  put32(b, 28, static_cast<uint32_t>(l));
  put32(b, 0, static_cast<uint32_t>(total));
  return b;
}

bool CCompilerData::WriteDataFile() const {
  if (in_memory_) {
    in_memory_image_ = data_image();
    return true;
  }
  return write_whole_file(DataFilePath, data_image());
}

bool CCompilerData::read_image(const std::string& b) {
  // Every offset is checked against the image before it is read: a cut
  // or damaged file is refused whole and the object stays as it was.
  if (b.size() < kDataHeaderSize || b[4] != '#' || b[5] != '#') return false;
  // The copy carries over what the image does not hold, such as Language, the include and macro
  // lists and the kinds of the sections.
  CCompilerData d = *this;
  const uint32_t text_length = get32(b, 20), h = get32(b, 24), l = get32(b, 28);
  // Offsets equal to the image size still pass here; the loops below test for room for a block
  // head before they read one.
  if (text_length > b.size() || kDataHeaderSize + text_length > b.size() || h > b.size() || l > b.size()) return false;
  d.MemoryModel = Family == FAMILY_513 ? byte_at(b, 6) >> 4 & 3 : 0;
  d.WarningLevel = byte_at(b, 8) & 0xF;
  d.OptimizeLevel = byte_at(b, 8) >> 4;
  const uint8_t b9 = byte_at(b, 9), b12 = byte_at(b, 12), b13 = byte_at(b, 13);
  d.ExecMode = bit(b9, 0), d.DebugInfo = bit(b9, 1), d.DefaultOptionFile = bit(b9, 2), d.StackInfo = bit(b9, 3);
  d.LangSignChar = bit(b12, 0), d.LangSignBit = bit(b12, 1), d.LanguageLevel = b12 >> 2 & 3;
  d.LangIntLib = bit(b12, 4), d.LangVolatile = bit(b12, 5), d.LangITRON = bit(b12, 6), d.CComment = bit(b12, 7);
  d.AssembleList = bit(b13, 0), d.CommentIn = bit(b13, 2);
  if (text_length > 1) {
    const char* text = b.data() + kDataHeaderSize;
    d.OtherOptionsText.assign(text, strnlen(text, text_length));
  } else {
    d.OtherOptionsText.clear();
  }
  if (Family != FAMILY_ANSI32) {
    size_t at = h;
    const size_t blocks = Family == FAMILY_513 ? kOutputCount : 1;
    for (size_t n = 0; n < blocks; ++n) {
      if (at + 8 > b.size() || b[at + 4] != '#' || b[at + 5] != 'O') {
        // The first section block is required. For FAMILY_513 a later one may be absent, and the
        // lists it would have filled keep their entries.
        if (n == 0) return false;
        break;
      }
      const uint32_t size = get32(b, at);
      if (size < 8 || size > b.size() - at) return false;
      // The block names its own memory model, so the order of the blocks does not matter.
      const int model = Family == FAMILY_513 ? byte_at(b, at + 6) & 3 : 0;
      const size_t count = byte_at(b, at + 7);
      size_t p = at + 8;
      const size_t end = at + size;
      for (size_t i = 0; i < count; ++i) {
        std::array<std::string, 4> parts;
        for (std::string& part : parts) {
          const size_t star = b.find('*', p);
          // A star at or past the end belongs to a later block, so the field is cut off.
          if (star == std::string::npos || star >= end) return false;
          part = b.substr(p, star - p);
          p = star + 1;
        }
        if (p + 2 > end) return false;
        // The entry is chosen by position, and the kind in parts[0] is not used. Entries beyond
        // the list are refused by ReplaceSection and passed over.
        d.ReplaceSection(i, parts[1], parts[2], parts[3], byte_at(b, p), model);
        p += 2;
      }
      at = end;
    }
    // Padding lies between the section blocks and the levels, so reading goes on from the stored
    // offset.
    at = l;
    while (at + 20 <= b.size() && b[at + 4] == '#' && b[at + 5] == 'L') {
      const uint32_t size = get32(b, at), names = get32(b, at + 16);
      // A size of at least 20 keeps the subtraction from wrapping and makes the loop advance.
      if (size < 20 || size > b.size() - at || names > size - 20) return false;
      const uint8_t b6 = byte_at(b, at + 6), b7 = byte_at(b, at + 7), b8 = byte_at(b, at + 8);
      // Three bits can hold 7, which has no entry, so it goes to the last level.
      CCompOptLevelData& ld = d.LevelData[(b6 & 7) < kLevelCount ? (b6 & 7) : kLevelCount - 1];
      ld.CodeAddress = bit(b6, 3), ld.DataAddress = bit(b6, 4), ld.StaticData = b6 >> 5 & 3, ld.Param = bit(b6, 7);
      ld.Floating = bit(b7, 0), ld.Eopt = bit(b7, 1), ld.Alias = bit(b7, 2), ld.Schedule = bit(b7, 3);
      ld.UnRoll = bit(b7, 5), ld.InlineStdFunc = bit(b7, 6);
      ld.InlineFunc = bit(b8, 0), ld.InlineAllFunc = bit(b8, 1), ld.InlineLine = bit(b8, 2);
      if (Family != FAMILY_742) ld.ParamArea = bit(byte_at(b, at + 9), 0);
      ld.SpecifyLine = static_cast<int>(get32(b, at + 12));
      ld.SpecifyFuncs.clear();
      size_t p = at + 20;
      const size_t end = p + names;
      while (p < end) {
        const size_t z = b.find('\0', p);
        if (z == std::string::npos || z >= end) return false;
        ld.SpecifyFuncs.push_back(b.substr(p, z - p));
        p = z + 1;
      }
      at += size;
    }
  }
  *this = std::move(d);
  return true;
}

// Only a missing file brings up the message; one that cannot be read or is damaged just gives
// false.
bool CCompilerData::ReadDataFile() {
  if (in_memory_) return read_image(in_memory_image_);
  const plat::InputState state = plat::input_state(DataFilePath);
  if (state == plat::InputState::kMissing) {
    ui::message_box(kMissingDataFile, ui::Icon::kError, ui::Buttons::kOk);
    return false;
  }
  std::string bytes;
  if (state != plat::InputState::kReadable || !read_whole_file(DataFilePath, bytes)) return false;
  return read_image(bytes);
}

// If no image can be read, the members are filled from s again and the image is made anew, in the
// same place as before. The folder is the one kept by the last Load.
void CCompilerData::Restore(const CCompOptSettings& s, int memory_model) {
  if (!ReadDataFile()) Load(s, project_folder_, memory_model, !in_memory_);
}

// LanguageLevel is not written back, so s keeps the one it has.
void CCompilerData::StoreToSettings(CCompOptSettings& s) const {
  s.Language = Language;
  s.WarningLevel = WarningLevel;
  s.ExecMode = ExecMode;
  s.OptimizeLevel = OptimizeLevel;
  s.DebugInfo = DebugInfo;
  s.DefaultOptionFile = DefaultOptionFile;
  s.StackInfo = StackInfo;
  s.OtherOption.clear();
  size_t start = 0;
  for (size_t i = 0; i < OtherOptionsText.size(); ++i)
    if (OtherOptionsText[i] == ' ') {
      s.OtherOption.push_back(OtherOptionsText.substr(start, i - start));
      start = i + 1;
    }
  // Takes a last option that has no space after it; text made by Load ends in a space and leaves
  // nothing here.
  if (start < OtherOptionsText.size()) s.OtherOption.push_back(OtherOptionsText.substr(start));
  s.OtherOptCnt = static_cast<int>(s.OtherOption.size());
  s.LangSignChar = LangSignChar;
  s.LangSignBit = LangSignBit;
  s.LangIntLib = LangIntLib;
  s.LangVolatile = LangVolatile;
  s.LangITRON = LangITRON;
  s.CommentIn = CommentIn;
  s.IncludeList = IncludeList;
  s.MacroList = MacroList;
  for (int level = 0; level < kLevelCount; ++level) LevelData[level].StoreToSettings(s.Levels[level]);
  s.Outputs[0].OutputCComment = CComment;
  s.Outputs[0].OutputAssembleList = AssembleList;
  if (Family == FAMILY_513)
    for (int m = 0; m < 3; ++m) {
      s.Outputs[m + 1].OutputCComment = ModelCComment[m];
      s.Outputs[m + 1].OutputAssembleList = ModelAssembleList[m];
    }
  // Lists the family does not use are empty, so their output blocks keep what s holds, as do the
  // kinds that are not in a list.
  for (int m = 0; m < kOutputCount; ++m)
    for (const CCompOptSection& sec : SectionLists[m]) sec.StoreToSettings(s.Outputs[m]);
}

}  // namespace cinspect
