 .PROGRAM abcdefghij_abcdefghij_abcdefghij_abcdefghij_abcdefghij
 .TITLE "Mine %s"
 .SECTION C,CODE
 NOP
 .HEADING "Second %s"
 NOP
