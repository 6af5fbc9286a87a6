#!/usr/bin/env bash
# Writes the layouts that vorncalc --batch gives on a sample of the classic
# bin packing instances (the first of each size in every class: 50 tasks),
# one task file per instance and search, so that two builds can be compared
# byte for byte:
#
#   bench/layouts.sh BIN DATA OUT     BIN: a build's bin folder (vorncalc,
#                                     csvin); DATA: the public instances
#                                     (default $KW_BENCH_DATA)
#   diff -r OUT-before OUT-after      no output: the same layouts
#
# Each instance runs twice: the best search with a work limit on one thread
# (repeatable, no clock) and the plain search at range 100.
set -euo pipefail
bin=${1:?usage: bench/layouts.sh BIN [DATA] OUT}
if [ $# -ge 3 ]; then data=$2; out=$3; else data=${KW_BENCH_DATA:?give DATA or set KW_BENCH_DATA}; out=$2; fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A task of the instance: unlimited boards, parts that may turn, no kerf.
make_task() {
  local csv=$1 task=$2
  awk -F, 'NR == 1 { print "name,length,width,thickness,quantity,rotate"; next }
           { print "P" $1 "," $2 "," $3 ",1," ($4 == "" ? 1 : $4) ",yes" }' "${csv}_items.csv" >"$work/items.csv"
  awk -F, 'NR == 1 { print "name,length,width,thickness"; next }
           { print "B" $1 "," $2 "," $3 ",1" }' "${csv}_bins.csv" >"$work/bins.csv"
  printf '{"format":"kerfwise-task","version":1,"scale":1,"decimals":0,"lengthUnit":"mm"}\n' >"$task"
  "$bin/csvin" --batch "$work/items.csv" "$task"
  "$bin/csvin" --batch --raws "$work/bins.csv" "$task" 2>/dev/null
}

for class in 01 02 03 04 05 06 07 08 09 10; do
  set_dir=berkey1987
  [ $((10#$class)) -ge 7 ] && set_dir=martello1998
  for size in 20 40 60 80 100; do
    name=Class_$class.2bp_${size}_1
    make_task "$data/$set_dir/csv/$name" "$work/task.vnt"
    cp "$work/task.vnt" "$out/$name.best.vnt"
    "$bin/vorncalc" --batch --best --work-limit 20000 --threads 1 "$out/$name.best.vnt" 2>/dev/null |
      sed 's/, [0-9.]* s$//' >"$out/$name.best.txt"
    cp "$work/task.vnt" "$out/$name.plain.vnt"
    "$bin/vorncalc" --batch --range 100 "$out/$name.plain.vnt" 2>/dev/null |
      sed 's/, [0-9.]* s$//' >"$out/$name.plain.txt"
  done
done
echo "layouts of $(ls "$out"/*.vnt | wc -l) runs in $out"
