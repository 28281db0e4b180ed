// The causes of a file's failure and the words the user reads for each.
#include "formats/file_status.h"

#include <cerrno>

namespace qz {

namespace {

const char* usualReason(FileFailure failure) {
  switch (failure) {
    case FileFailure::NotFound: return "Файл или папка не найдены";
    case FileFailure::PermissionDenied: return "Нет доступа";
    case FileFailure::NotRegularFile: return "Это не файл, а папка, канал или устройство";
    case FileFailure::TooLarge: return "Файл слишком большой для файла головоломки";
    case FileFailure::InputOutput: return "Ошибка чтения или записи";
    case FileFailure::Refused: return "Это не файл головоломки этого типа";
    case FileFailure::CannotHold: return "Этот формат не может хранить такую головоломку";
  }
  return "";
}

}  // namespace

FileStatus FileStatus::failed(FileFailure failure, std::string reason) {
  FileStatus status;
  status.failure_ = failure;
  status.reason_ = reason.empty() ? usualReason(failure) : std::move(reason);
  return status;
}

FileStatus FileStatus::fromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return failed(FileFailure::NotFound);
    case EACCES:
    case EPERM: return failed(FileFailure::PermissionDenied);
    case EROFS: return failed(FileFailure::PermissionDenied, "Файловая система только для чтения");
    case EISDIR: return failed(FileFailure::NotRegularFile);
    case ENOSPC:
    case EDQUOT: return failed(FileFailure::InputOutput, "На диске нет места");
    case EFBIG: return failed(FileFailure::TooLarge, "Файл больше, чем позволено записать");
    case ENAMETOOLONG: return failed(FileFailure::NotFound, "Слишком длинное имя файла");
    case ELOOP: return failed(FileFailure::NotFound, "Слишком много символических ссылок");
    default: return failed(FileFailure::InputOutput);
  }
}

}  // namespace qz
