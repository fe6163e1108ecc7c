# Writes main.asm, whose last statements stand past line 65535: with
# "errors", one of each phase's diagnostics there.
{
  echo ' .PROGRAM big'
  echo ' .SECTION CODE,CODE'
  echo ' NOP'
  yes '; a line without code' | head -n 98306
  if [ "$1" = errors ]; then
    echo ' MOV A,#'
    echo ' BRA nowhere'
    echo ' MOV A,#300'
  fi
  echo ' NOP'
  echo ' .END'
} > main.asm
