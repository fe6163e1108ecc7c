// Comment ranges of the C languages per logical line, for comment
// highlighting and for keyword highlighting, which leaves comments alone.
// A line knows only whether it starts inside a block comment: strings,
// nesting and "//" inside a block comment are not looked at.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ide/editor/text/line_table.h"

namespace uxo {

// The ranges of the logical line id, starting inside a block comment when
// in_comment; open_at_end tells whether one is still open at its end.
// Without text, the line's bytes are read from the store.
CommentList ScanComments(const TextStore& store, const LineTable& table, int32_t id, bool in_comment,
                         bool& open_at_end, std::optional<std::string_view> text = std::nullopt);

// Recomputes the ranges of line id from the state the line before ends
// in; true when the line's own end state changed (always, the first time
// a record is computed). A caller that changed a line goes on with the
// next one while this gives true.
bool UpdateLineComments(const TextStore& store, LineTable& table, int32_t id,
                        std::optional<std::string_view> text = std::nullopt);

// Whether offset lies in one of the ranges (start <= offset < end).
bool IsInRanges(const CommentList* ranges, uint32_t offset);

// Whether the last range of a line leaves a block comment open.
bool EndsOpen(const CommentList& ranges);

}  // namespace uxo
