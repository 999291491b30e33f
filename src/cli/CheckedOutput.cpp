// SPDX-License-Identifier: GPL-3.0-or-later
// Catching a failed allocation and a lost standard output at the edge of zevoc.
#include "cli/CheckedOutput.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "cli/Command.h"
#include "cli/StandardOutput.h"
#include "cli/StatusReport.h"
#include "host/ActionError.h"

namespace zevo::cli {
namespace {

constexpr char kProgramName[] = "zevoc";

// Empty when everything printed on standard output reached it, otherwise the system's reason.
std::string StandardOutputLoss() {
  errno = 0;
  std::cout.flush();
  // The status line and a picture may reach standard output through a stream of their own.
  std::FILE* const results = PictureStream();
  const bool flushed = std::fflush(stdout) == 0 && std::fflush(results) == 0;
  if (flushed && !std::ferror(stdout) && !std::ferror(results) && std::cout.good()) return "";
  return errno != 0 ? std::strerror(errno) : "write error";
}

}  // namespace

int RunWithCheckedOutput(const std::function<int()>& run) {
  std::signal(SIGXFSZ, SIG_IGN);
  int status = kExitOk;
  try {
    status = run();
  } catch (const std::bad_alloc& error) {
    status = ReportFailure(kProgramName, DefaultErrorText(error).English());
  }
  const std::string loss = StandardOutputLoss();
  if (loss.empty()) return status;
  std::fprintf(stderr, "%s: cannot write the standard output: %s\n", kProgramName, loss.c_str());
  return status == kExitOk ? kExitError : status;
}

}  // namespace zevo::cli
