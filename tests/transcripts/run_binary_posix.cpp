// runBinary with fork and exec; a signal's death is reported as 128 + signal.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "run_binary.h"

// Forks a child that reads the file as standard input and writes into a pipe, which the parent
// drains before collecting the exit status.
Outcome runBinary(const std::string& binary, const std::string& inputPath) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const pid_t child = fork();
  if (child == 0) {
    const int input = open(inputPath.c_str(), O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(pipeFds[1], STDOUT_FILENO) < 0) {
      // _exit skips the exit handlers and stdio buffers inherited from the parent, which exit
      // would run and flush a second time.
      _exit(127);
    }
    close(pipeFds[0]);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent holds this write end, read never reports end of file and the loop below would
  // hang.
  close(pipeFds[1]);
  Outcome outcome;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
    outcome.output.append(chunk, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  // Reaping comes after draining, since a child blocked on a full pipe would never exit.
  waitpid(child, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}
