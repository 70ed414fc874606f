#pragma once
// Nobody: the user "nobody", whom a test run as the superuser becomes (in a child, or for one step) where it needs
// a folder's or a file's mode to be obeyed, since the superuser passes every mode. Such a test can only do so where
// "nobody" reaches the temporary folder its files lie in: under a TMPDIR inside a folder closed to others, what
// "nobody" met there would be that folder's refusal, not the one the test sets up.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

// The user "nobody" and its group.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// Why a test run as the superuser cannot hand its files to "nobody": "nobody" may not reach the temporary folder.
// None where it may, and for any other user, who stays itself. Asked of a child that becomes "nobody" as the tests'
// own children do; one that cannot become it leaves the test to say so.
inline std::optional<std::string> NobodyCannotReachTemp() {
  if (::geteuid() != 0) return std::nullopt;
  const std::string temp = std::filesystem::temp_directory_path().string();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (::setgid(kNobodyGroup) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(::access(temp.c_str(), X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return std::nullopt;
  return "the user \"nobody\", whom the superuser's test becomes, cannot reach the temporary folder " + temp +
         " (a folder above it is closed to others)";
}
