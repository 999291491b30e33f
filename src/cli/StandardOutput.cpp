// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output's descriptor is pointed at /dev/null (silenced listings) or at standard error
// (listings beside a picture on standard output); the picture and the status line go through a
// copy of the original descriptor.
#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace zevo::cli {
namespace {

// The process's own streams: these are the state of its standard output, not of a command.
std::FILE* original = nullptr;  // standard output as started, once it has been redirected
bool silenced = false;
bool pictureHasStandardOutput = false;

// Points standard output's descriptor at target, keeping the original for the picture and status.
void Redirect(int target) {
  std::cout.flush();
  std::fflush(stdout);
  if (original == nullptr) {
    const int kept = dup(STDOUT_FILENO);
    if (kept < 0) return;
    original = fdopen(kept, "w");
  }
  dup2(target, STDOUT_FILENO);
}

}  // namespace

std::FILE* PictureStream() {
  return original != nullptr ? original : stdout;
}

std::FILE* StatusStream() {
  return pictureHasStandardOutput ? stderr : PictureStream();
}

void SilenceListings() {
  if (silenced) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  Redirect(nowhere);
  close(nowhere);
  silenced = true;
}

void GiveStandardOutputToThePicture() {
  pictureHasStandardOutput = true;
  if (!silenced) Redirect(STDERR_FILENO);
}

}  // namespace zevo::cli
