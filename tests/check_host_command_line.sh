#!/usr/bin/env bash
# The sample host's command line, case by case: the arguments (and what the
# case prepares in a fresh folder), the exit status, and a text expected on
# standard output or standard error. Usage: check_host_command_line.sh <host>
set -uo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME STATUS STREAM TEXT PREPARE ARGUMENTS...
case_() {
    local name=$1 status=$2 stream=$3 text=$4 prepare=$5
    shift 5
    local dir="$work/$name"
    mkdir -p "$dir"
    (cd "$dir" && eval "$prepare")
    (cd "$dir" && "$host" "$@" >stdout 2>stderr)
    local got=$?
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$dir/$stream"; then
        echo "FAILED $name: status $got (expected $status), $stream lacks '$text'"
        sed 's/^/  stdout: /' "$dir/stdout" | tail -5
        sed 's/^/  stderr: /' "$dir/stderr" | tail -5
        failures=$((failures + 1))
    fi
}

case_ help            0 stdout "usage: "                           ":"             --help
case_ short_help      0 stdout "  -h, --help"                      ":"             -h
case_ unknown_option  2 stderr "unknown option '--bad'"            ":"             --bad
case_ second_folder   2 stderr "second folder 'b'"                 ":"             a b
case_ repeated_option 2 stderr "repeated option '--default-host'"  ":"             --default-host --default-host
case_ default_folder  0 stdout "wrote frames.csv, scene.json, dependencies.dot and scenegraph.dot" ":"
case_ given_folder    0 stdout "wrote frames.csv, scene.json"      ":"             given/deeper
case_ folder_is_file  1 stderr "cannot make the folder blocked"    "touch blocked" blocked
case_ scene_blocked   1 stderr "cannot write blocked/scene.json: Is a directory" "mkdir -p blocked/scene.json" blocked
case_ which_written   1 stderr "wrote frames.csv, dependencies.dot and scenegraph.dot; not written: scene.json" \
    "mkdir -p blocked/scene.json" blocked
case_ graph_blocked   1 stderr "cannot write blocked/scenegraph.dot: Is a directory" \
    "mkdir -p blocked/scenegraph.dot" blocked

# The files of the default run land in out/ and nowhere else.
[ -f "$work/default_folder/out/scene.json" ] && [ "$(ls "$work/default_folder")" = "$(printf 'out\nstderr\nstdout')" ] \
    || { echo "FAILED default_folder: files outside out/"; failures=$((failures + 1)); }
# A full standard output is an error.
if "$host" "$work/full" >/dev/full 2>"$work/full.err"; then
    echo "FAILED full_output: exit status 0"; failures=$((failures + 1))
elif ! grep -q "cannot write to standard output" "$work/full.err"; then
    echo "FAILED full_output: no reason given"; failures=$((failures + 1))
fi
# Errors go to standard error only.
if grep -q "start-up failed\|cannot\|unknown" "$work"/*/stdout; then
    echo "FAILED an error on standard output"; failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "command line checked"
exit $failures
