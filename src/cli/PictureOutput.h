// The --out PNG of render and simulate: the name as the system gives it, never the input file.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace zevo::cli {

class PictureOutput {
 public:
  // Throws CommandLineError (exit status 2) when out names the same file as input, however named;
  // input "-" is standard input, an empty input none.
  PictureOutput(std::string_view out, std::string_view input);

  // Writes the picture as PNG whole or not at all; throws ActionError "cannot write 'OUT': REASON"
  // when it cannot, so that the action fails and an existing file stays as it was.
  void Write(const QImage& picture) const;

 private:
  std::string path_;
};

}  // namespace zevo::cli
