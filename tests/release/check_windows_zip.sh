#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Checks the Windows zip as a Windows user meets it: LEGGIMI.txt with CR LF
# line ends and commands that work where the user types them (the program
# named .\velmora.exe, which PowerShell needs; a < only on a line meant for
# cmd, since PowerShell rejects it), the download's check, what to do at
# SmartScreen; and velmora.exe's version resource and icon, read back from
# the program with windres.
#   bash tests/release/check_windows_zip.sh ZIP VERSION
set -euo pipefail
zip=$1 version=$2
fail() {
  echo "FAILED: ${zip##*/}: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$work/velmora-$version-windows-x86_64

readme=$folder/LEGGIMI.txt
[ -f "$readme" ] || fail "no LEGGIMI.txt"
[ "$(grep -c $'\r$' "$readme")" -eq "$(wc -l <"$readme")" ] || fail "LEGGIMI.txt has lines without CR LF"
text=$(tr -d '\r' <"$readme")
! grep -q '@[A-Z]*@' <<<"$text" || fail "LEGGIMI.txt keeps a placeholder"
for line in "Get-FileHash velmora-$version-windows-x86_64.zip" \
  "certutil -hashfile velmora-$version-windows-x86_64.zip SHA256" \
  'Get-Content risposte.txt | .\velmora.exe --echo > dispensa.txt' \
  'type risposte.txt | .\velmora.exe --echo > dispensa.txt' \
  '.\velmora.exe --echo < risposte.txt > dispensa.txt' \
  '.\velmora.exe --help' '"Ulteriori informazioni"' '"Esegui comunque"'; do
  grep -qF -- "$line" <<<"$text" || fail "LEGGIMI.txt lacks: $line"
done
# The commands are the indented lines that name the program.
commands=$(grep -E '^  .*velmora\.exe' <<<"$text")
if bare=$(grep -E '(^|[^\\])velmora\.exe' <<<"${commands//.\\velmora.exe/}"); then
  fail "a command PowerShell would not run (no .\\ before velmora.exe): $bare"
fi
if redirected=$(grep -F ' < ' <<<"$commands" | grep -v 'nel Prompt dei comandi:'); then
  fail "a < outside the lines for cmd: $redirected"
fi

# The version resource, as Explorer's Properties show it, and the icon.
resources=$(x86_64-w64-mingw32-windres -i "$folder/velmora.exe" -O rc) || fail "windres cannot read velmora.exe"
IFS=. read -r major minor patch <<<"$version"
for line in "FILEVERSION $major, $minor, $patch, 0" "PRODUCTVERSION $major, $minor, $patch, 0" \
  'VALUE "ProductName", "Velmora"' "VALUE \"ProductVersion\", \"$version\"" \
  "VALUE \"FileVersion\", \"$version\"" 'VALUE "OriginalFilename", "velmora.exe"' \
  'VALUE "LegalCopyright", "Copyright (C) 2026 The Velmora developers' \
  'VALUE "FileDescription", "Velmora, tutor dell'"'"'aritmetica in complemento a 2"' \
  'VALUE "Translation", 0x410, 1200' '/* Type: group icon'; do
  grep -qF -- "$line" <<<"$resources" || fail "velmora.exe's resources lack: $line"
done
icons=$(grep -c 'RT_ICON \*/$' <<<"$resources")
[ "$icons" -ge 4 ] || fail "velmora.exe's icon has $icons sizes"
echo "${zip##*/}: LEGGIMI.txt and velmora.exe's version resource and icon ($icons sizes) as they should be"
