#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the repository is laid out as .clang-format says: a dry
# run of clang-format over them reports no difference. The tracked files are
# checked (all *.cpp and *.h outside build/ and web/ when there is no git).
# Exits 77 (a skip) when clang-format is not installed.
# Usage: uklad_kodu_test.sh REPOSITORY
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed: the layout is not checked" >&2
  exit 77
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t pliki < <(git ls-files -- '*.cpp' '*.h' ':!:web/*' ':!:build/*')
else
  mapfile -t pliki < <(find . -path ./build -prune -o -path ./web -prune -o \
                         \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if [ ${#pliki[@]} -eq 0 ]; then
  echo "no C++ files found in $1" >&2
  exit 1
fi
if ! clang-format --dry-run --Werror "${pliki[@]}"; then
  echo "clang-format lays these files out otherwise; run clang-format -i on them" >&2
  exit 1
fi
