/*
 * Maps the error numbers of a failed write or lock to a WriteFailure, and a WriteFailure to the
 * one line the user reads. WithWriteFailure adds that line under a message's first line.
 */
#include "base/WriteFailure.h"

#include <cerrno>

WriteFailure WriteFailureOf(int error) {
  switch (error) {
    case 0:
      return WriteFailure::None;
    case ENOENT:
    case ENOTDIR:
      return WriteFailure::FolderMissing;
    case EACCES:
    case EPERM:
    // EROFS, a read-only file system, is told to the user as no permission to write in the folder.
    case EROFS:
      return WriteFailure::NoPermission;
    case ENOSPC:
    case EDQUOT:
      return WriteFailure::DiskFull;
    case EFBIG:
      return WriteFailure::SizeLimit;
    default:
      return WriteFailure::Other;
  }
}

WriteFailure LockFailureOf(int error) {
  // A lock refused with EACCES or EPERM comes from opening the folder for reading, so it is
  // NoReading rather than NoPermission. Every other number reads as it would for a write.
  if (error == EACCES || error == EPERM) return WriteFailure::NoReading;
  return WriteFailureOf(error);
}

std::string_view WriteFailureText(WriteFailure failure) {
  switch (failure) {
    case WriteFailure::FolderMissing:
      return "保存先のフォルダがありません。";
    case WriteFailure::NoPermission:
      return "保存先のフォルダに書き込む権限がありません。";
    case WriteFailure::NoReading:
      return "保存先のフォルダを読み取る権限がありません。";
    case WriteFailure::ReadOnly:
      return "ファイルが読み取り専用です。";
    case WriteFailure::DiskFull:
      return "ディスクの空き容量が足りません。";
    case WriteFailure::SizeLimit:
      return "ファイルの大きさが上限を超えます。";
    case WriteFailure::FolderInPlace:
      return "保存先に同じ名前のフォルダがあります。";
    case WriteFailure::BrokenLink:
      return "ファイルのリンク先がありません。";
    case WriteFailure::Exists:
      return "同じ名前のファイルがすでにあります。";
    case WriteFailure::None:
    case WriteFailure::Other:
      break;
  }
  return {};
}

std::string WithWriteFailure(std::string_view message, WriteFailure failure) {
  std::string text(message);
  const std::string_view reason = WriteFailureText(failure);
  if (!reason.empty()) text.append("\n").append(reason);
  return text;
}
