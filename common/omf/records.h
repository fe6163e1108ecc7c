// The decoded records of object and absolute modules, both record
// formats: one plain structure per record kind (the kinds are named in
// omf.h), the twins of the two formats sharing one. Names point into the
// reader's name pool and stay valid until the reader is freed; everything
// else belongs to the record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace omf {

// The result of every reader operation; its number (status_code) is the
// one dumps and messages show.
enum class OmfStatus : uint8_t {
  kOk = 0,
  kTableError = 1,    // also: a debug string offset outside its table
  kDebugString = 2,   // inside the decoders only, reported as 1
  kCheckByte = 10,
  kReadError = 11,
  kWriteError = 12,
  kTempOpen = 13,
  kEndOfFile = 15,
  kFormatError = 17,
  kNoMemory = 20,
};
constexpr int status_code(OmfStatus s) { return static_cast<int>(s); }

// The kind an end of file where a record should begin hands back.
constexpr int kOmfKindEof = 0x7E;

struct OmfRecord {
  virtual ~OmfRecord() = default;
};
using OmfRecordPtr = std::unique_ptr<OmfRecord>;

// The record as the structure its kind decodes to, or nullptr.
template <class T>
const T* omf_as(const OmfRecordPtr& r) {
  return dynamic_cast<const T*>(r.get());
}

// ---- Module, section, symbol and body records --------------------------------

// kStart1 (all version words 0) and kStart2.
struct OmfStartRecord : OmfRecord {
  uint16_t version[3] = {};
  uint8_t bytes[6] = {};
};
struct OmfStartRecord2 : OmfStartRecord {};

// kModuleHeader and its twin.
struct OmfModuleHeader : OmfRecord {
  uint8_t header_kind = 0;     // low four bits not 2 (0 or 1): the optional block is present
  uint8_t header_flag = 0;
  char date[15] = {};          // 14 characters
  uint32_t module_count = 0;
  uint16_t version_major = 0;
  uint16_t version_second = 0;
  uint16_t version_third = 0;
  uint8_t format2_bytes[4] = {};   // format 2: the four bytes after the count
  const char* optional_name = nullptr;   // format 1
  uint8_t optional_bytes[4] = {};        // format 2: the block's four kept bytes
  uint8_t optional_flag = 0;
  uint32_t marker = 0;         // 0xFFFFFFFF when the optional block is present
  uint8_t machine[9] = {};     // [1] segmented flag, [2] address size, [5] segment shift
  uint8_t entry_flag = 0;
  uint32_t entry_module = 0;
  uint32_t entry_section = 0;
  uint32_t entry_offset = 0;
  uint8_t trailer = 0;
  const char* module_name = nullptr;
  const char* family_text = nullptr;   // "V3QN-16LX" and the like

  uint8_t segmented() const { return machine[1]; }
  uint8_t address_size() const { return machine[2]; }
  uint8_t segment_shift() const { return machine[5]; }
};

// kLibraryList and its twin.
struct OmfNameList : OmfRecord {
  uint32_t count = 0;
  std::vector<const char*> names;
};

// kNamedValues and its twin.
struct OmfNamedValueList : OmfRecord {
  const char* name = nullptr;
  uint8_t flag = 0;
  uint32_t value = 0;
  uint32_t count = 0;
  std::vector<uint32_t> values;
};

// kSummary and its twin.
struct OmfModuleSummary : OmfRecord {
  uint8_t summary_kind = 0;
  uint32_t section_count = 0;
  uint32_t external_ref_count = 0;
  uint32_t external_def_count = 0;
  const char* module_name = nullptr;
  const char* language_tag = nullptr;
  char fixed_text[15] = {};    // 14 characters
  uint8_t attribute = 0;
  uint8_t model_flag = 0;      // bit 7 of the model byte
  uint8_t model_number = 0;    // bits 0-6; 0x7F for none
  uint8_t attribute2 = 0;
  uint8_t extra[4] = {};       // format 2; 0 in format 1
  uint32_t string_count = 0;
  std::vector<const char*> source_files;
};

// kSection and its twin.
struct OmfSectionRecord : OmfRecord {
  uint8_t section_kind = 0;
  uint32_t segment = 0;
  uint32_t offset = 0;
  uint32_t start_address = 0;  // offset + (segment << segment shift)
  uint8_t size_flag = 0;       // format 1: 1 when no size follows
  uint32_t size = 0;
  uint32_t fixed_address = 0;
  uint8_t class_high = 0;
  uint8_t class_low = 0;
  uint8_t mode[4] = {};        // bits 7-6 down to bits 1-0
  const char* name = nullptr;
};

// kExternals and its twin.
struct OmfExternalRef {
  uint8_t tag = 0;
  const char* name = nullptr;
};
struct OmfExternalRefList : OmfRecord {
  uint32_t count = 0;
  std::vector<OmfExternalRef> entries;
};

// kPublics and its twin.
struct OmfExternalDef {
  uint8_t kind = 0;
  uint32_t section = 0;        // kinds 0, 1, 2, 4
  uint32_t value = 0;          // kinds 0, 1, 2, 4, 5
  uint8_t type_byte = 0;       // kinds 3, 4, 5
  uint8_t length = 0;
  std::vector<uint8_t> bytes;
  const char* name = nullptr;
};
struct OmfExternalDefList : OmfRecord {
  uint32_t count = 0;
  std::vector<OmfExternalDef> entries;
};

// kBlockHeader and its twin.
struct OmfBodyPosition : OmfRecord {
  uint32_t module_index = 0;
  uint32_t section_index = 0;
  uint32_t third = 0;
};

// kText and its twin.
struct OmfBodyData : OmfRecord {
  uint32_t offset = 0;
  uint32_t count = 0;
  std::vector<uint8_t> bytes;
};

// kFixup and its twin.
struct OmfFixupPair {
  uint8_t first = 0;
  uint8_t second = 0;
};
struct OmfFixup {
  uint8_t pairs_minus_one = 0;  // control bits 7-4
  uint8_t bit3 = 0;
  uint8_t bit2 = 0;
  uint8_t low_bits = 0;         // control bits 1-0
  uint32_t location = 0;
  std::vector<OmfFixupPair> pairs;
  uint32_t fixup_word = 0;
  uint32_t expression_length = 0;
  std::vector<uint8_t> expression;
};
struct OmfFixupList : OmfRecord {
  uint32_t count = 0;
  std::vector<OmfFixup> entries;
};

// ---- Debug records ------------------------------------------------------------

// kDebugModule and its twin.
struct OmfDebugHeaderValue : OmfRecord {
  uint32_t value = 0;
  uint32_t marker = 0;         // format 2, major version 3: 0xFFFFFFFF
  uint32_t second = 0;
};

// The sub-record of a debug symbol; which fields a type fills is in the
// decoder's table. Absent fields are 0, null or empty.
struct OmfDebugSub {
  uint8_t mode = 0;
  uint8_t first = 0;           // types 3, 4, 9: the first byte
  uint32_t number = 0;
  uint32_t value = 0;
  uint32_t second_value = 0;   // type 5
  const char* name = nullptr;
  const char* second_name = nullptr;   // types 1 and 7
  uint8_t last = 0;
  std::vector<uint8_t> bytes;  // type 3: the n bytes; type 6
  uint8_t extra = 0;           // type 3, mode 4
  std::vector<uint8_t> more_bytes;     // type 3, modes 5-7
  uint32_t extra_long = 0;     // format 2, type 5
};

// kDebugSymbol and its twin.
struct OmfDebugSymbol : OmfRecord {
  uint8_t type = 0;
  uint32_t reference = 0;      // format 1: bit 31 set when 15 or less
  const char* name = nullptr;
  std::unique_ptr<OmfDebugSub> sub;   // null for type 8
};

// kBasicType and its twin.
struct OmfDebugBytePair : OmfRecord {
  uint32_t first = 0;          // format 1: bit 31 set when 15 or less
  uint32_t second = 0;
};

// kMember and its twin.
struct OmfDebugReference : OmfRecord {
  uint8_t kind = 0;
  uint32_t reference = 0;      // format 1: bit 31 set when 15 or less
  uint32_t value = 0;
  uint8_t last = 0;
};

// kArray and its twin.
struct OmfAddressPair {
  uint32_t first = 0;
  uint32_t second = 0;
};
struct OmfAddressPairList : OmfRecord {
  uint8_t flag = 0;
  uint32_t base = 0;
  uint32_t count = 0;
  std::vector<OmfAddressPair> pairs;
};

// kTyped and its twin, and kDebugByte.
struct OmfDebugFlagByte : OmfRecord {
  uint8_t value = 0;
};

// kParameter and its twin.
struct OmfDebugMode : OmfRecord {
  uint8_t kind = 0;
  uint32_t first = 0;
  uint8_t second = 0;
};

// kConfig and its twin.
struct OmfDebugValueList : OmfRecord {
  uint8_t kind = 0;
  uint8_t form = 0;
  uint32_t number = 0;
  uint32_t value = 0;
  uint32_t count = 0;
  std::vector<uint32_t> values;
  uint8_t closing = 0;
  uint32_t end_value = 0;
};

// kFunction and its twin.
struct OmfDebugNamePair : OmfRecord {
  const char* first_name = nullptr;
  const char* second_name = nullptr;
  uint32_t value = 0;
};

// kLines and its twin.
struct OmfGroupedEntry {
  uint32_t key = 0;
  uint32_t first = 0;
  uint32_t second = 0;
  uint32_t value = 0;
  // Format 2: the flag byte's bits 0-6 and bit 7, the nibbles of the byte
  // that bit 7 announces, and the long of major version 3.
  uint32_t flag_value = 0;
  uint32_t flag_bit = 0;
  uint32_t nibble_high = 0;
  uint32_t nibble_low = 0;
  uint32_t extra = 0;
};
struct OmfGroup {
  uint32_t key = 0;
  uint32_t count = 0;
};
struct OmfGroupedAddressTable : OmfRecord {
  uint32_t total = 0;
  uint32_t group_count = 0;
  uint32_t marker = 0;         // format 2, major version 3: 0xFFFFFFFF
  std::vector<OmfGroupedEntry> entries;
  std::vector<OmfGroup> groups;
};

// kGlobalSections and its twin: one merged section of an
// incremental-link module, with the (module, piece) pairs it links.
struct OmfGlobalSection : OmfRecord {
  uint8_t placement = 0;
  uint32_t bank = 0;
  uint32_t offset = 0;
  uint8_t full_bank = 0;
  uint32_t size = 0;
  uint32_t alignment = 0;
  uint8_t class_byte = 0;
  uint8_t access = 0;
  std::vector<std::pair<uint32_t, uint32_t>> links;
};

// kLinkerControl and its twin.
struct OmfTaggedBytes : OmfRecord {
  uint8_t tag_high = 0;
  uint8_t tag_low = 0;
  uint32_t length = 0;
  std::vector<uint8_t> rest;
};

// ---- Kinds of format 2 alone --------------------------------------------------

// kStringTable: the record and the reader share the table's bytes.
struct OmfStringTable : OmfRecord {
  uint32_t length = 0;
  std::shared_ptr<const std::vector<uint8_t>> body;
};

// kDebugStringTable.
struct OmfDebugStringTable : OmfRecord {
  uint32_t length = 0;
  std::shared_ptr<const std::vector<uint8_t>> body;
};

// kStringRefs.
struct OmfStringRef {
  const char* string = nullptr;
  uint8_t first = 0;
  uint8_t second = 0;
};
struct OmfStringRefList : OmfRecord {
  uint32_t count = 0;
  std::vector<OmfStringRef> entries;
};

// kNumberList.
struct OmfNumberList : OmfRecord {
  uint32_t count = 0;
  std::vector<uint32_t> values;
};

// kDebugValueFlag: long value, byte first, byte flag, addr value when the flag is 1.
struct OmfDebugValueFlag : OmfRecord {
  uint32_t value = 0;
  uint8_t first = 0;
  uint8_t flag = 0;
  uint32_t address = 0;
};

// kDebugByteName: byte first, name, long value.
struct OmfDebugByteName : OmfRecord {
  uint8_t first = 0;
  const char* name = nullptr;
  uint32_t value = 0;
};

// kDebugLong.
struct OmfDebugLong : OmfRecord {
  uint32_t value = 0;
};

// kDebugLongPair: byte kind; when 0, two longs.
struct OmfDebugLongPair : OmfRecord {
  uint8_t kind = 0;
  uint32_t first = 0;
  uint32_t second = 0;
};

// kDebugKindNames: byte kind, long value, a name, a second name when the kind is 0.
struct OmfDebugKindNames : OmfRecord {
  uint8_t kind = 0;
  uint32_t value = 0;
  const char* first_name = nullptr;
  const char* second_name = nullptr;
};

// kDebugNameValue: a name and a long value.
struct OmfDebugNameValue : OmfRecord {
  const char* name = nullptr;
  uint32_t value = 0;
};

// kDebugKindString: byte kind; a value for kind 0, a string offset for any other.
struct OmfDebugKindString : OmfRecord {
  uint8_t kind = 0;
  uint32_t value = 0;
  const char* string = nullptr;
};

}  // namespace omf
