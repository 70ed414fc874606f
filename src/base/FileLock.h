#pragma once
// FileLock: the advisory lock that guards a file which copies of the program read and then replace, so that one
// copy's read and replacement never interleave with another's. It is a flock on the folder that holds the file (the
// file a link leads to, as ReplacedFile names it for the writer too): the file itself is replaced by a rename, which
// would leave a lock on it behind on the old one. The kernel lets a flock go when its descriptor closes, also when
// the process is killed, so no holder that has gone can leave it taken. Every copy must take it; a writer that does
// not is not held off. Each lock opens the folder anew and the flock belongs to that opening, so locks do not nest:
// a second lock on the same folder taken within one process while the first is held is refused after its wait, as
// another copy's would be.
#include <chrono>
#include <string>

class FileLock {
 public:
  // Takes the lock for the file at `path`, trying again until `wait` has passed while another holds it; never
  // waits longer.
  FileLock(const std::string& path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Another holder kept the lock past the wait.
  bool Busy() const { return !Held() && busy_; }
  // Why the lock is not held when it is not busy: the error of opening or locking the folder (ENOENT when the
  // folder is not there).
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
  int error_ = 0;
};
