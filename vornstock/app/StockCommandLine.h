// The command line of vornstock:
//   vornstock [--library FILE] [--] [TASK.vnt]     the library's window
//   vornstock --batch [--library FILE] list
//   vornstock --batch [--library FILE] fill TASK.vnt
//   vornstock --batch [--library FILE] take TASK.vnt [--labels OUT.pdf]
//   vornstock --batch [--library FILE] import FILE.csv | export FILE.csv
// Exit status 0, or 1 with the reason on stderr.
#pragma once

namespace vornstock {

int RunStock(int argc, char** argv);

}  // namespace vornstock
