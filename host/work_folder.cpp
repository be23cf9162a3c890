#include "host/work_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/run_control.h"
#include "host/host_util.h"
#include "host/model.h"

namespace ormyx::host {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_RUN_NAME = 200;  // longest name written to NAMES.DAT

const char* const WORK_PREFIX = ".ormyx-work-";
const char* const NAMES_FILE = "NAMES.DAT";
const char* const MEI_LIST_FILE = "M_vs_EI_report_names.txt";
// The folder's own copy of the name list, linked to MEI_LIST_FILE for every
// run (the engine removes the list once read).
const char* const MEI_MASTER_FILE = ".mc-names";

// A name that NAMES.DAT can carry: at most max_size characters, no control
// characters, no blank at either end (the engine strips trailing blanks from
// its name fields).
bool fn_Fits_Names_File(const std::string& s, std::size_t max_size) {
  if (s.empty() || s.size() > max_size || s.front() == ' ' || s.back() == ' ') return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// True for the names the moment-curvature list gives: mc_dddd.txt.
bool fn_Is_MC_Name(const std::string& s) {
  if (s.size() != 11 || s.compare(0, 3, "mc_") != 0 || s.compare(7, 4, ".txt") != 0) return false;
  for (int i = 3; i < 7; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The list of all moment-curvature file names, one a line: mc_0001.txt to
// mc_2000.txt.
const std::string& fn_MC_List() {
  static const std::string list = [] {
    static_assert(MAX_MEI_REPORT_FILES <= 9999, "four digits a name");
    std::string text;
    char name[] = "mc_0000.txt\n";
    for (int k = 1; k <= MAX_MEI_REPORT_FILES; ++k) {
      name[3] = char('0' + k / 1000);
      name[4] = char('0' + k / 100 % 10);
      name[5] = char('0' + k / 10 % 10);
      name[6] = char('0' + k % 10);
      text.append(name, sizeof name - 1);
    }
    return text;
  }();
  return list;
}

// The moment-curvature files in a folder, sorted by name.
std::vector<std::string> fn_MC_Files(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::string name = e.path().filename().string();
    if (fn_Is_MC_Name(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Moves a run file into place. The earlier file of that name is removed
// first: renaming over an existing file makes the file system write the new
// one out to the disk at once, which costs a millisecond and more here.
bool fn_Move(const fs::path& from, const fs::path& to, const Job& job) {
  ::unlink(to.c_str());
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  Host_Error(job, "cannot move " + from.string() + " to " + to.string() + ": " +
                      fn_Errno_Text(errno));
  return false;
}

// Creates a unique work folder under dir; empty path on failure (errno set).
fs::path fn_Make_Work_Folder(const fs::path& dir) {
  std::string templ = (dir / (std::string(WORK_PREFIX) + "XXXXXX")).string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data()) == nullptr) return {};
  return fs::path(buf.data());
}

}  // namespace

bool fn_Is_Work_Name(const std::string& name) {
  return name == NAMES_FILE || name == MEI_LIST_FILE || name == MEI_MASTER_FILE ||
         fn_Is_MC_Name(name);
}

Run_Names fn_Choose_Run_Names(const std::string& stem, const std::string& file_name) {
  Run_Names n{"input.inp", "report.out", "plot.plt", "run.msg"};
  if (fn_Fits_Names_File(stem + ".out", MAX_RUN_NAME)) {
    n.report = stem + ".out";
    n.plot = stem + ".plt";
    n.message = stem + ".msg";
  }
  bool reserved = fn_Is_Work_Name(file_name) || file_name == n.report || file_name == n.plot ||
                  file_name == n.message;
  if (fn_Fits_Names_File(file_name, MAX_RUN_NAME) && !reserved) n.input = file_name;
  return n;
}

bool Work_Folders::Prepare(Job& job) {
  job.work.clear();
  // A model file: the engine reads the positional input written from it.
  const bool model = fn_Is_Model_File(job.input.string());
  std::string model_text;
  if (model) {
    std::string why;
    if (!fn_Model_To_Inp_Text(job.input.string(), model_text, why)) {
      Host_Error(job, why);
      return false;
    }
  }
  for (auto it = free_.begin(); it != free_.end(); ++it)
    if (it->first == job.out_dir) {
      job.work = it->second;
      free_.erase(it);
      break;
    }
  if (job.work.empty()) {
    job.work = fn_Make_Work_Folder(job.out_dir);
    const fs::path master = job.work / MEI_MASTER_FILE;
    if (!job.work.empty() && !fn_Write_Text_File(master.string(), fn_MC_List())) {
      const int e = errno;
      Remove_Work_Folder(job);
      errno = e;
    }
  }
  if (job.work.empty()) {
    Host_Error(job, "cannot create a work folder in " + job.out_dir.string() + ": " +
                        fn_Errno_Text(errno));
    return false;
  }
  // The engine reads the input through its absolute name when that fits a
  // 256-character name field, so the report header names the user's folder,
  // not the work folder; otherwise it reads a copy.
  const std::string absolute = job.input.string();
  const bool copy = model || !fn_Fits_Names_File(absolute, 256);
  const std::string input_name = copy ? job.names.input : absolute;
  const std::string names = input_name + "\n" + job.names.report + "\n" + job.names.plot + "\n" +
                            job.names.message + "\n";
  // The list is a second name of the folder's copy where the file system
  // allows it, else a copy.
  const fs::path list = job.work / MEI_LIST_FILE;
  const bool listed = ::link((job.work / MEI_MASTER_FILE).c_str(), list.c_str()) == 0 ||
                      fn_Write_Text_File(list.string(), fn_MC_List());
  if (!fn_Write_Text_File((job.work / NAMES_FILE).string(), names) || !listed) {
    Host_Error(job, "cannot write the run files into the work folder " + job.work.string());
    Remove_Work_Folder(job);
    return false;
  }
  if (model && !fn_Write_Text_File((job.work / job.names.input).string(), model_text)) {
    Host_Error(job, "cannot write the input into the work folder " + job.work.string());
    Remove_Work_Folder(job);
    return false;
  }
  if (copy && !model) {
    std::error_code ec;
    fs::copy_file(job.input, job.work / job.names.input, ec);
    if (ec) {
      Host_Error(job, "cannot copy the input into the work folder: " + ec.message());
      Remove_Work_Folder(job);
      return false;
    }
  }
  return true;
}

bool fn_Move_Run_Files(const Job& job) {
  bool ok = true;
  std::error_code ec;
  const std::pair<const std::string&, const char*> files[] = {
      {job.names.report, ".out"}, {job.names.plot, ".plt"}, {job.names.message, ".msg"}};
  for (const auto& [name, ext] : files) {
    const fs::path from = job.work / name;
    const fs::path to = job.out_dir / (job.stem + ext);
    if (fs::is_regular_file(from, ec)) ok = fn_Move(from, to, job) && ok;
    else if (fs::is_regular_file(to, ec)) fs::remove(to, ec);
  }

  const std::vector<std::string> written = fn_MC_Files(job.work);
  const fs::path mc_dir = job.out_dir / (job.stem + ".mc");
  const std::vector<std::string> earlier = fn_MC_Files(mc_dir);
  if (!written.empty()) {
    fs::create_directories(mc_dir, ec);
    if (ec || !fs::is_directory(mc_dir, ec)) {
      Host_Error(job, "cannot create the folder " + mc_dir.string() + ": " +
                          (ec ? ec.message() : std::string("a file of that name exists")));
      return false;
    }
    for (const std::string& name : written) ok = fn_Move(job.work / name, mc_dir / name, job) && ok;
  }
  for (const std::string& name : earlier)
    if (!std::binary_search(written.begin(), written.end(), name)) fs::remove(mc_dir / name, ec);
  if (written.empty() && fs::is_directory(mc_dir, ec)) fs::remove(mc_dir, ec);  // only when empty
  return ok;
}

void Work_Folders::Give_Back(Job& job) {
  if (job.work.empty()) return;
  // Once the run files have moved out, the folder holds what the command
  // wrote: NAMES.DAT, the input copy and the name list when the engine
  // stopped before reading it. They are removed, to be written anew as new
  // files: a file cut to nothing and written again is written out to the
  // disk at once, which costs a millisecond here.
  std::error_code ec;
  for (const char* name : {NAMES_FILE, MEI_LIST_FILE}) fs::remove(job.work / name, ec);
  fs::remove(job.work / job.names.input, ec);
  bool clean = true;
  for (const auto& e : fs::directory_iterator(job.work, ec))
    clean = clean && e.path().filename() == MEI_MASTER_FILE;
  if (clean && !ec) free_.emplace_back(job.out_dir, job.work);
  else fs::remove_all(job.work, ec);
  job.work.clear();
}

void Work_Folders::Remove_All() {
  std::error_code ec;
  for (const auto& [out_dir, work] : free_) fs::remove_all(work, ec);
  free_.clear();
}

void Remove_Work_Folder(Job& job) {
  std::error_code ec;
  if (!job.work.empty()) fs::remove_all(job.work, ec);
  job.work.clear();
}

}  // namespace ormyx::host
