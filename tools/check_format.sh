#!/usr/bin/env bash
# Fails if clang-format would change a source file. With --fix it changes them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 64 -P 4 clang-format-19 "${mode[@]}"
