#!/usr/bin/env bash
# vantora-calc against vantora --dump: for each example and each project in tests/data, the
# core alone must print exactly the lines the windows show (same names, same texts, the
# MSG/ERROR lines in the same order). Only the window title, a view matter, is left out.
# Usage: compare_calc.sh VANTORA VANTORA_CALC PROJECT...
set -u
vantora=$1 calc=$2
shift 2
falhas=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for p in "$@"; do
    nome=$(basename "$p")
    QT_QPA_PLATFORM=offscreen "$vantora" --dump "$p" 2>/dev/null | grep -v '^FRM_PTracao	' >"$tmp/dump" || true
    "$calc" "$p" >"$tmp/calc" 2>"$tmp/err"
    rc=$?
    if [ $rc -eq 2 ]; then
        # A refused file: vantora-calc says so on the error stream and prints nothing, the
        # windows show the same refusal over an empty project.
        if [ -s "$tmp/calc" ] || ! grep -qF "$(head -n 1 "$tmp/err")" "$tmp/dump" ||
            ! grep -q "^ERROR	Não foi possível abrir o projeto" "$tmp/err"; then
            echo "$nome: recusa diferente: $(cat "$tmp/err")"; falhas=$((falhas + 1))
        fi
        continue
    fi
    [ $rc -eq 0 ] || { echo "$nome: vantora-calc falhou: $(cat "$tmp/err")"; falhas=$((falhas + 1)); continue; }
    grep -E '^(MSG|ERROR)	' "$tmp/dump" >"$tmp/dump.msg" || true
    grep -E '^(MSG|ERROR)	' "$tmp/calc" >"$tmp/calc.msg" || true
    if ! diff -u "$tmp/dump.msg" "$tmp/calc.msg" >"$tmp/diff"; then
        echo "$nome: mensagens diferentes (--- janelas, +++ núcleo):"; cat "$tmp/diff"; falhas=$((falhas + 1))
    fi
    grep -vE '^(MSG|ERROR)	' "$tmp/dump" | LC_ALL=C sort >"$tmp/dump.s"
    grep -vE '^(MSG|ERROR)	' "$tmp/calc" | LC_ALL=C sort >"$tmp/calc.s"
    if ! diff "$tmp/dump.s" "$tmp/calc.s" >"$tmp/diff"; then
        echo "$nome: $(grep -c '^[<>]' "$tmp/diff") linhas diferentes (< janelas, > núcleo):"
        head -n 40 "$tmp/diff"
        falhas=$((falhas + 1))
    fi
done
echo "$(( $# - falhas )) passed, $falhas failed"
[ "$falhas" -eq 0 ]
