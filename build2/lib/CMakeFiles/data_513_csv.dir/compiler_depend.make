# Empty custom commands generated dependencies file for data_513_csv.
# This may be replaced when dependencies are built.
