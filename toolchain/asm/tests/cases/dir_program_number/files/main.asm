; ARGS: # -cpu KQ51339 main.asm
; EXIT: 0
// The module name joins the texts of its tokens: one that begins with a
// digit, or a number too large for 32 bits, is text, not a number.
 .PROGRAM 3ABC.0x1FFFFFFFFF ; WARNING 568: Invalid character in module name
 .END
