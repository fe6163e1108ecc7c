# The run choices an e2e program's first five lines give (the comments
# toolchain/cc/runtime/tests/CMakeLists.txt reads): sourced by the
# compiler benchmarks. read_program_head SRC sets head_chip (its first
# chip, KQ51254 by default), head_model (S), head_ccores (the words, as
# one text) and head_limit (empty when none).
read_program_head() {
  local top chips
  top=$(head -5 "$1")
  chips=$(sed -n 's@.*/\* *chips: *\([^*]*[^ *]\) *\*/.*@\1@p' <<< "$top")
  head_chip=${chips%% *}
  [ -n "$head_chip" ] || head_chip=KQ51254
  head_model=$(sed -n 's@.*/\* *model: *\([SMCL]\) *\*/.*@\1@p' <<< "$top")
  [ -n "$head_model" ] || head_model=S
  head_ccores=$(sed -n 's@.*/\* *ccores: *\([^*]*[^ *]\) *\*/.*@\1@p' <<< "$top")
  head_limit=$(sed -n 's@.*/\* *limit: *\([0-9]*\) *\*/.*@\1@p' <<< "$top")
}
