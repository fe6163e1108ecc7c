// #pragma section and #pragma segment: KIND [= name] {, attr=WORD |
// , locate=address | , align=1|2}.
#include <algorithm>
#include <vector>

#include "toolchain/cc/parser/lexer/directive_reader.h"
#include "toolchain/cc/parser/option_table.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint8_t kIntvectKind = 16;
constexpr size_t kMaxSectionName = 255;

// The result points into kSectionNames itself, which read_request needs to work out the row's
// index by subtraction.
const SectionName* find_section_name(std::string_view word) {
  for (const SectionName& n : kSectionNames)
    if (word == n.name) return &n;
  return nullptr;
}

// A known word that does not fit this section gives nullptr just as an unknown word does, so both
// end in the same warning.
const AttributeWord* find_attribute(const SectionName& name, std::string_view word) {
  for (const AttributeWord& a : kAttributeWords)
    if (word == a.word && attribute_accepted(name, a)) return &a;
  return nullptr;
}

// A number that stands alone: no letter or digit may follow its digits.
std::optional<uint32_t> specifier_number(DirectiveReader& r) {
  const PragmaNumber n = read_number(r);
  // Overflow is folded into the same empty result, so callers have one failure to handle for a
  // missing, oversized or run-on number.
  if (!n.valid || n.overflow || r.at_ident_start() || r.at_digit()) return std::nullopt;
  return n.value;
}

// The request, or none after the report that dropped it.
std::optional<SectionRequest> read_request(DirectiveReader& r, bool segment) {
  FrontRun& run = r.run();
  const DiagArgs what{segment ? "segment" : "section"};
  r.skip_blanks();
  if (r.at_end()) {
    warn(run, m::kSectionNoKind, what);
    return std::nullopt;
  }
  if (!r.at_ident_start()) {
    warn(run, m::kPragmaIdentExpected);
    return std::nullopt;
  }
  const SectionName* name = find_section_name(r.read_ident());
  if (!name || (segment && name->kind == kIntvectKind)) {
    warn(run, m::kSectionName, what);
    return std::nullopt;
  }
  SectionRequest req;
  req.kind = name->kind;
  // One-based: the first row of the table gives 1, the third gives 3. The value is narrowed to
  // eight bits, so the table must stay under 256 rows.
  req.name_index = static_cast<uint8_t>(name - kSectionNames + 1);
  r.skip_blanks();
  if (r.c() == '=') {
    r.advance();
    r.skip_blanks();
    if (!r.at_ident_start()) {
      warn(run, m::kPragmaIdentExpected);
      return std::nullopt;
    }
    req.name = r.read_ident();
    // The one fault that does not drop the request: a name of 300 characters is reported and its
    // first 255 are kept.
    if (req.name.size() > kMaxSectionName) {
      warn(run, m::kSectionNameTooLong, what);
      req.name.resize(kMaxSectionName);
    }
  }
  // These cover this line alone. The locate and align flags let either order of the two be
  // refused.
  bool attribute_given = false, locate_given = false, align_given = false;
  for (;;) {
    r.skip_blanks();
    // Whatever is not a comma ends the list with success; stray text after it is left for the
    // caller's check of the line.
    if (r.c() != ',') return req;
    r.advance();
    r.skip_blanks();
    const std::string word = r.at_ident_start() ? r.read_ident() : std::string();
    // Where the profile lacks section_align, align is reported like any unknown specifier.
    if (word != "attr" && word != "locate" && (word != "align" || !run.profile.section_align)) {
      warn(run, m::kSectionSpecifier, what);
      return std::nullopt;
    }
    r.skip_blanks();
    if (r.c() != '=') {
      warn(run, m::kSectionEquals, what);
      return std::nullopt;
    }
    r.advance();
    r.skip_blanks();
    if (word == "attr") {
      const std::string value = r.at_ident_start() ? r.read_ident() : std::string();
      // The first attr wins. A later one has its value read but not looked up, so even an unknown
      // word there goes unreported. A repeated locate or align instead replaces the earlier value.
      if (attribute_given) continue;
      const AttributeWord* attribute = find_attribute(*name, value);
      if (!attribute) {
        warn(run, m::kSectionAttr, what);
        return std::nullopt;
      }
      req.attribute = attribute->code;
      attribute_given = true;
    } else if (word == "locate") {
      const std::optional<uint32_t> address = specifier_number(r);
      if (!address) {
        warn(run, m::kSectionAddress, what);
        return std::nullopt;
      }
      // Mirrors the test in the align branch, so the pair is an error whichever comes first.
      if (align_given) {
        error(run, m::kSectionAlignAndLocate, what);
        return std::nullopt;
      }
      req.address = *address;
      req.has_address = true;
      locate_given = true;
    } else {
      const std::optional<uint32_t> align = specifier_number(r);
      if (!align || (*align != 1 && *align != 2)) {
        warn(run, m::kSectionAlignValue, what);
        return std::nullopt;
      }
      // Only section needs this test: segment has already refused the kind at its name.
      if (!segment && req.kind == kIntvectKind) {
        error(run, m::kSectionIntvectAlign);
        return std::nullopt;
      }
      if (locate_given) {
        error(run, m::kSectionAlignAndLocate, what);
        return std::nullopt;
      }
      req.align = static_cast<uint8_t>(*align);
      align_given = true;
    }
  }
}

// Objects defined earlier keep the list they recorded: the requests in
// front of the one replaced are copied, the tail behind it is shared.
SegmentList with_segment(const SegmentList& list, const SectionRequest& req) {
  // Plain pointers are enough here, because the caller's list keeps the nodes alive during the
  // call.
  std::vector<const SegmentNode*> front;
  const SegmentNode* same = nullptr;
  for (const SegmentNode* n = list.get(); n; n = n->next.get()) {
    if (n->request.kind == req.kind) {
      same = n;
      break;
    }
    front.push_back(n);
  }
  // A new kind goes to the head, with the whole old list shared as its tail.
  if (!same) return std::make_shared<const SegmentNode>(SegmentNode{req, list});
  // With A, B, C and a new request for B, the new B points at the old C, then a copy of A goes in
  // front. Holders of the old head still see the old B.
  SegmentList result = std::make_shared<const SegmentNode>(SegmentNode{req, same->next});
  // Nodes are const once made, so the copies are built back to front, each on its finished
  // successor.
  for (auto it = front.rbegin(); it != front.rend(); ++it)
    result = std::make_shared<const SegmentNode>(SegmentNode{(*it)->request, result});
  return result;
}

}  // namespace

// The line is parsed in full before the command line is consulted, so its syntax is reported even
// when the request is then ignored. Returning true in that case still has the rest of the line
// checked.
bool pragma_section(DirectiveReader& r) {
  std::optional<SectionRequest> req = read_request(r, false);
  if (!req) return false;
  FrontRun& run = r.run();
  // The command line wins over the source.
  for (const SectionRequest& s : run.opt.sections)
    if (s.kind == req->kind) return true;
  std::vector<SectionRequest>& list = run.pragmas.sections;
  // The list holds one request per kind: a repeat overwrites the earlier one in its place, a new
  // kind goes to the front.
  const auto same = std::find_if(list.begin(), list.end(), [&](const SectionRequest& s) { return s.kind == req->kind; });
  if (same != list.end())
    *same = std::move(*req);
  else
    list.insert(list.begin(), std::move(*req));
  return true;
}

bool pragma_segment(DirectiveReader& r) {
  std::optional<SectionRequest> req = read_request(r, true);
  if (!req) return false;
  PragmaState& p = r.run().pragmas;
  p.segments = with_segment(p.segments, *req);
  // The request is stored either way; the profile decides only whether the caller checks the rest
  // of the line.
  return r.run().profile.segment_line_checked;
}

}  // namespace cc
