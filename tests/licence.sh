#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file of the tree names its licence in its first line (the second after a "#!" line).
#   licence.sh SOURCE_DIR
set -u
cd "$1" || exit 1
command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: not a git tree"; exit 0; }
missing=0
while IFS= read -r file; do
    [ -f "$file" ] || continue
    first=$(head -1 "$file")
    case "$first" in '#!'*) first=$(sed -n 2p "$file") ;; esac
    case "$first" in
        *'SPDX-License-Identifier: MIT'*) ;;
        *) echo "no SPDX identifier in the first line: $file"; missing=$((missing + 1)) ;;
    esac
done < <(git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' '*CMakeLists.txt' '*.desktop' 'scripts/*' '.ci/*')
echo "$missing files without a licence identifier"
[ "$missing" -eq 0 ]
