#include "host/workers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/run_control.h"

namespace ormyx::host {

namespace {

struct Reply_Header {
  int32_t kind = REPLY_STATUS;
  int32_t status = 0;
  uint32_t console_size = 0;  // bytes of the engine's standard output that follow
};

bool fn_Write_All(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= std::size_t(w);
  }
  return true;
}

// Reads exactly n bytes; false at the end of the stream or on an error.
bool fn_Read_Exact(int fd, char* data, std::size_t n) {
  while (n > 0) {
    ssize_t r = ::read(fd, data, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    data += r;
    n -= std::size_t(r);
  }
  return true;
}

// The worker: takes the work folder of a job, runs the engine there and
// replies with the status and the engine's standard output, until the
// command closes the socket. The engine resets its whole state at every
// call, so one run leaves nothing to the next. An engine failure that escapes
// the entry function ends the worker after its reply; a fresh one takes over.
[[noreturn]] void Worker_Main(int fd, int32_t (*engine)(int32_t)) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // The engine's standard output goes to a file in memory, emptied before
  // each run (to nothing where the system has no such files).
  int console = ::memfd_create("ormyx-console", MFD_CLOEXEC);
  if (console < 0) console = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (console >= 0 && console != STDOUT_FILENO) {
    ::dup2(console, STDOUT_FILENO);
    ::close(console);
  }
  std::string path, message;
  for (;;) {
    uint32_t len = 0;
    if (!fn_Read_Exact(fd, reinterpret_cast<char*>(&len), sizeof len) || len > (1u << 20))
      ::_exit(0);
    path.assign(len, '\0');
    if (!fn_Read_Exact(fd, path.data(), len)) ::_exit(0);
    Reply_Header head;
    if (::ftruncate(STDOUT_FILENO, 0) == 0) ::lseek(STDOUT_FILENO, 0, SEEK_SET);
    if (::chdir(path.c_str()) != 0) {
      head.kind = REPLY_NO_FOLDER;
    } else {
      try {
        head.status = engine(HOST_VERSION);
      } catch (...) {
        head.kind = REPLY_ENGINE_FAULT;
      }
    }
    std::cout.flush();
    std::fflush(stdout);
    message.assign(reinterpret_cast<const char*>(&head), sizeof head);
    off_t size = ::lseek(STDOUT_FILENO, 0, SEEK_CUR);
    if (size > 0) {
      message.resize(sizeof head + std::size_t(size));
      ssize_t got = ::pread(STDOUT_FILENO, message.data() + sizeof head, std::size_t(size), 0);
      message.resize(sizeof head + std::size_t(std::max<ssize_t>(got, 0)));
    }
    head.console_size = uint32_t(message.size() - sizeof head);
    std::memcpy(message.data(), &head, sizeof head);
    if (!fn_Write_All(fd, message.data(), message.size())) ::_exit(0);
    if (head.kind == REPLY_ENGINE_FAULT) ::_exit(0);
  }
}

}  // namespace

Worker_Pool::Worker_Pool(int max_workers, int32_t (*engine)(int32_t))
    : max_workers_(std::size_t(std::max(max_workers, 1))), engine_(engine) {
  workers_.reserve(max_workers_);
}

Worker_Pool::~Worker_Pool() {
  for (Worker& w : workers_)
    if (w.fd >= 0) {
      ::close(w.fd);
      w.fd = -1;
    }
  for (Worker& w : workers_) Retire(w, false);
}

void Worker_Pool::Stop_All() {
  for (Worker& w : workers_)
    if (w.pid > 0) ::kill(w.pid, SIGTERM);
  for (Worker& w : workers_) Retire(w, false);
  running_ = 0;
}

// Starts a worker into w. False when no process can be made (errno set).
bool Worker_Pool::Start(Worker& w) {
  int sv[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = ::fork();
  if (pid < 0) {
    int e = errno;
    ::close(sv[0]);
    ::close(sv[1]);
    errno = e;
    return false;
  }
  if (pid == 0) {
    // Only its own socket: a worker must see the end of the stream when the
    // command goes, not be kept alive by another worker's socket.
    ::close(sv[0]);
    for (const Worker& other : workers_)
      if (other.fd >= 0) ::close(other.fd);
    Worker_Main(sv[1], engine_);
  }
  ::close(sv[1]);
  w.pid = pid;
  w.fd = sv[0];
  w.jobs.clear();
  w.broken = false;
  w.reply.clear();
  return true;
}

// Closes the socket of a worker (stopping it first when asked) and waits for
// its end; its wait status.
int Worker_Pool::Retire(Worker& w, bool stop) {
  if (stop && w.pid > 0) ::kill(w.pid, SIGTERM);
  if (w.fd >= 0) ::close(w.fd);
  w.fd = -1;
  int st = 0;
  if (w.pid > 0)
    while (::waitpid(w.pid, &st, 0) < 0 && errno == EINTR) {
    }
  w.pid = -1;
  w.jobs.clear();
  w.broken = false;
  w.reply.clear();
  return st;
}

// A live worker with at most most_queued jobs in hand.
Worker_Pool::Worker* Worker_Pool::Pick(std::size_t most_queued) {
  for (Worker& w : workers_)
    if (w.pid > 0 && !w.broken && w.jobs.size() <= most_queued) return &w;
  return nullptr;
}

void Worker_Pool::Close_Queues() {
  for (Worker& w : workers_)
    if (w.fd >= 0 && !w.broken) {
      ::shutdown(w.fd, SHUT_WR);
      w.broken = true;
    }
}

bool Worker_Pool::Has_Room() const {
  if (workers_.size() < max_workers_) return true;
  for (const Worker& w : workers_)
    if (w.pid <= 0 || (w.broken && w.jobs.empty()) || (!w.broken && w.jobs.size() < QUEUE_DEPTH))
      return true;
  return false;
}

// An idle worker, else a new one while fewer than max_workers live, else one
// with room in its queue.
Worker_Pool::Result Worker_Pool::Hand_Out(std::size_t job, const std::string& work) {
  Worker* w = Pick(0);
  if (!w) {
    for (Worker& x : workers_)
      if (x.pid <= 0 || (x.broken && x.jobs.empty())) {
        Retire(x, false);  // one that takes no more jobs ends once its socket is closed
        w = &x;
        break;
      }
    if (!w && workers_.size() < max_workers_) w = &workers_.emplace_back();
    if (w && !Start(*w)) {
      const int e = errno;
      w = Pick(QUEUE_DEPTH - 1);
      if (!w) {
        errno = e;
        return e == EAGAIN ? BUSY : FAILED;
      }
    }
    if (!w) w = Pick(QUEUE_DEPTH - 1);
    if (!w) return BUSY;
  }
  const uint32_t len = uint32_t(work.size());
  std::string message(reinterpret_cast<const char*>(&len), sizeof len);
  message += work;
  // A worker may have died since it was last heard of: one with jobs in
  // hand is left to the wait (which tells its death), an idle one is
  // replaced by a fresh one at once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (fn_Write_All(w->fd, message.data(), message.size())) {
      w->jobs.push_back(job);
      ++running_;
      return TAKEN;
    }
    if (!w->jobs.empty()) {
      w->broken = true;
      break;
    }
    Retire(*w, true);
    if (attempt == 0 && Start(*w)) continue;
    break;
  }
  return errno == EAGAIN || errno == EPIPE || errno == ECONNRESET ? BUSY : FAILED;
}

// Reads what a worker has sent and turns every whole reply into the end of
// the run at the head of its queue. A worker that has gone, or ended after
// an engine failure, is retired: the run at the head of its queue died with
// it (unless it replied first), the jobs behind it never started.
void Worker_Pool::Read_Replies(Worker& w, std::vector<Pool_Event>& events) {
  char buf[16384];
  ssize_t n;
  do {
    n = ::read(w.fd, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  const bool gone = n <= 0;
  if (!gone) w.reply.append(buf, std::size_t(n));
  Reply_Header head;
  bool fault = false;
  while (!w.jobs.empty() && w.reply.size() >= sizeof head &&
         (std::memcpy(&head, w.reply.data(), sizeof head),
          w.reply.size() >= sizeof head + head.console_size)) {
    Pool_Event ev;
    ev.job = w.jobs.front();
    ev.outcome.replied = true;
    ev.outcome.kind = Reply_Kind(head.kind);
    ev.outcome.status = head.status;
    ev.outcome.console = w.reply.substr(sizeof head, head.console_size);
    w.reply.erase(0, sizeof head + head.console_size);
    w.jobs.pop_front();
    --running_;
    events.push_back(std::move(ev));
    if (head.kind == REPLY_ENGINE_FAULT) {
      fault = true;
      break;
    }
  }
  if (!gone && !fault) return;
  std::deque<std::size_t> queued;
  queued.swap(w.jobs);
  const int wait_status = Retire(w, false);
  bool first = !fault;
  for (std::size_t job : queued) {
    Pool_Event ev;
    ev.job = job;
    ev.worker_died = true;
    ev.handed_back = !first;
    ev.outcome.wait_status = wait_status;
    first = false;
    --running_;
    events.push_back(std::move(ev));
  }
}

bool Worker_Pool::Wait(const sigset_t& wait_mask, std::vector<Pool_Event>& events) {
  std::vector<pollfd> polls;
  std::vector<Worker*> polled;
  for (Worker& w : workers_)
    if (w.pid > 0 && !w.jobs.empty()) {
      polls.push_back({w.fd, POLLIN, 0});
      polled.push_back(&w);
    }
  if (polls.empty()) return true;  // nothing is running
  if (::ppoll(polls.data(), polls.size(), nullptr, &wait_mask) < 0) return false;
  for (std::size_t p = 0; p < polls.size(); ++p)
    if (polls[p].revents != 0) Read_Replies(*polled[p], events);
  return true;
}

}  // namespace ormyx::host
