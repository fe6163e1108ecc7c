#include "toolchain/link/lists/xref_list.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "toolchain/link/input/names.h"
#include "toolchain/link/lists/list_modules.h"
#include "toolchain/link/lists/record_pool.h"

namespace lnk {

namespace {

constexpr std::string_view kTitle = "External Symbol Cross Reference List";
constexpr std::string_view kHeader = "--- Symbol ---         --- type/value ---        --- modlue (No.) ---";

constexpr int kNameColumn = 0;
constexpr int kNameWidth = 20;
constexpr int kKindColumn = 23;
constexpr int kValueColumn = 30;  // "0x", the digits from 32
constexpr int kBitColumn = 40;
constexpr int kModulesColumn = 49;

// A module's reference to the symbol; negative for the defining module.
struct ModuleCell {
  int32_t module = 0;
  ModuleCell* next = nullptr;
};

struct XrefEntry {
  std::string_view name;
  const Symbol* value = nullptr;  // the definition that gives kind and value
  uint8_t kind = 0;
  ModuleCell* first = nullptr;
  ModuleCell* last = nullptr;
};

// The symbol's address: its section's run address plus its offset, or the
// byte address of an absolute bit symbol.
uint32_t symbol_address(const Symbol& s) {
  if (s.kind == 5 || !s.module || s.section >= s.module->pieces.size()) return s.value;
  return s.module->pieces[s.section]->a.address + s.value;
}

// A module's reference to a name (module number above 0) or its
// definition (below 0).
struct Mention {
  std::string_view name;
  const Symbol* symbol;
  int32_t module;
};

class XrefData {
 public:
  XrefData(LinkContext& run, const ResolutionState& resolution) : run_(run), model_(resolution) {}

  bool collect(const std::vector<const Module*>& modules) {
    // The publics of each module, in the order they were read.
    std::unordered_map<const Module*, std::vector<const Symbol*>> publics;
    publics.reserve(modules.size());
    for (const Symbol& s : model_.symbols)
      if ((s.flags & kSymbolPublic) && s.module && !(s.flags & kSymbolDefinedByOption)) publics[s.module].push_back(&s);
    // Every reference and definition, module by module, then brought
    // together by name with one stable sort: each name's mentions keep
    // the modules' order, and no table of names is needed.
    std::vector<Mention> mentions;
    for (size_t n = 0; n < modules.size(); ++n) {
      const int32_t number = static_cast<int32_t>(n + 1);
      for (const Symbol* ref : modules[n]->externals) mentions.push_back({ref->name, ref, number});
      for (const Symbol* def : publics[modules[n]]) mentions.push_back({def->name, def, -number});
    }
    std::stable_sort(mentions.begin(), mentions.end(),
                     [](const Mention& a, const Mention& b) { return compare_names(a.name, b.name) < 0; });
    for (size_t first = 0; first < mentions.size();) {
      size_t end = first + 1;
      while (end < mentions.size() && mentions[end].name == mentions[first].name) ++end;
      XrefEntry* e = entries_.take(run_);
      if (!e) return false;
      e->name = mentions[first].name;
      sorted_.push_back(e);
      for (size_t k = first; k < end; ++k) {
        const Mention& m = mentions[k];
        if (!add_cell(*e, m.module)) return false;
        if (m.module > 0) {
          if (!e->value && m.symbol->target) {
            e->value = m.symbol->target;
            e->kind = m.symbol->target->kind;
          } else if (!e->value) {
            e->kind = m.symbol->kind;
          }
        } else {
          // Of two definitions of one name the one the link took counts.
          const auto taken = model_.publics.find(m.symbol->name);
          if (taken == model_.publics.end() || taken->second == m.symbol || !e->value) {
            e->value = m.symbol;
            e->kind = m.symbol->kind;
          }
        }
      }
      first = end;
    }
    return true;
  }

  const std::vector<XrefEntry*>& sorted() const { return sorted_; }

 private:
  bool add_cell(XrefEntry& e, int32_t module) {
    ModuleCell* c = cells_.take(run_);
    if (!c) return false;
    c->module = module;
    (e.last ? e.last->next : e.first) = c;
    e.last = c;
    return true;
  }

  LinkContext& run_;
  const ResolutionState& model_;
  RecordPool<XrefEntry> entries_;
  RecordPool<ModuleCell> cells_;
  std::vector<XrefEntry*> sorted_;
};

void put_value(ListPage& page, const XrefEntry& e) {
  if (!e.value) return;
  const Symbol& s = *e.value;
  page.put(kValueColumn, "0x");
  if (s.kind == 3) {
    page.put(kValueColumn + 2, number_digits(s));
    return;
  }
  page.put_hex8(kValueColumn + 2, symbol_address(s));
  if (s.kind == 4 || s.kind == 5) {
    // The bit position, signed when the number is.
    char text[24];
    if (s.sign)
      std::snprintf(text, sizeof text, "(%d)", static_cast<int>(static_cast<int8_t>(s.number & 0xFF)));
    else
      std::snprintf(text, sizeof text, "(%u)", static_cast<unsigned>(s.number));
    page.put(kBitColumn, text);
  }
}

void write_entry(ListPage& page, const XrefEntry& e) {
  page.put_name(kNameColumn, kNameWidth, e.name);
  page.put(kKindColumn, symbol_kind_word(e.kind));
  put_value(page, e);
  int column = kModulesColumn;
  const int right = page.width() - 1;
  for (const ModuleCell* c = e.first; c; c = c->next) {
    std::string text = std::to_string(c->module < 0 ? -c->module : c->module);
    if (c->module < 0) text += '#';
    if (column > kModulesColumn && column + static_cast<int>(text.size()) > right) {
      page.write_data_line();
      column = kModulesColumn;
    }
    page.put(column, text);
    column += static_cast<int>(text.size()) + 1;
  }
  page.write_data_line();
}

}  // namespace

std::string number_digits(const Symbol& s) {
  const std::vector<uint8_t> bytes = symbol_number_bytes(s);
  // A signed number is widened with its sign: only a negative one gets F.
  const bool negative = s.sign && (bytes[0] & 0x80);
  return number_bytes_text(bytes, negative ? 'F' : '0');
}

int write_xref_list(LinkContext& run, const InputState& input, const ResolutionState& resolution) {
  return run_list(run, Phase::kCrossReference, "FXRF start", run.cross_reference_name, [&](ListPage& page) {
    const std::vector<const Module*> modules = linked_modules(run, input);
    XrefData data(run, resolution);
    if (!data.collect(modules)) return 3;
    write_module_lines(page, kTitle, modules);
    if (list_maximum(run) >= 2) return 0;
    page.new_page();
    page.set_column_header(column_header_line(page, kHeader));
    for (const XrefEntry* e : data.sorted()) {
      if (page.failed()) break;
      write_entry(page, *e);
    }
    return 0;
  });
}

}  // namespace lnk
