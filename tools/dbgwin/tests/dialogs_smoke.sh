#!/usr/bin/env bash
# The debugger's dialogs under an Xvfb of their own, leaving PNGs in the
# screenshot folder: on Wv513f3 with a C program built with debug
# directives and stopped in a function, the load-module chooser with its
# options, the edit-property sheet on the source window and on a watched
# variable, the watch dialog, the memory-operation sheet's fill page, the
# bookmark add dialog and the bookmark sheet's two pages, the memory
# search beside the memory window after it found the filled bytes, the
# register selection; the command sheet's macro page with an alias and a
# macro added, and the ambiguity dialog of go to definition on a program
# of two modules with a static function of one name each, the second
# chosen; the fill page, the watch dialog and the command sheet once more
# with the Japanese texts; the vector table of the loaded program and the
# issue-system-call dialog on CHG_PRI, the latter in both languages.
#
#   dialogs_smoke.sh DBGWIN BIN_DIR LIB_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 lib=$3 src=$4 shots=$5
. "$(dirname "$0")/xvfb_session.sh"

. "$src/watched_program.sh"

# The set-up file keeps a watch list: the structure and the array.
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\n' > watched.sup
printf 'Watch Variable0=[origin],00000000,1,-1 -1\r\nWatch Variable1=[table],00000000,1,-1 -1\r\n' >> watched.sup
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > plain.sup
stop=(-c "LOAD watched.abs" -c "SET BREAK work" -c "GO" -c "STEP")

# The load-module chooser loading the program once more, then the
# properties of the source window, which the Windows menu's Source entry
# brings to the front at the program counter (the load's stop gave the
# disassembly window the focus).
cat > load.txt << SCRIPT
answer dialog 2105 set 1152 "$work/watched.abs" shot $shots/dbgwin_dialog_load_module.png ok
command 35202
until-closed 30000
command 59012
answer dialog 2124 shot $shots/dbgwin_dialog_source_properties.png cancel
command 57666
quit
SCRIPT
run load 0 --answer yes --setup "$work/watched.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_dialog_load_module.png dbgwin_dialog_source_properties.png

# The watch window's structure and its property sheet; a watch on an
# element of the array added by the watch dialog.
cat > watch.txt << SCRIPT
command 35436
until-focus 10000 tree
key Down
answer dialog 2127 shot $shots/dbgwin_dialog_variable_properties.png cancel
command 35320
until-closed 30000
answer dialog 2147 set 2844 "table[3]" shot $shots/dbgwin_dialog_watch.png ok
command 35437
until-closed 30000
shot $shots/dbgwin_dialog_watch_added.png
quit
SCRIPT
run watch 0 --answer yes --setup "$work/watched.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_dialog_variable_properties.png dbgwin_dialog_watch.png dbgwin_dialog_watch_added.png

# The array filled from the memory window's sheet, a bookmark over it by
# the variable's name, the bookmark sheet's memory page and then its
# source page with a line added; the search beside the memory window
# after it found the first filled byte; the register selection.
cat > memory.txt << SCRIPT
command 35421
answer dialog 2179 set 3101 "table" set 3103 "table+H'1F" set 3107 "H'AA" shot $shots/dbgwin_dialog_fill.png ok
command 35430
until-closed 30000
answer dialog 2131 set 2753 "the table" check 2758 1 set 2761 "table" shot $shots/dbgwin_dialog_bookmark_add.png ok
command 35533
until-closed 30000
answer dialog 2129 shot $shots/dbgwin_dialog_bookmarks_memory.png select 12320 0 set 2738 "watched.c\$13" 2741 shot $shots/dbgwin_dialog_bookmarks_source.png cancel
command 57667
until-closed 30000
command 35429
dialog 2140 set 2801 "H'600" set 2803 "H'6FF" set 2807 "H'AA" 2811
screen $shots/dbgwin_dialog_search.png
command 35410
answer dialog 2145 shot $shots/dbgwin_dialog_registers.png cancel
command 35411
quit
SCRIPT
run memory 0 --answer yes --setup "$work/watched.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_dialog_fill.png dbgwin_dialog_bookmark_add.png dbgwin_dialog_bookmarks_memory.png \
  dbgwin_dialog_bookmarks_source.png dbgwin_dialog_search.png dbgwin_dialog_registers.png

# Two modules' statics of one name, built as the watched program is.
twins=$src/../../../debugger/core/tests/programs
build_c_program twins.abs "$twins/twins_a.c" "$twins/twins_b.c"

# The command window's String replacement... opens the command sheet on
# its first page; an alias added there, a macro on the macro page. Then go
# to definition of the word at the caret, "step" in main's line, asks
# which of the two is meant and shows the second's source.
{
  echo "command 35476"
  echo "answer dialog 2183 set 3116 \"D100\" set 3118 \"DUMP 100\" 3119 select 12320 2 set 3134 \"MAC1 A,B\" set 3136 \"DUMP A\" 3137 shot $shots/dbgwin_dialog_command_sheet.png cancel"
  echo "command 35481"
  echo "until-closed 30000"
  echo "command 59012"
  echo "until-focus 10000 source_pane"
  for _ in $(seq 26); do echo "key Right"; done
  echo "answer dialog 2156 select 2861 1 shot $shots/dbgwin_dialog_ambiguity.png ok"
  echo "command 35543"
  echo "until-closed 30000"
  echo "screen $shots/dbgwin_dialog_ambiguity_chosen.png"
  echo "quit"
} > twins.txt
run twins 0 --answer yes --setup "$work/plain.sup" Wv513f3 -c "LOAD twins.abs" -c "SET BREAK main" -c "GO"
shot_ok dbgwin_dialog_command_sheet.png dbgwin_dialog_ambiguity.png dbgwin_dialog_ambiguity_chosen.png

# The interrupt vector table of the loaded program, and the issue-system-
# call dialog with CHG_PRI chosen, in both languages: the program names
# the kernel's task-debug word, which offers the kernel's commands.
printf 'int k53_tskdbg1;\nint main(void) { for (;;) ; }\n' > kernel_word.c
build_c_program kernel_word.abs kernel_word.c
cat > vectors.txt << SCRIPT
answer dialog 2121 shot $shots/dbgwin_dialog_vector_table.png cancel
command 35614
until-closed 30000
answer dialog 2160 select 2901 2 set 2903 "1" set 2905 "3" shot $shots/dbgwin_dialog_issue_syscall.png cancel
command 35491
quit
SCRIPT
run vectors 0 --answer yes --setup "$work/plain.sup" Wv513f3 -c "LOAD kernel_word.abs"
sed "s/dbgwin_dialog_issue_syscall.png/dbgwin_dialog_issue_syscall_sjis.png/; s/dbgwin_dialog_vector_table.png/dbgwin_dialog_vector_table_sjis.png/" \
  vectors.txt > vectors_sjis.txt
LUMLANG=SJIS run vectors_sjis 0 --answer yes --setup "$work/plain.sup" Wv513f3 -c "LOAD kernel_word.abs"
shot_ok dbgwin_dialog_vector_table.png dbgwin_dialog_issue_syscall.png dbgwin_dialog_issue_syscall_sjis.png

# The fill page, the watch dialog and the command sheet in Japanese.
cat > japanese.txt << SCRIPT
command 35476
answer dialog 2183 set 3116 "D100" set 3118 "DUMP 100" 3119 shot $shots/dbgwin_dialog_command_sheet_sjis.png cancel
command 35481
until-closed 30000
command 35421
answer dialog 2179 shot $shots/dbgwin_dialog_fill_sjis.png cancel
command 35430
until-closed 30000
command 35436
answer dialog 2147 set 2844 "origin.y" shot $shots/dbgwin_dialog_watch_sjis.png cancel
command 35437
quit
SCRIPT
LUMLANG=SJIS run japanese 0 --answer yes --setup "$work/watched.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_dialog_fill_sjis.png dbgwin_dialog_watch_sjis.png dbgwin_dialog_command_sheet_sjis.png

exit "$fail"
