// The lines of a function's body: instructions with their operands, label
// lines, inline assembly texts and the source-line comments.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr long kLineRoot = 1210, kLineRegister = 1340;
constexpr int32_t kInsBra16 = 342, kInsJmp = 373, kInsJmpp = 374;
constexpr uint8_t kSibPlainLine = 0, kSibCodeLabel = 213;
constexpr size_t kPiece = 69;  // source text is read and written in pieces this long

// The punctuation of the operand forms 283-288.
constexpr const char* kPunctuation[] = {"#", ", ", "@", "+", ":", "bnksym "};

const SibRec* position_record(const Mdt* marker) {
  if (!marker) return nullptr;
  const IrRecord* r = marker->left ? marker->left->sym : marker->sym;
  return r && r->kind == kKindSib ? reinterpret_cast<const SibRec*>(r) : nullptr;
}

void append_number(std::string& out, long n) {
  char buf[24];
  const int k = std::snprintf(buf, sizeof buf, "%ld", n);
  out.append(buf, static_cast<size_t>(k));
}

void node_text(CcRun& run, const Mdt* n, std::string& out) {
  const int op = n->op;
  switch (op) {
    case kMdReg: {
      const char* name = register_name(run, n->reg);
      if (!name) co_internal_error(run, kBe5b, "s_dmout", "s_operand_text", kLineRegister, "no machine register");
      out += name;
      return;
    }
    case kMdNumber:
      append_number(out, n->value);
      return;
    case kMdName:
      if (n->flags & kMdtIoPrefix)
        out += "I:";
      else if ((n->flags & kMdtDirectPage) && run.co.text.direct_form)
        out += "S:";
      out += s_record_text(n->sym);
      return;
    case kMdBlockRef: {
      const IrRecord* b = n->sym;
      out += "L_";
      append_number(out, b && b->kind == kKindOud ? static_cast<long>(reinterpret_cast<const OudRec*>(b)->label) : 0);
      return;
    }
    default:
      break;
  }
  if (op >= kMdImmediate && op <= kMdBnksym)
    out += kPunctuation[op - kMdImmediate];
  else if (op >= kMdFirstInstruction && op <= kMdLastInstruction)
    out += md_kind_name(op);
}

const Mdtc* next_instruction(const Mdtc* s) { return s->next; }

// Under the drop-return-marks flag a marker that gives no line of its
// own is not written.
bool marker_dropped(const CcRun& run, const Mdtc* s) {
  if (!(run.be.code_flags & kCodeDropReturnMarks)) return false;
  const Mdtc* next = next_instruction(s);
  if (!next) return true;
  const SibRec* sib = position_record(s->tree);
  if (!sib || sib->line_kind != kSibPlainLine || !next->tree) return false;
  const Mdt* n = next->tree;
  if (n->op == kMdReturn || n->op == kMdEfu) return true;
  if (n->op != kMdSid) return false;
  const SibRec* following = position_record(n);
  return !n->left || (following && following->line_kind == kSibCodeLabel);
}

void marker_text(CcRun& run, const OudRec* block, const Mdtc* s) {
  if (marker_dropped(run, s)) return;
  const SibRec* sib = position_record(s->tree);
  if (!sib) return;
  TextState& t = run.co.text;
  t.line = static_cast<long>(sib->line);
  if (sib->file && sib->file->name)
    t.file.assign(sib->file->name->text());
  else if (const CntRec* name = run.co.unit ? run.co.unit->module_name : nullptr)
    t.file.assign(name->text());
  else
    t.file = run.co.line_file;
  if (run.co.debug.on) sdb_main(run, sib, block);
  s_source_line(run);
}

void write_text(CcRun& run, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), run.co.asm_out);
}

// The statement's own text with A written at each operand's place in its
// first line.
void inline_text(CcRun& run, const Mdt* root) {
  const IrRecord* g = root->sym;
  if (!g || g->kind != kKindLgh || g->code != kMdAsmst) return;
  const auto* gen = reinterpret_cast<const GenRec*>(g);
  const IrRecord* list = gen->operands()[0];
  const IrRecord* body = gen->operands()[1];
  const std::string_view text =
      body && body->kind == kKindCnt ? reinterpret_cast<const CntRec*>(body)->text() : std::string_view();
  const size_t first_end = std::min(text.find('\n'), text.size());
  std::vector<size_t> places;
  if (list && list->kind == kKindAad)
    for (const AaeRec* e = reinterpret_cast<const AadRec*>(list)->entries; e;
         e = reinterpret_cast<const AaeRec*>(e->h.link))
      if (e->second && e->second->kind == kKindCnt) {
        const int64_t at = const_int_value(reinterpret_cast<const CntRec*>(e->second));
        places.push_back(static_cast<size_t>(std::clamp<int64_t>(at, 0, static_cast<int64_t>(first_end))));
      }
  std::sort(places.begin(), places.end());
  std::string& out = run.co.text.text;
  out.clear();
  size_t from = 0;
  for (size_t at : places) {
    out.append(text.substr(from, at - from));
    out += 'A';
    from = at;
  }
  out.append(text.substr(from));
  if (out.empty() || out.back() != '\n') out += '\n';
  write_text(run, out);
}

void label_text(CcRun& run, const Mdt* root) {
  std::string& out = run.co.text.text;
  out.clear();
  if (root->left) {
    s_operand_text(run, root->left, out);
  } else if (root->sym && root->sym->kind == kKindOud) {
    out += "L_";
    append_number(out, static_cast<long>(reinterpret_cast<const OudRec*>(root->sym)->label));
  } else {
    out += s_record_text(root->sym);
  }
  if (out.size() > kNameLimit) out.resize(kNameLimit);
  out += ":\n";
  write_text(run, out);
}

bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A full piece that ends inside a two-byte character loses the first
// byte of it.
size_t whole_characters(const char* piece, size_t n) {
  size_t i = 0;
  while (i < n) {
    if (sjis_lead(static_cast<unsigned char>(piece[i]))) {
      if (i + 1 == n) return n - 1;
      i += 2;
    } else {
      ++i;
    }
  }
  return n;
}

// The source as the line markers name it, with either separator.
std::FILE* open_source(const std::string& name) {
  if (std::FILE* f = std::fopen(name.c_str(), "rb")) return f;
  std::string other = name;
  std::replace(other.begin(), other.end(), '\\', '/');
  if (other == name) return nullptr;
  return std::fopen(other.c_str(), "rb");
}

// Reads one piece; false at the end of the file. `ends_line` tells a
// piece that holds the line's end (a newline, or the file's end).
bool read_piece(std::FILE* f, char (&piece)[kPiece + 1], size_t& n, bool& ends_line) {
  if (!std::fgets(piece, sizeof piece, f)) return false;
  n = std::strlen(piece);
  ends_line = n < kPiece || piece[n - 1] == '\n';
  return true;
}

// Reads on to the start of the next line, noting where it begins.
// A full last piece without a newline ends its line at the file's end.
bool next_line_start(SourceReader& r, char (&piece)[kPiece + 1], bool in_line) {
  size_t n = 0;
  bool ends_line = false;
  while (!ends_line && read_piece(r.file, piece, n, ends_line)) in_line = true;
  if (!in_line) return false;
  ++r.next_line;
  if (static_cast<size_t>(r.next_line) > r.starts.size()) r.starts.push_back(std::ftell(r.file));
  return true;
}

// Mode 2: the first piece of the line. The file stays open with the
// starts of the lines read so far, so that a comment written again or a
// line further back costs no reading from the file's start.
void source_text_line(CcRun& run, const std::string& file, long line) {
  SourceReader& r = run.co.text.source;
  if (!r.file || r.name != file) {
    r.close();
    r.file = open_source(file);
    if (!r.file) return;
    r.name = file;
    r.starts.assign(1, 0L);
  }
  if (line < 1) return;
  const auto known = static_cast<long>(r.starts.size());
  const long from = line <= known ? line : known;
  if (from != r.next_line) {
    if (std::fseek(r.file, r.starts[static_cast<size_t>(from - 1)], SEEK_SET) != 0) return;
    r.next_line = from;
  }
  char piece[kPiece + 1];
  while (r.next_line < line)
    if (!next_line_start(r, piece, false)) return;
  size_t n = 0;
  bool ends_line = false;
  if (!read_piece(r.file, piece, n, ends_line)) return;
  size_t shown = n;
  if (n > 0 && piece[n - 1] == '\n') --shown;
  else if (n == kPiece) shown = whole_characters(piece, n);
  s_put_line(run, ";;;;\t %.*s", static_cast<int>(shown), piece);
  if (ends_line) {
    ++r.next_line;
    if (static_cast<size_t>(r.next_line) > r.starts.size()) r.starts.push_back(std::ftell(r.file));
  } else {
    next_line_start(r, piece, true);
  }
}

}  // namespace

void SourceReader::close() {
  if (file) std::fclose(file);
  file = nullptr;
  name.clear();
  next_line = 1;
  starts.clear();
}

namespace {

bool is_accumulator(const Mdt* n) { return n && n->op == kMdReg && n->reg == kRegA; }

// The instructions that take a direct-page operand: MOV, MOVW with A on the
// other side (MOV also from an immediate), MOVX, ADD and SUB into A, and the
// bit operations. Any other instruction is given the 16-bit address.
bool has_direct_form(const Mdt* root) {
  const std::string_view m = md_kind_name(root->op);
  const Mdt* first = root->left;
  const Mdt* second = root->right;
  if (m == "MOV") return is_accumulator(first) || is_accumulator(second) || (second && second->op == kMdImmediate);
  if (m == "MOVW") return is_accumulator(first) || is_accumulator(second);
  if (m == "MOVX" || m == "ADD" || m == "SUB") return is_accumulator(first);
  return m == "CLRB" || m == "SETB" || m == "BBC" || m == "BBS";
}

}  // namespace

void s_operand_text(CcRun& run, const Mdt* operand, std::string& out) {
  // In order: the left subtree, the node, then along the right links.
  std::vector<const Mdt*>& stack = run.co.text.walk;
  const size_t base = stack.size();
  const Mdt* n = operand;
  while (n || stack.size() > base) {
    while (n) {
      stack.push_back(n);
      n = n->left;
    }
    n = stack.back();
    stack.pop_back();
    node_text(run, n, out);
    n = n->right;
  }
}

void s_insn_text(CcRun& run, const OudRec* block, const Mdtc* s) {
  const Mdt* root = s->tree;
  if (!root) co_internal_error(run, kBe5b, "s_dmout", "s_insn_text", kLineRoot);
  const int op = root->op;
  if (op == kMdSid) return marker_text(run, block, s);
  if (op == kMdEfu || op == 0) return;  // 0: an instruction the peephole rules deleted
  if (op == kMdQualifier) return label_text(run, root);
  if (op == kMdInlineText) {
    run.co.debug.code_written = true;
    return inline_text(run, root);
  }
  // A statement of the tree left in the list has no code yet: its
  // generator is still to come.
  if (op < kMdFirstInstruction || op > kMdLastInstruction) return;
  run.co.debug.code_written = true;
  TextState& t = run.co.text;
  std::string& out = t.text;
  out.clear();
  out += '\t';
  out += md_kind_name(op);
  if ((op == kInsBra16 || op == kInsJmp || op == kInsJmpp) && root->value == -1) t.tail_jump = true;
  t.direct_form = has_direct_form(root);
  if (root->left) {
    out += '\t';
    s_operand_text(run, root->left, out);
    if (root->right) {
      out += ", ";
      s_operand_text(run, root->right, out);
    }
  }
  t.direct_form = true;
  out += '\n';
  write_text(run, out);
}

void s_source_line(CcRun& run) {
  TextState& t = run.co.text;
  if (t.line == t.last_commented_line) return;
  t.last_commented_line = t.line;
  switch (run.be.source_line_mode) {
    case 1:
      s_put_line(run, ";;;;\t %s, line %ld", std::string(s_cut_name(t.file)).c_str(), t.line);
      return;
    case 2:
      source_text_line(run, t.file, t.line);
      return;
    default:
      return;
  }
}

}  // namespace cc
