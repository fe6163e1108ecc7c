# One character more than the longest line.
printf '001\n<F>\n' > d.txt
printf -- '-de=%065531d\n' 0 >> d.txt
printf '</F>\n' >> d.txt
