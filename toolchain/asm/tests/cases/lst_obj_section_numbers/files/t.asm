// Option lsnx: the SN columns show the section's number.
 .SECTION C, CODE
 NOP
 .SECTION D, DATA
 .DATA.B 1
 .SECTION C
 NOP
 .END
