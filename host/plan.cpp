/*
 * Turns the command-line options into one Job per input, then checks everything that would make
 * the run a usage error. First, each input must be a readable regular file; its absolute path,
 * output folder, output stem and run file names are filled in. Next, each distinct output folder
 * is checked once: it is created if missing and must be writable. Last, no two jobs may share an
 * output base name, and no existing output file may be the same file as any input. fn_Plan_Jobs
 * returns -1 to go on, or the exit code from fn_Usage_Error.
 */
#include "host/plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <set>

#include "host/host_util.h"
#include "host/work_folder.h"

namespace ormyx::host {

namespace fs = std::filesystem;

namespace {

// Checks that an input names a readable regular file.
bool fn_Check_Input(const std::string& arg, std::string& why) {
  if (arg.empty()) {
    why = "empty file name";
    return false;
  }
  // stat follows symbolic links, so a link to a regular file passes this check.
  struct stat st{};
  if (::stat(arg.c_str(), &st) != 0) {
    why = fn_Errno_Text(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  // Opening the file for reading tests the permission itself; the descriptor is closed at once.
  int fd = ::open(arg.c_str(), O_RDONLY);
  if (fd < 0) {
    why = "cannot be read: " + fn_Errno_Text(errno);
    return false;
  }
  ::close(fd);
  return true;
}

// Makes sure the output folder exists and can take new files.
bool fn_Check_Out_Dir(const fs::path& dir, std::string& why) {
  // create_directories also makes any missing parent folders.
  std::error_code ec;
  fs::file_status st = fs::status(dir, ec);
  if (!fs::exists(st)) {
    fs::create_directories(dir, ec);
    if (ec) {
      why = "cannot create the output folder: " + ec.message();
      return false;
    }
  } else if (!fs::is_directory(st)) {
    why = "the output folder is not a folder";
    return false;
  }
  // Creating files in a folder needs both write permission and search (execute) permission on it.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    why = "cannot write in the output folder: " + fn_Errno_Text(errno);
    return false;
  }
  return true;
}

// Comparing device and inode catches the same file reached by hard links or by different spellings
// of its path.
bool fn_Same_File(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

void Host_Error(const Job& job, const std::string& message) {
  std::fprintf(stderr, "ormyx: %s: %s\n", fn_Shown(job.arg).c_str(), message.c_str());
}

// from_chars takes no leading blank or '+'. The end check rejects trailing characters, and the
// range check rejects 0 and negatives. For example, "8" gives 8, while "8x", "0" and "1025" (above
// MAX_JOBS of 1024) all give false and leave jobs unchanged.
bool fn_Parse_Jobs(const std::string& text, int& jobs) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_JOBS)
    return false;
  jobs = value;
  return true;
}

int fn_Plan_Jobs(const Batch_Options& opt, std::vector<Job>& jobs) {
  if (opt.inputs.empty()) return fn_Usage_Error("no input file given");
  // Holds the stat of each input in input order, so that index i matches opt.inputs[i] in the
  // replacement check below.
  std::vector<struct stat> input_ids;
  for (const std::string& arg : opt.inputs) {
    std::string why;
    if (!fn_Check_Input(arg, why))
      return fn_Usage_Error("input file '" + fn_Shown(arg) + "': " + why);
    struct stat st{};
    ::stat(arg.c_str(), &st);
    input_ids.push_back(st);
    Job job;
    job.arg = arg;
    std::error_code ec;
    // Relative inputs become absolute and normalised; for example, "a/../pile.in" becomes
    // "<cwd>/pile.in".
    job.input = fs::absolute(arg, ec).lexically_normal();
    if (ec) return fn_Usage_Error(fn_Shown(arg) + ": " + ec.message());
    // Without --out, the outputs go next to the input.
    fs::path out = opt.has_out ? fs::absolute(opt.out_dir, ec).lexically_normal()
                               : job.input.parent_path();
    if (ec) return fn_Usage_Error(fn_Shown(opt.out_dir) + ": " + ec.message());
    job.out_dir = out;
    std::string file_name = job.input.filename().string();
    // The stem drops the last extension ("pile.in" gives "pile"); when it is empty, the whole file
    // name is used.
    job.stem = fs::path(file_name).stem().string();
    if (job.stem.empty()) job.stem = file_name;
    job.names = fn_Choose_Run_Names(job.stem, file_name);
    job.html = opt.html;
    job.json = opt.json;
    jobs.push_back(std::move(job));
  }

  // Several jobs usually share a folder, so each folder is checked only once.
  std::set<std::string> checked_dirs;
  for (const Job& job : jobs) {
    if (!checked_dirs.insert(job.out_dir.string()).second) continue;
    std::string why;
    if (!fn_Check_Out_Dir(job.out_dir, why))
      return fn_Usage_Error(fn_Shown(job.out_dir.string()) + ": " + why);
  }

  // No two inputs write the same outputs, and no output replaces an input.
  std::set<std::string> targets;
  for (const Job& job : jobs) {
    std::error_code ec;
    // weakly_canonical resolves links and "..", so two spellings of one folder collide. For
    // example, a/pile.in and b/pile.in with --out out both map to out/pile and are refused.
    fs::path base = fs::weakly_canonical(job.out_dir, ec) / job.stem;
    if (!targets.insert(base.string()).second)
      return fn_Usage_Error(fn_Shown(job.arg) + ": another input writes the same output files (" +
                            fn_Shown(base.string()) + ".out); use a different --out folder");
    for (const char* ext : {".out", ".plt", ".msg", ".mc", ".html", ".json"}) {
      // The .html and .json outputs count only when those outputs were asked for.
      if (std::string(ext) == ".html" && !opt.html) continue;
      if (std::string(ext) == ".json" && !opt.json) continue;
      fs::path dest = job.out_dir / (job.stem + ext);
      struct stat st{};
      // A destination that does not exist yet cannot replace anything.
      if (::stat(dest.c_str(), &st) != 0) continue;
      for (std::size_t i = 0; i < input_ids.size(); ++i)
        if (fn_Same_File(st, input_ids[i]))
          return fn_Usage_Error(fn_Shown(opt.inputs[i]) + ": the output " +
                                fn_Shown(dest.string()) +
                                " would replace this input; use --out DIR");
    }
  }
  return -1;
}

}  // namespace ormyx::host
