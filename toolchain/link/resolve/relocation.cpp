/*
 * Connects the fixup evaluator to the link's real data. A model built for each call answers the
 * evaluator's questions about pieces, the group and externals from the layout and the module, and
 * turns its numbered reports into linker messages. relocate() makes the model and passes it to
 * apply_relocation_record, which calls back into it while patching the text body. The model also
 * writes the message position into the run's shared diagnostics, so its lifetime bounds the time
 * in which messages carry a source line.
 */
#include "toolchain/link/resolve/relocation.h"

#include <cstdio>
#include <string>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/resolve/fixup_eval.h"
#include "toolchain/link/resolve/symbols.h"

namespace lnk {

namespace {

constexpr std::string_view kAssemblerLanguage = "A_V3QN-16";

// The symbols and places as the evaluator sees them, for one body.
class BodyFixups final : public FixupModel {
 public:
  BodyFixups(LinkContext& run, const LayoutState& layout, const BodyPlace& place)
      : run_(run), layout_(layout), place_(place) {
    const SectionPiece& p = *place.piece;
    // Decided once per body: for other pieces set_line keeps at_position false, so their messages
    // carry no source line.
    shown_ = p.type == kTypeCode || place.module->language == kAssemblerLanguage;
    if (shown_) {
      const auto& files = place.module->source_files;
      // A source index beyond the module's list gives an empty name instead of an out-of-range
      // read.
      run.diag.position_file = place.source_index < files.size() ? std::string(files[place.source_index]) : "";
    }
  }
  // Without this reset, later messages would still show the last line of this body.
  ~BodyFixups() override { run_.diag.at_position = false; }

  PieceFacts piece(uint16_t index) override {
    const auto& pieces = place_.module->pieces;
    return index < pieces.size() ? facts(*pieces[index]) : PieceFacts{};
  }
  PieceFacts current_piece() override { return facts(*place_.piece); }

  GroupFacts current_group() override {
    const Section* s = place_.piece->section;
    // Only the piece that comes first in its section's links sees the group; for any later piece
    // the empty facts are returned.
    if (!s || !s->group || s->links.empty() || s->links.front().piece != place_.piece) return {};
    const SectionGroup& g = *s->group;
    GroupFacts f;
    f.exists = true;
    f.size = g.size;
    if (!g.members.empty()) f.first_member_address = g.members.front().a.address;
    return f;
  }

  StackEntry external(uint16_t index, bool bank_check, uint8_t bank) override {
    const ExternalValue v = external_value(run_, layout_, *place_.module, index);
    if (!v.found) return {};
    // The bank is bits 16 to 23, so 0x020310 is in bank 2. A mismatch is reported here and yields
    // the empty entry.
    if (bank_check && (v.value >> 16 & 0xFF) != bank) {
      message(run_, Msg::kOtherBank, v.name);
      return {};
    }
    StackEntry e;
    e.value = v.value;
    e.bit = v.bit;
    e.is_signed = v.is_signed;
    return e;
  }

  // The evaluator knows only numbers; the text each message needs, such as the hex value or the
  // file name, is chosen here.
  void report(uint16_t number, std::string_view text, uint32_t value) override {
    const Msg msg = static_cast<Msg>(number);
    switch (msg) {
      case Msg::kValueOutOfRange: {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", value);
        message(run_, msg, hex);
        break;
      }
      case Msg::kBadRecord: message(run_, msg, place_.file->name); break;
      case Msg::kBadExpression:
      case Msg::kDivisionByZero: message(run_, msg); break;
      // The fixup item asks for what its module does not hold.
      case Msg::kInternal: input_internal_error(run_, text); break;
      default: message(run_, msg, text); break;
    }
  }

  void set_line(uint16_t line) override {
    run_.diag.at_position = shown_;
    run_.diag.position_line = line;
  }

 private:
  static PieceFacts facts(const SectionPiece& p) {
    PieceFacts f;
    f.exists = true;
    f.address = p.a.address;
    f.size = p.size;
    f.name = p.name;
    if (p.section) {
      f.in_section = true;
      f.section_address = p.section->a.address;
      f.section_size = p.section->size;
    }
    return f;
  }

  LinkContext& run_;
  const LayoutState& layout_;
  const BodyPlace& place_;
  bool shown_ = false;
};

}  // namespace

void relocate(LinkContext& run, const LayoutState& layout, const BodyPlace& place, std::span<const uint8_t> fixup_body,
              std::span<uint8_t> text_body, FixupScratch& scratch) {
  BodyFixups model(run, layout, place);
  apply_relocation_record(model, fixup_body, text_body, scratch);
}

}  // namespace lnk
