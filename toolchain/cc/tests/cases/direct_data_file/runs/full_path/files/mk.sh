# The block names the run's folder, which only the run knows.
printf '001 cmp_fullpath\n<F>t.c\n-dp=fs\n</F>\n<F>%s/t.c\n-dp=fs_init\n</F>\n' "$(pwd)" > d.txt
