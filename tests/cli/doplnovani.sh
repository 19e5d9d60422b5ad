#!/usr/bin/env bash
# The bash completion of tabulon-cli: what it offers at a few places of a command line.
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"
chyby=0
nabidka() {  # nabidka "COMMAND LINE WITH THE CURSOR AT ITS END" EXPECTED...
    local radek=$1
    shift
    read -ra COMP_WORDS <<< "$radek"
    [[ $radek == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$radek
    COMP_POINT=${#radek}
    COMPREPLY=()
    _tabulon_cli
    local vysledek="${COMPREPLY[*]}"
    if [[ $vysledek != "$*" ]]; then
        echo "„$radek“: nabízí „$vysledek“, čekáno „$*“" >&2
        chyby=1
    fi
}
nabidka "tabulon-cli so" sort
nabidka "tabulon-cli sort --or" --order
nabidka "tabulon-cli sort --order " bytes czech number
nabidka "tabulon-cli export --format c" csv-semicolon csv-pipe
nabidka "tabulon-cli list " duplicates unique lengths names over
nabidka "tabulon-cli sum " int real
nabidka "tabulon-cli bulk --field 2 n" number
nabidka "tabulon-cli filter --re" --regex
nabidka "tabulon-cli copy --to-encoding utf-8-" utf-8-bom
nabidka "tabulon-cli --ver" --version
exit $chyby
