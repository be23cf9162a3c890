// The work folder of a run: a private folder in the output folder holding
// NAMES.DAT, the moment-curvature name list (a second name of the folder's
// own copy) and, when needed, a copy of the input. The engine writes its run
// files there; only after the run has ended do they move into place, so a
// run that is stopped leaves the outputs of the earlier run as they were.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/plan.h"

namespace ormyx::host {

// True for a name the work folder keeps for itself (NAMES.DAT, the name list
// and its copy, the moment-curvature names mc_dddd.txt): an input copy must
// not take it.
bool fn_Is_Work_Name(const std::string& name);

// Run file names inside the work folder: the input's own names where they
// are safe, so that the report header shows them, else fixed names.
Run_Names fn_Choose_Run_Names(const std::string& stem, const std::string& file_name);

// The work folders of a batch. A folder whose run has ended, and whose files
// have all moved out, serves the next run of the same output folder: making
// and removing a folder costs about 4 ms on a disk that discards the blocks
// it frees, more than a whole small run. The folders left are removed when
// the object goes.
class Work_Folders {
 public:
  Work_Folders() = default;
  ~Work_Folders() { Remove_All(); }
  Work_Folders(const Work_Folders&) = delete;
  Work_Folders& operator=(const Work_Folders&) = delete;

  // Gives job.work a folder and writes NAMES.DAT, the name list and, when the
  // engine cannot read the input through its absolute name, the input copy.
  // False after telling why (job.work is then empty).
  bool Prepare(Job& job);
  // Takes back job.work once its run files have moved out (or its run never
  // started) and clears it; a folder holding anything else is removed.
  void Give_Back(Job& job);
  // Removes every folder given back.
  void Remove_All();

 private:
  // Free folders: output folder, work folder.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> free_;
};

// Moves the run files from the work folder into place, each replacing the
// earlier output of the same name (a rename); outputs of an earlier run that
// this run did not write are removed, so the folder never mixes two runs.
// False after telling what could not be moved.
bool fn_Move_Run_Files(const Job& job);

// Removes job.work with everything in it and clears it.
void Remove_Work_Folder(Job& job);

}  // namespace ormyx::host
