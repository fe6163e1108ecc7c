# Sourced by smoke.sh: the IDE with the modules its first start
# registered and the C example's workspace open, in English and in
# Japanese: every menu after its update pass, the tool bars and the
# windows audited (common/ui/testing/text_audit.h), the Project and Debug
# menus and the find-in-files dialog as PNGs, the dialog audited too.
#
# Uses smoke.sh's $work, $shots, run, shot_ok, texts_ok and fail.
for lang in en ja; do
  cat > "languages_$lang.txt" << EOF
# Names that are the user's or the product's, and the add-ins' menus,
# which have their English texts alone.
allow english MERIDAX Duzidazed - app
allow english app
allow english Debug
allow english Nothing
allow english EasyCODE
allow english Start
allow english Termination
allow english Option...
allow english &Emu
allow english &VIP
allow english &Start
allow english &Termination
allow english &Option...
allow english &About...
until 30000 "app.prj"
until-closed 30000 splash
until 30000 1 : 1
texts $work/ide_texts_$lang.txt
menu 3
until-menu 10000 main.c
screen $shots/hq513s_project_menu_$lang.png
menu close
menu 4
until-menu 10000
screen $shots/hq513s_debug_menu_project_$lang.png
menu close
command 36146
dialog 4310 texts $work/find_texts_$lang.txt shot $shots/hq513s_find_in_files_$lang.png 2
answer message no
quit
EOF
  if [ "$lang" = ja ]; then
    LUMLANG=SJIS run "languages_$lang" 0 "$work/c/app.wsp" "$work/c/main.c"
  else
    run "languages_$lang" 0 "$work/c/app.wsp" "$work/c/main.c"
  fi
  shot_ok "hq513s_project_menu_$lang.png" "hq513s_debug_menu_project_$lang.png" "hq513s_find_in_files_$lang.png"
  texts_ok "ide_texts_$lang.txt" "find_texts_$lang.txt"
done
