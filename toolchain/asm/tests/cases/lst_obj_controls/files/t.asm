// Listing controls: the debug switch, page form, headings, page breaks
// and empty lines.
 .SECTION C, CODE
 .DEBUG ON
 NOP
 .DEBUG OFF
 NOP
 .DEBUG OFF
 .DEBUG ON
 .HEADING "SECOND PART"
 .PAGE
 NOP
 .SPACE 3
 NOP
 .PAGE
 .PAGE
 NOP
 .FORM LIN=24
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 NOP
 .SPACE 50
 NOP
 .FORM COL=80
 .DATA.B 1 // a comment that is long enough to reach past the eightieth column of the line
 .FORM LIN=0, COL=120
 .DATA.B 2 // a comment that is long enough to reach past the eightieth column of the line
 .END
