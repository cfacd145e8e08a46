#!/usr/bin/env bash
# Checks that every include of the sources points into the file's own layer or
# one below it, in the order the README's layout section gives: the contract
# header, platform, shared routines and the server side, host lifecycle,
# errors / components / framework / integration / printing, the registers,
# the plug-in, the programs. Prints each include that points up; fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sets `layer` to the rank of the path in $1, or empty outside the layers.
layer_of() {
    case "$1" in
        include/*) layer=0 ;;
        src/platform/*) layer=1 ;;
        src/db/* | server/*) layer=2 ;;
        src/host/*) layer=3 ;;
        src/errors/* | src/components/* | src/framework/* | src/integration/* | src/printing/*)
            layer=4 ;;
        src/materials/* | src/families/* | src/integration_log/*) layer=5 ;;
        src/plugin/*) layer=6 ;;
        app/*) layer=7 ;;
        *) layer="" ;;
    esac
}

# The include roots the targets declare, searched after the including file's
# own folder, as the compiler does for quoted includes.
roots=(src/platform src server include)

status=0
checked=0
while IFS= read -r line; do
    file=${line%%:*}
    name=${line#*\"}
    name=${name%%\"*}
    target=""
    for base in "${file%/*}" "${roots[@]}"; do
        if [[ -f "$base/$name" ]]; then
            target="$base/$name"
            break
        fi
    done
    [[ -n "$target" ]] || continue  # a system or generated header
    layer_of "$file"
    from=$layer
    layer_of "$target"
    checked=$((checked + 1))
    if [[ -n "$from" && -n "$layer" && "$layer" -gt "$from" ]]; then
        echo "$file includes $target, a layer above its own" >&2
        status=1
    fi
done < <(grep -rHE --include='*.h' --include='*.cpp' --include='*.c' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' include src server app)

if [[ "$checked" -eq 0 ]]; then
    echo "check-layers: no includes found in the tree" >&2
    exit 1
fi
[[ "$status" -ne 0 ]] || echo "check-layers: $checked includes, none pointing up"
exit "$status"
