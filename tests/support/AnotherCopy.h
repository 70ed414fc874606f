#pragma once
// Another copy of the program writing a file that copies share, as every copy does: under the lock on the file's
// folder. It must get the lock at once: no copy holds it while its user reads a message or answers a question.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/FileLock.h"
#include "support/TempFolder.h"

// `write` run under the lock of the file at `path`.
inline void AnotherCopyWrites(const std::string& path, const std::function<void()>& write) {
  const FileLock lock(path, std::chrono::milliseconds(0));
  ASSERT_TRUE(lock.Held()) << "the lock is held while the user is asked or told";
  write();
}

// The file at `path` replaced with `text` under its lock; none deletes it.
inline void AnotherCopyPuts(const std::string& path, const std::optional<std::string>& text) {
  AnotherCopyWrites(path, [&] {
    if (text) {
      TempFolder::Put(path, *text);
    } else {
      std::filesystem::remove(path);
    }
  });
}
