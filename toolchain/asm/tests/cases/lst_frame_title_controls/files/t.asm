// Titles end at a character that would end their line.
 .TITLE "T\nU"
 .SECTION C, CODE
 NOP
 .HEADING "H\fI"
 NOP
 .END
