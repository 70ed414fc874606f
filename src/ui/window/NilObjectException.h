#pragma once
// NilObjectException: the missing-object error, raised when an operation needs an object that is not there.
#include <stdexcept>
#include <string>

class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& what = "NilObjectException") : std::runtime_error(what) {}
};
