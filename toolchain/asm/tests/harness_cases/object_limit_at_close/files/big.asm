; An object larger than the file-size limit by less than a block, which
; the close writes.
 .SECTION CODE,CODE
 .DATAB 8000H, 0
 .END
