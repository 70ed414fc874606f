#pragma once
// TempFolder: a fresh folder for one test, removed with everything in it afterwards; with helpers
// to put raw bytes into a file and take them out again.
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder {
 public:
  std::string Path() const { return dir_.path().toStdString(); }
  std::string File(const std::string& name) const { return Path() + "/" + name; }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  QTemporaryDir dir_;
};
