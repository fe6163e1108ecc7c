// Strings with their escapes applied, no terminating byte; a repeated
// string once per repetition.
 .SECTION K1, CONST
 .SDATA "AB", "\n\t\b\r\f\\\'\"\a\v\?"
 .SDATA "\x41\x4a\x7", "\101\0\1234", "\q"
 .ASCII "", "xy"
 .SDATAB 3, "a\n"
 .SDATAB 0, "zz"
 .SDATA "end"
 .END
