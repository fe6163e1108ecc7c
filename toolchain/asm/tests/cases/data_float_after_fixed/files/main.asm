// Under FIXED only 4-byte constants have a fixed-point form.
 .SECTION C, CODE
 .FDATA.S 1.5
 .FDATA.D 1.5
 .FDATAB.X 2, 2.0
 .END
