; An object larger than the file-size limit.
 .SECTION CODE,CODE
 .DATAB 8000H, 0
 .END
