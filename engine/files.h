#pragma once
// Whole-file reads and writes with the care that files from outside need: a settings file may
// be a folder, a named pipe or a device (reading those would fail, block or never end), a music
// file may be a link to an endless device, an output named on the command line may be a pipe,
// a terminal or a symlink.
#include <cstddef>
#include <string>

namespace eng {

enum class ReadStatus {
  ok,
  missing,      // nothing there
  not_regular,  // a folder, or (when only regular files are wanted) a pipe or a device
  too_large,    // more than the limit: `out` holds the first `limit` bytes
  failed,       // there, but it could not be read
};

// Reads the file at `path` into `out`, at most `limit` bytes. With `regular_only` anything but
// a regular file is refused without waiting on it; otherwise only folders are refused, so a
// pipe can feed a script (and is read until its writer closes it).
ReadStatus read_file(const std::string& path, size_t limit, std::string& out, bool regular_only = true);
// "is missing", "is not a regular file" ... for a message about a file.
const char* read_status_text(ReadStatus s);

bool file_exists(const std::string& path);  // a regular file (or a link to one)

// Settings files: the bytes go to a temporary file "<path>.tmp<pid>" in the same folder, then
// a rename over `path`, so a crash never leaves a half-written file.
bool write_file_atomic(const std::string& path, const std::string& bytes);

// Outputs named on the command line (state dumps, pictures): a regular file (or a new one) is
// written atomically; a symlink is followed and its target written; a pipe, a device, a
// terminal or /dev/stdout is written in place. False when any part of the write failed.
bool write_output_file(const std::string& path, const std::string& bytes);

// Removes the temporary files that a run killed in the middle of a write left in `dir`: regular
// files named "<name>.tmp<pid>" whose process is gone. Returns how many were removed.
int remove_stale_temp_files(const std::string& dir);

}  // namespace eng
