// The assembly source's lines, its section state and what the data output
// keeps while it writes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct PudRec;
struct VarRec;
struct SectionRequest;

// Section numbers (1-19) and the kinds a section directive names.
enum SectionNumber : int {
  kSecNone = 0, kSecCode = 1, kSecData = 2, kSecInit = 3, kSecDconst = 4, kSecCinit = 5, kSecConst = 6,
  kSecFarCode = 7, kSecFarData = 8, kSecFarInit = 9, kSecFarDconst = 10, kSecFarCinit = 11, kSecFarConst = 12,
  kSecDirData = 13, kSecDirInit = 14, kSecDirConst = 15, kSecIntvect = 16, kSecIo = 17, kSecDtrans = 18,
  kSecDclear = 19,
};
inline constexpr int kSectionCount = 19;
enum SectionKind : int {
  kSkCode = 1, kSkData = 2, kSkConst = 3, kSkIo = 4, kSkCommon = 5, kSkIoCommon = 6, kSkDir = 7, kSkDirConst = 8,
  kSkDirCommon = 9, kSkDummy = 10, kSkStack = 11,
};
inline constexpr const char* kSectionKindWords[] = {
    "",       "CODE", "DATA",     "CONST",     "IO",    "COMMON",
    "IOCOMMON", "DIR", "DIRCONST", "DIRCOMMON", "DUMMY", "STACK",
};

// A longer line is never written: names are cut before they are formatted.
inline constexpr size_t kLineLimit = 1023;
// What a symbol, section or module name is cut to.
inline constexpr size_t kNameLimit = 255;

struct SectionDescriptor {
  std::string name;
  int kind = 0;
  long locate = -1;  // -1 none, else a 24-bit address
  long align = -1;   // -1 none
};

// One line of the RAM copies the start-up code fills; a tagged line
// starts an object and selects the RAM section of its ROM section first.
struct RamImageLine {
  std::string text;
  int rom_section = 0;  // 0: untagged
  const VarRec* object = nullptr;
};

struct OutputState {
  std::string module_name;
  std::array<SectionDescriptor, kSectionCount + 1> sections{};  // by number; 0 unused
  // The section written last; number 0 once it is forgotten.
  int current = 0;
  SectionDescriptor last;
  // The labels that open the far areas, each written once per file.
  bool far_dconst_s = false, far_const_s = false, far_data_s = false, far_init_s = false, far_cinit_s = false;
  std::vector<RamImageLine> ram_images;
  bool to_ram_list = false;  // the object being written goes into the list as well
  // The far data sections a #pragma segment names, once each in the order
  // met, with the first object that names it.
  std::vector<const VarRec*> named_far;
};

// A directive or instruction line: tab, mnemonic, and with operands a tab
// and the formatted operands.
void s_put(CcRun& run, const char* mnemonic, const char* format = nullptr, ...)
    __attribute__((format(printf, 3, 4)));
// A line from column 0.
void s_put_line(CcRun& run, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A name (a source or library path) as the text of an assembler string,
// without its quotes: each double quote the assembler's scan would end
// the string at is doubled, so that the string holds the name as it is.
// A backslash and the byte after it, and a double-byte character of the
// run's code, go as they are: the scan takes each of them whole. The text
// ends before the first of these that would take it past limit bytes.
std::string s_string_text(const CcRun& run, std::string_view name, size_t limit = std::string_view::npos);

// The base name of a source path without its extension, made an
// assembler name.
std::string s_module_name(std::string_view path);
// At most kNameLimit bytes of a name.
inline std::string_view s_cut_name(std::string_view name) { return name.substr(0, std::min(name.size(), kNameLimit)); }

// The file frame.
void s_file_header(CcRun& run);
// Called first by s_file_header when set: a test program's way of
// breaking the records the output reads. No option reaches it.
extern void (*s_file_header_test_hook)(CcRun& run);
void s_file_end(CcRun& run);
// Sections: the descriptors with the unit's pragmas, then the selection
// (0 forgets the current section, so the next one is always written).
void s_section_init(CcRun& run);
void s_section(CcRun& run, int number, const IrRecord* object, const PudRec* proc);
// The pragma entry of an object's or a procedure's segment list for a
// section number; none when it names none.
const SectionRequest* s_pragma_entry(const void* segments, int number);
void s_vector_table(CcRun& run);

}  // namespace cc
