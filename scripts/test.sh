#!/usr/bin/env bash
# Installs the dependencies, builds Vantora and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
cd build && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure
