#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format (Debian's) makes of it.
# Fix with: bash scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t arquivos < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${arquivos[@]}"
    exit 0
fi
clang-format --dry-run -Werror "${arquivos[@]}"
echo "clang-format: ${#arquivos[@]} files in style"
