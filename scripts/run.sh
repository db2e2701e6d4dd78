#!/usr/bin/env bash
# Installs the dependencies, builds Vantora and starts it (an optional project file may follow).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target vantora
exec ./build/vantora "$@"
