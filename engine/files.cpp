#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool refused(const struct stat& st, bool regular_only) {
  return S_ISDIR(st.st_mode) || (regular_only && !S_ISREG(st.st_mode));
}

bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Closes `fd`, keeping the errno of the first failure for the caller's message.
bool finish(int fd, bool ok, bool sync) {
  int first = ok ? 0 : errno;
  if (sync && ::fsync(fd) != 0 && first == 0) first = errno;
  if (::close(fd) != 0 && first == 0) first = errno;
  errno = first;
  return first == 0;
}

std::string temp_name_for(const std::string& path) { return path + ".tmp" + std::to_string(::getpid()); }

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The name a path finally stands for, following symlinks (a dangling one too, so a write
// creates its target). Stops at the kernel's descriptor links (/dev/stdout leads to
// /proc/self/fd/1), whose targets are not names that can be written to.
std::string follow_links(std::string p, bool& descriptor) {
  descriptor = false;
  for (int hops = 0; hops < 40; ++hops) {
    if (starts_with(p, "/proc/") || starts_with(p, "/dev/fd/")) {
      descriptor = true;
      return p;
    }
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char buf[4096];
    ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return p;
    std::string t(buf, static_cast<size_t>(n));
    if (t[0] != '/') {
      size_t slash = p.rfind('/');
      t = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + t;
    }
    p = std::move(t);
  }
  return p;  // a loop of links: the write fails on it
}

}  // namespace

ReadStatus read_file(const std::string& path, size_t limit, std::string& out, bool regular_only) {
  out.clear();
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : ReadStatus::failed;
  // Checked before opening: opening some devices does something by itself.
  if (refused(st, regular_only)) return ReadStatus::not_regular;
  // Non-blocking, so a pipe put there since the check cannot hold up the open.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regular_only ? O_NONBLOCK : 0))};
  if (f.fd < 0) return errno == ENOENT ? ReadStatus::missing : ReadStatus::failed;
  if (::fstat(f.fd, &st) != 0) return ReadStatus::failed;
  if (refused(st, regular_only)) return ReadStatus::not_regular;
  if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(std::min(static_cast<size_t>(st.st_size), limit));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadStatus::failed;
    if (n == 0) return ReadStatus::ok;
    size_t room = limit - out.size();
    if (static_cast<size_t>(n) > room) {
      out.append(buf, room);
      return ReadStatus::too_large;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

const char* read_status_text(ReadStatus s) {
  switch (s) {
    case ReadStatus::ok: return "was read";
    case ReadStatus::missing: return "is missing";
    case ReadStatus::not_regular: return "is not a regular file";
    case ReadStatus::too_large: return "is too large";
    case ReadStatus::failed: break;
  }
  return "cannot be read";
}

bool file_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool write_file_atomic(const std::string& path, const std::string& bytes) {
  std::string tmp = temp_name_for(path);
  ::unlink(tmp.c_str());  // left by an earlier process of the same number; never written through
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = finish(fd, write_all(fd, bytes), true);
  if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
  int e = errno;
  ::unlink(tmp.c_str());
  errno = e;
  return false;
}

bool write_output_file(const std::string& path, const std::string& bytes) {
  bool descriptor = false;
  std::string target = follow_links(path, descriptor);
  struct stat st;
  bool there = ::stat(target.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!descriptor && (!there || S_ISREG(st.st_mode))) return write_file_atomic(target, bytes);
  // A pipe, a device, a terminal or one of this process's descriptors: written as it stands,
  // after what this process already wrote there.
  if (descriptor) std::fflush(nullptr);
  int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  return finish(fd, write_all(fd, bytes), false);
}

int remove_stale_temp_files(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    size_t t = name.rfind(".tmp");
    if (t == std::string::npos || t == 0) continue;
    std::string digits = name.substr(t + 4);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    long pid = std::stol(digits);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // its writer still runs
    std::error_code kind;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), kind))) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace eng
