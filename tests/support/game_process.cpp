/*
 * Runs a program as a child process and collects its exit status and output. A foreground run
 * forks, drains stderr through a pipe, waits for the child, then reads stdout back from a
 * temporary file. A background run keeps just the process id, which is later used to kill and reap
 * it.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace support {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) out.push_back(line);
  return out;
}

// Reads until end of file or an error; on a pipe the end comes once every write end is closed.
std::string readAll(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<size_t>(n));
  return text;
}

}  // namespace

GameRun runGame(const std::vector<std::string>& args) {
  return runProgram(TF_GAME, args);
}

GameRun runProgram(const std::string& program, const std::vector<std::string>& args) {
  // execv takes a null-ended array of writable pointers; path and copies own the characters, so
  // neither may change before the call.
  std::vector<char*> argv;
  std::string path = program;
  argv.push_back(path.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // stdout goes to a file, so a long listing never blocks the child on a pipe
  // this side reads after stderr.
  char outName[] = "/tmp/tf_game_stdout_XXXXXX";
  const int out = mkstemp(outName);
  if (out < 0) return {};
  unlink(outName);
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    dup2(out, STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output copied from the test process.
    _exit(127);
  }
  // While this side holds a write end, readAll would never see the end of the pipe.
  close(ends[1]);
  const std::string errors = readAll(ends[0]);
  close(ends[0]);

  GameRun run;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    close(out);
    return run;
  }
  // A plain exit with 3 gives 3; an end by SIGKILL (9) gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.errorLines = linesOf(errors);
  // The child shares this descriptor's offset, which its writing left at the end.
  lseek(out, 0, SEEK_SET);
  run.outputLines = linesOf(readAll(out));
  close(out);
  return run;
}

BackgroundGame::BackgroundGame(const std::vector<std::string>& args) {
  std::vector<std::string> copies = args;
  std::string path = TF_GAME;
  std::vector<char*> argv = {path.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
}

// The guard makes a second call do nothing, and keeps -1 from reaching ::kill, where it would
// address every process it may signal.
void BackgroundGame::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace support
