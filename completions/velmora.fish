# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# fish completion for velmora: its options, described as velmora --help does;
# no file names, since velmora reads its answers from standard input.
complete -c velmora -f
complete -c velmora -l echo -d "riscrive ogni riga letta dove viene letta"
complete -c velmora -l seed -x -d "esercizi estratti dal numero N (0-4294967295)"
complete -c velmora -l punteggio -d "dopo ogni esercizio il punteggio, alla fine il riepilogo"
complete -c velmora -l scheda -d "scrive una scheda di K esercizi (1-100) con le soluzioni"
complete -c velmora -l help -d "mostra l'aiuto ed esce"
complete -c velmora -l version -d "mostra la versione ed esce"
