# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# bash completion for velmora: its options. An option that takes a value
# (--seed=N) is completed without the space; --scheda takes its =K only if typed, and its number is left to the user.
_velmora() {
  local options=(--echo --seed= --punteggio --scheda --help --version)
  # bash splits words at '=', so the word under the cursor is taken from the line.
  local line=${COMP_LINE:0:COMP_POINT}
  local word=${line##*[[:space:]]}
  COMPREPLY=()
  case $word in
    -*=*) return 0 ;;
  esac
  local option
  for option in "${options[@]}"; do
    if [[ $option == "$word"* ]]; then COMPREPLY+=("$option"); fi
  done
  if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then
    compopt -o nospace 2>/dev/null
  fi
  return 0
}
complete -F _velmora velmora
