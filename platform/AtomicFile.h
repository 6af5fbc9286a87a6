#pragma once

#include <cstdint>
#include <string>

namespace kw {

// Replaces the contents of the file at path with data so that the file holds
// either the old or the new contents, never a mix, even after a crash, a kill
// or a full disk: the data goes to an unnamed file in the same folder (a
// short hidden name where the file system has no unnamed files), is flushed
// to the disk and then put in the place of the file. So no temporary name is
// longer than the file's own.
//
// A link at path is followed, also one whose file does not exist yet, so the
// link stays and the file it names is written. The new file keeps the old
// one's mode and, where the system allows, its owner and group. A lock of
// this process on the file (FileLock) moves to the new file.
//
// Before it writes, it removes what earlier writes of the same file left
// behind (see removeStaleTemporaries).
//
// Throws std::system_error; the file is not replaced when it is
// write-protected (see checkWritable) or another program holds a FileLock on
// it, and on any failure the old file is untouched and no temporary file is
// left behind.
void writeFileAtomically(const std::string& path, const std::string& data);

// The same for a file that one of our readers reads back, which refuses files
// over readLimit (readRegularFile): longer data is refused with
// std::system_error (EFBIG) naming both sizes before anything is written, so
// the old file stays as it was.
void writeFileAtomically(const std::string& path, const std::string& data, std::uintmax_t readLimit);

// Throws std::system_error when writeFileAtomically would refuse to replace
// the file at path because the user may not write it or its folder: no
// write permission for the user, or a file or folder without any write
// permission (also for the superuser), or a read-only file system. So a
// program can refuse a file before it does any work for it. A missing file passes, and so does
// one that is not a regular file: reading it fails with the better reason,
// and writeFileAtomically never replaces it.
void checkWritable(const std::string& path);

// A new name for a temporary version of the file at path, as
// writeFileAtomically gives one: hidden, in path's folder, a tag of path's
// file name followed by three random letters.
std::string temporaryName(const std::string& path);

// Removes the temporary files that writes of the file at path left behind
// when their program was killed between naming the new version and putting
// it in place: regular files of path's temporary names that belong to the
// current user and that no writer has locked (a writer locks its temporary
// before it names it). Files of other users, links, folders and other names
// stay.
void removeStaleTemporaries(const std::string& path);

}  // namespace kw
