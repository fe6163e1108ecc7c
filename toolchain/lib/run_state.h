// The state of one run of the librarian: the frame's part, the settings
// the options make, the requests, the library being built and its trees.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/frame/run.h"
#include "common/cpuinfo/core.h"
#include "platform/input_file.h"
#include "toolchain/lib/messages.h"

namespace qlib {

enum class RequestKind : uint8_t { kAdd = 1, kDelete = 2, kReplace = 3, kExtract = 4 };

struct Request {
  RequestKind kind;
  std::string text;  // one file, one module, or "module[,file]" of -x
};

// List details (-dt).
struct ListDetails {
  bool sections = false;
  bool defined = false;
  bool referenced = false;
  bool all = false;
};

// One module of the library being built.
struct Module {
  std::string name;
  std::string source;            // the object file it comes from, "" when carried over
  std::optional<std::string> extract_to;
  std::string date;              // entry date
  // Of a module carried over: its records in the old library. Of one
  // added: the bytes checked (its object file is read again at the copy).
  std::span<const uint8_t> old_records;
  size_t copy_length = 0;      // the bytes copied into the library
  size_t stripped_length = 0;  // the bytes before its first debug record
  uint64_t digest = 0;         // of the checked bytes of an added module
  uint16_t number = 0;         // its place in the written module index
  std::vector<std::string> defined;
  std::vector<std::string> references;
  bool has_debug = false;        // a debug record among its records (for -c)
};

struct Symbol {
  std::string file;  // of the defining module, for messages
  std::string module;
};

struct LibRun {
  frame::Run frame;

  // Options (the banner, -help, -cmsg and -cwno are the frame's console
  // options).
  bool add_debug = false;    // -g
  bool optimise = false;     // -O
  bool check = false;        // -c
  bool backup = false;       // -b
  bool exectime = false;
  bool keep_temporaries = false;  // -nocuttmp
  bool no_family_check = false;   // -@NCTK
  bool model_mismatch_ok = false; // -@Xmc
  bool register_parameters = false;  // -rp
  std::optional<std::string> list;  // -m
  unsigned page_width = 70;
  unsigned page_length = 60;
  bool page_width_given = false, page_length_given = false;
  ListDetails details;
  std::optional<std::string> chip;  // upper case
  std::optional<std::string> cif;
  std::optional<std::string> library;  // with its extension
  std::vector<Request> requests;

  // The chip and the library's module kind.
  cpui::ChipClass chip_class = cpui::ChipClass::kNone;
  std::optional<std::string> language_tag;  // without its first letter
  std::optional<uint8_t> model;

  // The library.
  bool library_exists = false;
  std::string created;  // the creation date kept on every update
  std::string today;
  plat::InputFile old_file;               // the whole old library file
  std::span<const uint8_t> old_library;  // its bytes
  std::map<std::string, Module> modules;  // by name, unsigned byte order
  std::map<std::string, Symbol> symbols;
  bool stop = false;  // a message has ended the run before writing
};

// Messages through the frame; deferred ones wait for the banner.
void say(LibRun& run, Msg id, std::optional<std::string> text = std::nullopt,
         std::optional<std::string> text2 = std::nullopt, bool deferred = false);
void say_number(LibRun& run, Msg id, int32_t number);

}  // namespace qlib
