#pragma once

// A private X server for tests and benchmarks that need a window: starts Xvfb on a free display number and
// waits (bounded) for its socket; stops it again. Falls back to an existing DISPLAY when Xvfb is missing.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine::test {

class Xvfb {
 public:
  Xvfb() {
    for (int attempt = 0; attempt < 4 && !ready_; ++attempt) Start(200 + (getpid() + attempt * 37) % 700);
    if (!ready_ && std::getenv("DISPLAY")) {
      ready_ = true;
      why_.clear();
    }
    // A test that asked for a server wants real windows, whatever headless driver the suite runs under.
    if (ready_) setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }

 private:
  void Start(int display) {
    std::string name = ":", socket = "/tmp/.X11-unix/X";  // appended, not added: g++ 12 misreads the sum
    name += std::to_string(display);
    socket += std::to_string(display);
    struct stat st;
    if (stat(socket.c_str(), &st) == 0) return;  // taken
    const pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // a crashed test leaves no server behind
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDOUT_FILENO);  // nor a writer on the test's output pipe
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1600x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) {
      why_ = "cannot fork for Xvfb";
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        why_ = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "Xvfb is not installed" : "Xvfb did not start";
        return;
      }
      if (stat(socket.c_str(), &st) == 0) {
        pid_ = pid;
        ready_ = true;
        setenv("DISPLAY", name.c_str(), 1);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    why_ = "Xvfb did not come up within 10 s";
  }

  pid_t pid_ = -1;
  bool ready_ = false;
  std::string why_ = "no X server";
};

}  // namespace engine::test
