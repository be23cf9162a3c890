// The worker processes of the ormyx command. A worker is started once and
// runs the engine in one work folder after another, replying with the
// engine's status and standard output; a worker that dies takes only its
// own run down and is replaced.
#pragma once
#include <signal.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ormyx::host {

// What a worker reports after a run: the engine's status, or why there is none.
enum Reply_Kind : int32_t { REPLY_STATUS = 0, REPLY_NO_FOLDER = 3, REPLY_ENGINE_FAULT = 4 };

// How a run ended, from the worker's reply or from the worker's death.
struct Run_Outcome {
  bool replied = false;  // false: the worker died during the run
  Reply_Kind kind = REPLY_STATUS;
  int32_t status = 0;    // the engine's return value (kind REPLY_STATUS)
  std::string console;   // the engine's standard output
  int wait_status = 0;   // of a worker that died
};

// Something that happened to a job handed to the pool.
struct Pool_Event {
  std::size_t job = 0;
  bool handed_back = false;  // its worker died before starting it: hand it out again
  bool worker_died = false;  // the event comes from the death of a worker
  Run_Outcome outcome;       // when not handed back: how its run ended
};

class Worker_Pool {
 public:
  enum Result { TAKEN, BUSY, FAILED };

  // At most max_workers processes, each calling engine for a run.
  Worker_Pool(int max_workers, int32_t (*engine)(int32_t));
  // Closes the sockets, which ends idle workers, and waits for every worker.
  ~Worker_Pool();
  Worker_Pool(const Worker_Pool&) = delete;
  Worker_Pool& operator=(const Worker_Pool&) = delete;

  // True when a worker could take one more job now (idle, not yet started,
  // or with room in its queue).
  bool Has_Room() const;
  // Hands job number job, to be run in the work folder work, to a worker.
  // BUSY: no worker can take it just now; FAILED: errno tells why.
  Result Hand_Out(std::size_t job, const std::string& work);
  // Jobs handed out whose end has not been told yet.
  int Running() const { return running_; }
  // Waits, with the signal mask wait_mask, until a worker replies or dies;
  // appends what happened to events. False when the wait was interrupted by
  // a signal or failed.
  bool Wait(const sigset_t& wait_mask, std::vector<Pool_Event>& events);
  // No job follows those handed out: every worker ends as soon as its
  // queue is done, without waiting for the command to take its replies.
  // A job handed out later goes to a fresh worker.
  void Close_Queues();
  // Stops every worker at once (SIGTERM) and waits for them.
  void Stop_All();

 private:
  // A worker is handed up to QUEUE_DEPTH jobs at a time, so that it starts
  // the next run as soon as it has replied, without waiting for the command
  // to take the reply.
  static constexpr std::size_t QUEUE_DEPTH = 2;
  struct Worker {
    pid_t pid = -1;
    int fd = -1;                   // the command's end of the socket to the worker
    std::deque<std::size_t> jobs;  // the jobs handed to it, in order; the first one runs
    bool broken = false;           // it takes no more jobs (one could not be sent, or closed)
    std::string reply;             // the bytes of replies read so far
  };
  bool Start(Worker& w);
  int Retire(Worker& w, bool stop);
  Worker* Pick(std::size_t most_queued);
  void Read_Replies(Worker& w, std::vector<Pool_Event>& events);

  std::vector<Worker> workers_;
  std::size_t max_workers_;
  int32_t (*engine_)(int32_t);
  int running_ = 0;
};

}  // namespace ormyx::host
