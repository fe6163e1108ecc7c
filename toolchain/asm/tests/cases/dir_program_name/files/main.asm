// Characters that cannot stand in a module name become underscores.
 .PROGRAM "3A-B"
 .END
