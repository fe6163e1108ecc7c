/*
 * Prints an engine's state as plain text: matches, logical lines, undo and redo records and the
 * whole text. The functions only read the engine and write to the FILE the caller passes. Text
 * bytes pass through Quoted, so a line break inside them cannot split an output line. Line ids
 * count from zero in the engine and from one in the output.
 */
#include "ide/editor/tools/uxotext/report.h"

#include "ide/editor/text/comments.h"

namespace uxotext {

// Bytes are taken as unsigned char: as signed ones, those from 0x80 up would compare below 0x20
// and be escaped. They are copied unchanged instead, while byte 0x1F becomes \x1f.
std::string Quoted(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The end is measured from the start of the line that holds start: if id 2 starts at byte 40, a
// match from 45 to 48 prints 3:5-8.
void PrintMatch(const uxo::TextEngine& engine, int32_t start, int32_t end, std::FILE* out) {
  const int32_t id = engine.LineOfPosition(start);
  int32_t ls = 0, le = 0;
  uxo::LogicalLineRange(engine.store(), engine.lines(), id, ls, le);
  std::fprintf(out, "%d:%d-%d\n", id + 1, start - ls, end - ls);
}

void PrintLines(const uxo::TextEngine& engine, std::FILE* out) {
  const uxo::LineTable& lines = engine.lines();
  for (int32_t id = 0; id < lines.count(); ++id) {
    const uxo::LineRecord r = lines.at(id);
    int32_t ls = 0, le = 0;
    uxo::LogicalLineRange(engine.store(), lines, id, ls, le);
    std::fprintf(out, "line %d: bytes %d display %d+%d", id + 1, le - ls, r.firstDisplayLine, r.extraDisplayLines);
    if (r.comments) {
      std::fputs(" comments", out);
      for (const uxo::CommentRange* c = r.comments->head(); c; c = c->next())
        std::fprintf(out, " %d-%d/%u", c->start, c->end, static_cast<unsigned>(c->flags));
    }
    std::fputc('\n', out);
  }
}

void PrintStacks(const uxo::TextEngine& engine, std::FILE* out) {
  const uxo::UndoStacks& stacks = engine.stacks();
  const struct {
    const char* name;
    uxo::UndoStacks::Which which;
  } both[] = {{"undo", uxo::UndoStacks::Which::kUndo}, {"redo", uxo::UndoStacks::Which::kRedo}};
  for (const auto& s : both) {
    const uxo::RecordChain& chain = stacks.chain(s.which);
    std::fprintf(out, "%s %zu records, %zu of %zu bytes\n", s.name, chain.count(), chain.used(), chain.capacity());
    for (size_t i = 0; i < chain.count(); ++i) {
      const uxo::UndoRecord r = stacks.Read(s.which, chain.start_of(i));
      std::fprintf(out, "  %zu: size %zu old %u-%u %s new %u-%u %s\n", i + 1, r.size(), r.old_start, r.old_end,
                   Quoted(r.old_text).c_str(), r.new_start, r.new_end, Quoted(r.new_text).c_str());
    }
  }
  std::fprintf(out, "edit state %d grouping %d\n", static_cast<int>(engine.edit_state()),
               static_cast<int>(engine.grouping()));
}

void PrintText(const uxo::TextEngine& engine, std::FILE* out) {
  std::fprintf(out, "text %s\n", Quoted(engine.store().GetText()).c_str());
}

}  // namespace uxotext
