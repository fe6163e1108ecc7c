; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Strings with their escapes applied, no terminating byte; a repeated
// string once per repetition.
 .SECTION K1, CONST
 .SDATA "AB", "\n\t\b\r\f\\\'\"\a\v\?" ; => 41 42 0A 09 08 0D 0C 5C 27 22 07 0B 3F
 .SDATA "\x41\x4a\x7", "\101\0\1234", "\q" ; => 41 4A 07 41 00 53 34 71
 .ASCII "", "xy"            ; => 78 79
 .SDATAB 3, "a\n"           ; => 61 0A 61 0A 61 0A
 .SDATAB 0, "zz"
 .SDATA "end"               ; => 65 6E 64
 .END
