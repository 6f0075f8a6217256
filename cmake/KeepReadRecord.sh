#!/bin/sh
# Runs a compile of the headless core and keeps a copy of the dependency file it writes
# (-MF FILE), as FILE with .read in place of .d: Ninja takes the dependency file into its own
# log and deletes it, and the check of what the core read (cmake/CheckCoreReads.cmake) reads
# the copy.
"$@" || exit
while [ $# -gt 1 ]; do
    if [ "$1" = -MF ]; then
        exec cp "$2" "${2%.d}.read"
    fi
    shift
done
