#include "toolkit/textfiles.h"

#include <QFile>
#include <QSaveFile>

TFileText ReadTextFile(const std::string& Path, std::size_t Limit) {
  TFileText Result;
  QFile File(QString::fromStdString(Path));
  if (!File.open(QIODevice::ReadOnly)) {
    Result.SystemError = File.errorString().toStdString();
    return Result;
  }
  // One byte more than allowed tells a file that is too large, whatever its size claims.
  const QByteArray Bytes = File.read(static_cast<qint64>(Limit) + 1);
  if (File.error() != QFileDevice::NoError) {
    Result.SystemError = File.errorString().toStdString();
    return Result;
  }
  if (static_cast<std::size_t>(Bytes.size()) > Limit) {
    Result.Result = TFileText::TooLarge;
    return Result;
  }
  Result.Result = TFileText::Read;
  Result.Text = Bytes.toStdString();
  return Result;
}

bool WriteTextFile(const std::string& Path, const std::string& Text, std::string& SystemError) {
  QSaveFile File(QString::fromStdString(Path));
  if (!File.open(QIODevice::WriteOnly) ||
      File.write(Text.data(), static_cast<qint64>(Text.size())) !=
          static_cast<qint64>(Text.size()) ||
      !File.commit()) {
    SystemError = File.errorString().toStdString();
    return false;
  }
  return true;
}
