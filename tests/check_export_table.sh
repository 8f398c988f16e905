#!/usr/bin/env bash
# Fails when the shared library lacks an exported function of the table: each
# name of the table must be exported at least as often as it stands there
# (once per overload). Usage: check_export_table.sh <library> <table>
set -euo pipefail
lib=$1
table=$2
# Demangled free functions and members of exported classes: the name before
# the argument list, a class's namespace kept (TmClipFn::ls, Tumbra::TmBufferFn::touch).
exported=$(nm -D --defined-only --format=posix "$lib" | awk '$2 == "T" || $2 == "W" {print $1}' | c++filt \
  | sed -n 's/^\(\(Tumbra::\)\{0,1\}Tm[A-Za-z0-9_]*\(::[A-Za-z_][A-Za-z0-9_]*\)\{0,1\}\)\(\[abi:[a-z0-9]*\]\)*(.*/\1/p' | sort)
wanted=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$table" | grep -v '^$' | sort)
missing=$(comm -23 <(echo "$wanted") <(echo "$exported") || true)
if [ -n "$missing" ]; then
  echo "Exports missing:"
  echo "$missing" | uniq -c | awk '{print "  " $2 (($1 > 1) ? " (" $1 " overloads)" : "")}'
  exit 1
fi
echo "export table checked: $(echo "$wanted" | wc -l) functions"
