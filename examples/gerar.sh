#!/usr/bin/env bash
# Rebuilds the example projects from their recipes (examples/recipes/*.args: the steps a user
# takes, one vantora --dump argument per line) and saves each as examples/<name>.vnt.
# Usage: bash examples/gerar.sh [path/to/vantora]   (default: build/vantora)
set -euo pipefail
cd "$(dirname "$0")"
vantora=${1:-../build/vantora}
for receita in recipes/*.args; do
  nome=$(basename "$receita" .args)
  mapfile -t args < "$receita"
  "$vantora" --dump "${args[@]}" --set "SaveFileName=$PWD/$nome.vnt" --click MMI_Salvar > /dev/null
  echo "$nome.vnt"
done
