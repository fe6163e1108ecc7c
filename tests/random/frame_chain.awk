# The deepest chain of frames, for the stack bounds of the suite's
# programs (stack_bound.awk) and of the oracle's (avr_stack_bound.awk),
# which fill frame[F] (a function's bytes) and calls[F] (the functions it
# calls, separated by spaces). The programs do not recurse; a call back
# into the chain ends it. Given before the script that uses it:
#   awk -f frame_chain.awk -f stack_bound.awk ...
function deepest(g, depth,    i, n, list, best, d) {
  if (g in done) return done[g]
  if (g in open || depth > 64) return 0
  open[g] = 1
  best = 0
  n = split(calls[g], list, " ")
  for (i = 1; i <= n; i++) {
    d = deepest(list[i], depth + 1)
    if (d > best) best = d
  }
  delete open[g]
  done[g] = frame[g] + best
  return done[g]
}
