#!/usr/bin/env bash
# Fails when the shared library exports a symbol that is not one of its entry
# points: Tm functions and types, and the exported classes of the namespaces
# Tumbra, UI, Yoga and ImGuiExt (with their type information and tables), and
# the printers of the library's types on a standard output stream.
set -euo pipefail
lib=$1
allowed='^(Tm|Tumbra::|UI::|Yoga::|ImGuiExt::|(typeinfo|typeinfo name|vtable|VTT|construction vtable) for (Tm|Tumbra::|UI::|Yoga::))'
allowed+='|^(glm::)?operator<<\(std::basic_ostream<char, std::char_traits<char> >&, '
linker='^(_init|_fini|_edata|_end|__bss_start)$'
bad=$(nm -D --defined-only --format=posix "$lib" | awk '{print $1}' | c++filt | grep -vE "$linker" | grep -vE "$allowed" || true)
if [ -n "$bad" ]; then
  echo "Symbols exported that are not entry points:"
  echo "$bad"
  exit 1
fi
count=$(nm -D --defined-only "$lib" | wc -l)
echo "exports checked: $count symbols"
