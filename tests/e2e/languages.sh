#!/usr/bin/env bash
# The program started in German, Italian, Brazilian Portuguese, Simplified
# Chinese, Egyptian Arabic, Hebrew, Russian, Polish and Dutch (LANG and
# LC_ALL): the main window's skin stays as drawn, pixel for pixel as in
# English, never mirrored; its buttons and a clock update's box speak the
# language (read over AT-SPI, not from pixels); in Arabic and Hebrew the box
# is mirrored; the "Log" stays English in every language.
source "$(dirname "$0")/lib_atspi.sh"
on_private_session_bus "$@"
start_display
install_program "$1"

# The skin's parts that show neither time nor map: the left edge, the button
# column and the bottom with the maker's logo, at window position 100, 120.
skin_shot() {
    local part
    for part in "46x225+100+120" "43x225+466+120" "409x25+100+320"; do
        import -window root -crop "$part" -depth 8 rgb:- 2>/dev/null | md5sum
    done
}
# The message box: a window of the program other than the main window.
box_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$ZN_PID" 2>/dev/null || true); do
        [ "$w" != "$ZN_WIN" ] && { echo "$w"; return 0; }
    done
    return 1
}
no_box() { ! box_window >/dev/null; }
# Left edges of the box's text and of its icon (a nameless 32 x 32 image).
box_label_x() { { grep -m1 -P "^\d+\tlabel\t\Q$1\E\t" "$ZN_TREE" || true; } | cut -f5 | cut -d, -f1; }
box_icon_x() { { grep -m1 -P "^\d+\timage\t\t\t\d+,\d+,32,32\t" "$ZN_TREE" || true; } | cut -f5 | cut -d, -f1; }

english_skin=""
for case in "en_US|Settings|Unable to access server 127.0.0.99" \
    "de_DE|Einstellungen|Der Server 127.0.0.99 ist nicht erreichbar" \
    "it_IT|Impostazioni|Impossibile accedere al server 127.0.0.99" \
    "pt_BR|Configurações|Não foi possível acessar o servidor 127.0.0.99" \
    "zh_CN|设置|无法访问服务器 127.0.0.99" \
    "ar_EG|الإعدادات|تعذّر الوصول إلى الخادم 127.0.0.99" \
    "he_IL|הגדרות|אין גישה לשרת 127.0.0.99" \
    "ru_RU|Настройки|Не удалось связаться с сервером 127.0.0.99" \
    "pl_PL|Ustawienia|Nie można połączyć się z serwerem 127.0.0.99" \
    "nl_NL|Instellingen|Kan server 127.0.0.99 niet bereiken"; do
    IFS='|' read -r lang settings message <<<"$case"
    ini_put '[MainWin]' 'Left=100' 'Top=120' '[Clock]' 'Time server=127.0.0.99'
    xdotool mousemove 0 0  # no button lit by the pointer
    start_accessible_program LANG="$lang.UTF-8" LC_ALL="$lang.UTF-8"
    wait_shown

    shot="$(skin_shot)"
    if [ "$lang" = en_US ]; then
        english_skin="$shot"
    else
        [ "$shot" = "$english_skin" ] || fail "$lang: the skin differs from the English one"
        pass "$lang: the skin is drawn as in English, not mirrored"
    fi

    wait_for 20 tree_has push_button "$settings" || fail "$lang: no button named '$settings'"
    pass "$lang: the settings button reads '$settings'"

    # The set clock button, third in the Tab order after the clock the
    # window focuses first, reports in a box.
    xdotool windowfocus --sync "$ZN_WIN" key --delay 150 Tab Tab Tab Return
    wait_for 10 box_window >/dev/null || fail "$lang: the clock update showed no box"
    wait_for 10 tree_has label "$message" || fail "$lang: the box does not read '$message'"
    pass "$lang: the box reads '$message'"
    text_x="$(box_label_x "$message")" icon_x="$(box_icon_x)"
    [ -n "$text_x" ] && [ -n "$icon_x" ] || fail "$lang: the box's text or icon is not in the tree: $(cat "$ZN_TREE")"
    if [ "$lang" = ar_EG ] || [ "$lang" = he_IL ]; then
        [ "$icon_x" -gt "$text_x" ] || fail "$lang: the box's icon is left of its text: not mirrored"
        pass "$lang: the box is mirrored, its icon right of its text"
    else
        [ "$icon_x" -lt "$text_x" ] || fail "$lang: the box's icon is right of its text"
    fi
    xdotool windowfocus --sync "$(box_window)" key Return
    wait_for 5 no_box || fail "$lang: Enter did not close the box"
    [[ "$(ini_get Clock Log)" == *"  Unable to access server 127.0.0.99" ]] ||
        fail "$lang: the Log line is '$(ini_get Clock Log)', not English"
    pass "$lang: the Log stays English"

    xdotool windowfocus --sync "$ZN_WIN" key ctrl+q
    wait_program_end 10
done
