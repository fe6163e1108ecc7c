# The most stack a compiled program can take, from its assembly source:
# each function's frame (return address, saved frame pointer, LINK's
# locals, ADDSP's further locals, PUSHW's saved registers, and a share for
# the arguments it pushes) along the deepest chain of calls from _main.
# The generated programs do not recurse; a call back into the chain ends
# the chain. Prints the bytes.
#   awk -f frame_chain.awk -f stack_bound.awk PROGRAM.asm
/^_[A-Za-z0-9_]*:/ {
  f = substr($1, 1, length($1) - 1)
  frame[f] = 4 + 2 + 32
  next
}
f != "" && $1 == "LINK" { n = $2; gsub(/#/, "", n); frame[f] += n + 0 }
f != "" && $1 == "ADDSP" { n = $2; gsub(/#/, "", n); if (n + 0 < 0) frame[f] -= n + 0 }
f != "" && $1 == "PUSHW" && $2 ~ /^\(/ { frame[f] += 2 * (gsub(/,/, ",", $2) + 1) }
f != "" && ($1 == "CALL" || $1 == "CALLP") && $2 ~ /^_/ { calls[f] = calls[f] " " $2 }
END { print deepest("_main", 0) }
