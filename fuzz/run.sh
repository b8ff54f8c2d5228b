#!/usr/bin/env bash
# Runs every fuzz program of a FUZZ=ON build for a bounded time on its seeds:
#   fuzz/run.sh <build folder> <seconds per program>
# Seeds come from fuzz/corpus/<program>/ (and the real table for a table loader); what the fuzzer
# finds on the way stays in <build>/fuzz-corpus/, crashes in <build>/fuzz-artifacts/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${2:-60}
failed=()
mkdir -p "$build/fuzz-artifacts"
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  table=${name#fuzz_table_}
  [ "$table" != "$name" ] && cp "$here/../data/$table.json" "$work/real_table.json"
  echo "== $name: ${seconds}s"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: memory blow-ups count as faults.
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
      -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "$here/corpus/$name" > "$build/fuzz-artifacts/$name.log" 2>&1; then
    tail -40 "$build/fuzz-artifacts/$name.log"
    failed+=("$name")
  else
    grep -E '^#[0-9]+.*(DONE|pulse)' "$build/fuzz-artifacts/$name.log" | tail -1
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz-artifacts/)"
  exit 1
fi
echo "fuzzing: no faults"
