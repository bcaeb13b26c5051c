#!/usr/bin/env bash
# Runs one test program in a fresh, private home: settings, caches, documents and
# temporary files of one test never reach another test or the user's own.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/vyr-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/cache" "$root/data" "$root/runtime" "$root/tmp"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_DATA_HOME="$root/data"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
export QT_QPA_PLATFORM=offscreen
export TZ=UTC
export LANG=C.UTF-8 LC_ALL=C.UTF-8
src="${VYR_SOURCE_DIR:-$(cd "$(dirname "$0")/.." && pwd)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$src/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
"$@"
