# The most stack the oracle's program can take: each function's frame as
# avr-gcc's -fstack-usage gives it, with three bytes of return address,
# along the deepest chain of calls from main that the linked program's
# disassembly shows (an "rcall .+0" only makes room in a frame; the
# library's routines have no frame here: the caller adds a margin). The
# generated programs do not recurse; a call back into the chain ends it.
# Prints the bytes.
#   avr-objdump -d PROGRAM.elf | awk -f frame_chain.awk -f avr_stack_bound.awk PROGRAM.su -
FILENAME != "-" {
  n = split($1, where, ":")
  frame[where[n]] = $2 + 3
  next
}
/^[0-9a-f]+ <[^>]*>:$/ {
  f = $2
  gsub(/[<>:]/, "", f)
  next
}
f != "" && ($4 == "rcall" || $6 == "call") && $NF ~ /^<[^+]*>$/ {
  g = $NF
  gsub(/[<>]/, "", g)
  if (!((f, g) in edge)) {
    edge[f, g] = 1
    calls[f] = calls[f] " " g
  }
}
END { print deepest("main", 0) }
