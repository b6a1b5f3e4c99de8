#!/usr/bin/env bash
# Every shipped language translates every text the code marks for
# translation: each .ts file is brought up to date with the code (lupdate,
# on a copy) and must then hold a finished translation for every text, with
# the same %1-style places as its source, a mnemonic wherever its source has
# one, and in French the no-break spaces of French typography.
# Usage: translations_check.sh <source folder> <lupdate> <ts files...>
set -euo pipefail
src="$1"; lupdate="$2"; shift 2
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
mapfile -d '' sources < <(find "$src"/{core,desktop,settings,cities,map,timesync,skin,dialogs,clockface,app} \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
copies=()
for ts in "$@"; do cp "$ts" "$work/"; copies+=("$work/$(basename "$ts")"); done
"$lupdate" -silent -no-obsolete -locations none -I "$src" "${sources[@]}" -ts "${copies[@]}"
/usr/bin/python3 - "${copies[@]}" <<'PY'
import re, sys
import xml.etree.ElementTree as ET
def Mnemonic(text):
    return re.search(r'&[^&\s]', text.replace('&&', '')) is not None

# French sets its high punctuation and its quotation marks apart with spaces
# that never break a line: a no-break space before a colon and inside
# guillemets, a narrow one before ; ! and ?. A colon, semicolon, exclamation
# or question mark counts when a space or the end follows it (not in 12:00).
NBSP, NNBSP = '\u00a0', '\u202f'
def FrenchSpacing(text):
    wrong = []
    for i, c in enumerate(text):
        before = text[i - 1] if i > 0 else ''
        after = text[i + 1] if i + 1 < len(text) else ''
        want = None
        if c in ':;!?' and (after == '' or after.isspace()):
            want = NBSP if c == ':' else NNBSP
        elif c == '»':
            want = NBSP
        if want and before != want:
            wrong.append(f'wants U+{ord(want):04X} before {c}, has {before!r}')
        if c == '«' and after != NBSP:
            wrong.append(f'wants U+00A0 after «, has {after!r}')
    return wrong

faults = []
for path in sys.argv[1:]:
    name = path.rsplit('/', 1)[-1]
    root = ET.parse(path).getroot()
    count = 0
    for context in root.iter('context'):
        ctx = context.findtext('name')
        for m in context.iter('message'):
            source = m.findtext('source') or ''
            t = m.find('translation')
            kind = t.get('type') if t is not None else 'missing'
            if kind in ('obsolete', 'vanished'):
                continue
            count += 1
            forms = [f.text or '' for f in t.iter('numerusform')] or [t.text or '']
            if kind == 'unfinished' or not all(f.strip() for f in forms):
                faults.append(f'{name}: {ctx}: "{source}" is not translated')
                continue
            # A mnemonic's underline splits the text it marks, which breaks
            # the joining of Arabic letters: Arabic marks a Latin letter in
            # brackets after the words, as Japanese does.
            if root.get('language', '').startswith('ar') and any(
                    re.search(r'&[^&\sA-Za-z0-9]', f) for f in forms):
                faults.append(f'{name}: {ctx}: "{source}" marks an Arabic letter as its mnemonic')
            # A caption that the keyboard reaches in English is reached in
            # every language: a mnemonic dropped from a translation goes
            # unnoticed by the check for clashes.
            if Mnemonic(source) and not all(Mnemonic(f) for f in forms):
                faults.append(f'{name}: {ctx}: "{source}" -> "{forms[0]}" has no mnemonic')
            if root.get('language', '') in ('fr', 'fr_FR'):  # Canada's French sets no spaces
                faults += [f'{name}: {ctx}: "{f}": {w}' for f in forms for w in FrenchSpacing(f)]
            want = sorted(set(re.findall(r'%\d', source)))
            for f in forms:
                if sorted(set(re.findall(r'%\d', f))) != want:
                    faults.append(f'{name}: {ctx}: "{source}" -> "{f}" changes the places {want}')
    if count == 0:
        faults.append(f'{name}: no texts at all')
for f in faults:
    print('FAIL:', f)
if faults:
    sys.exit(1)
print(f'ok: {len(sys.argv) - 1} languages translate every marked text')
PY
