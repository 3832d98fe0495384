// Whole small text files, read with a size limit and written so that a failure never
// leaves a half-written file: the text goes to a temporary file that then replaces the
// old one.
#pragma once

#include <cstddef>
#include <string>

struct TFileText {
  enum TResult { Read, Unreadable, TooLarge };
  TResult Result = Unreadable;
  std::string Text;         // the file's bytes, when Read
  std::string SystemError;  // the system's reason, when Unreadable
};

// Reads the file unless it is larger than Limit bytes.
TFileText ReadTextFile(const std::string& Path, std::size_t Limit);
// True when the whole text is in the file; otherwise the file is as it was before and
// SystemError says why.
bool WriteTextFile(const std::string& Path, const std::string& Text, std::string& SystemError);
