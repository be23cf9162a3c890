// ormyx: the command line of the engine's host. "ormyx [options] INPUT..."
// analyses input files (host/batch); "ormyx plot FILE.plt" renders the
// report page of an existing plot file (host/html_report).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/run_control.h"
#include "host/batch.h"
#include "host/host_util.h"
#include "host/html_report.h"
#include "host/increment_run.h"
#include "host/json_report.h"
#include "host/model.h"

namespace ormyx::host {

namespace {

// The only help text of the command: the parser's own help flags are switched off, so -h or
// --help, at the top level or after plot or convert, prints this text verbatim and exits with 0.
const char* const USAGE_TEXT =
    "Usage: ormyx [--out DIR] [-j N] [--html] [--json] [--check-increments] INPUT...\n"
    "       ormyx plot FILE.plt [-o FILE.html] [--json]\n"
    "       ormyx convert FILE.inp|FILE.toml [-o OUT]\n"
    "Run the lateral pile analysis of each INPUT file: a positional input\n"
    "(docs/input-format.md) or a model file FILE.toml (docs/model-format.md).\n"
    "\n"
    "Every input is analysed in a private work folder; the run files are then\n"
    "written to DIR (default: the folder of the input), named after the input:\n"
    "  STEM.out    output report\n"
    "  STEM.plt    plot output file\n"
    "  STEM.msg    run-message file\n"
    "  STEM.mc/    moment-curvature files, when the run writes any; mc_K.txt\n"
    "              holds section s at axial thrust t, K = (s - 1) * n + t,\n"
    "              n being the number of axial thrusts of the run\n"
    "  STEM.html   the report page with its plots (with --html)\n"
    "  STEM.json   the whole result as one JSON document (with --json)\n"
    "The outcome lines of the run-message file are printed, then the line\n"
    "\"status: N\" with the engine's return value. With several inputs every\n"
    "line is prefixed by the input name.\n"
    "\n"
    "Options:\n"
    "  -o, --out DIR   write the run files to DIR (created when missing)\n"
    "  -j, --jobs N    analyse up to N inputs at the same time (default 1)\n"
    "  --html          also write STEM.html, a page viewable in any browser\n"
    "  --json          also write STEM.json, the results document\n"
    "                  (docs/results-json.md)\n"
    "  --check-increments\n"
    "                  run every input again with twice the pile increments\n"
    "                  (half when twice would pass 500) and print, per load case,\n"
    "                  the change of head deflection, largest moment and largest\n"
    "                  shear, the estimated error of the run and a verdict; the\n"
    "                  page and the results document show the same table\n"
    "  -h, --help      show this help and exit\n"
    "  -V, --version   show the version and exit\n"
    "  --              end of options (for input names beginning with '-')\n"
    "\n"
    "ormyx plot FILE.plt [-o FILE.html] renders the plot file of an earlier run\n"
    "as a page (default: FILE.html beside it); the run-message file and report\n"
    "of the same name, when present, add the warnings and the LRFD table.\n"
    "With --json it writes FILE.json, the results document, instead (and the\n"
    "page too when -o is given).\n"
    "\n"
    "ormyx convert FILE.inp -o FILE.toml writes the model file of a positional\n"
    "input; ormyx convert FILE.toml -o FILE.inp the positional input of a model\n"
    "file (default OUT: FILE with the other extension).\n"
    "\n"
    "Exit status: 0 when every run returned N <= 0 (normal end or warnings),\n"
    "1 when a run returned N > 0 (an error) or could not be completed, or a\n"
    "plot file could not be read, 2 for a usage error.\n";

// A command-line error of the parser in the words of this command.
int Parse_Failure(const CLI::ParseError& e, const std::vector<std::string>& args) {
  // The parser's message is matched by its leading option name (rfind at position 0 is a
  // starts-with test), so a missing value gets this command's wording; any other parse error is
  // passed on in the parser's own words.
  const std::string what = e.what();
  // ArgumentMismatch is the parser's error for an option given the wrong number of values, such as
  // --out as the last word with nothing after it.
  const bool mismatch = e.get_name() == "ArgumentMismatch";
  if (mismatch && what.rfind("--out", 0) == 0) return fn_Usage_Error("option '--out' needs a folder");
  if (mismatch && what.rfind("--jobs", 0) == 0)
    return fn_Usage_Error("option '--jobs' needs a number of jobs");
  if (mismatch && what.rfind("-o", 0) == 0) return fn_Usage_Error("option '-o' needs a file name");
  (void)args;
  return fn_Usage_Error(what);
}

// The first argument the parser left over: an unknown option.
int Extras_Failure(const std::vector<std::string>& extras) {
  // Because allow_extras is on, unknown words are left in remaining() instead of raising an error.
  // Each "--" separator is skipped, a lone "-" gets its own message, and the first other word is
  // reported as an unknown option. The result is -1 when nothing is left over, and callers treat
  // any code >= 0 as the exit code.
  for (const std::string& a : extras) {
    if (a == "--") continue;
    if (a == "-") return fn_Usage_Error("reading the input from standard input is not supported");
    return fn_Usage_Error("unknown option '" + fn_Shown(a) + "'");
  }
  return -1;
}

// ormyx plot FILE.plt --json: the results document beside the plot file.
int Run_Plot_Json(const std::string& plot_file) {
  namespace fs = std::filesystem;
  // Dropping the extension gives the stem beside the plot file: "runs/a.plt" becomes "runs/a", the
  // document is "runs/a.json", and the run-message file and report are looked for as "runs/a.msg"
  // and "runs/a.out".
  fs::path stem(plot_file);
  stem.replace_extension();
  const std::string json_file = stem.string() + ".json";
  // The document never replaces a run file of the same run.
  for (const std::string& run_file : {plot_file, stem.string() + ".msg", stem.string() + ".out"}) {
    // With an error_code, fs::equivalent returns false when either path does not exist, so this
    // blocks only an existing run file that is the same file as the target. Example: a plot file
    // named "a.json" has the stem "a", so the document "a.json" would replace it.
    std::error_code ec;
    if (fs::equivalent(fs::path(run_file), fs::path(json_file), ec))
      return fn_Usage_Error("plot: the document " + fn_Shown(json_file) + " would replace " +
                            fn_Shown(run_file));
  }
  bool plot_read = false;
  std::string why;
  // Both a false return and an unread plot file end the command with the run-error code, printing
  // the reason fn_Write_Run_Json gave.
  if (!fn_Write_Run_Json(plot_file, stem.string() + ".msg", stem.string() + ".out", json_file,
                         Json_Run_Info{}, plot_read, why) ||
      !plot_read) {
    std::fprintf(stderr, "ormyx: %s\n", why.c_str());
    return EXIT_RUN_ERROR;
  }
  return 0;
}

// ormyx plot FILE.plt [-o FILE.html]
int Run_Plot(const std::string& plot_file, std::string html_file) {
  namespace fs = std::filesystem;
  // Checked here as well, because Main reaches this function without a plot file when plot is
  // given no --json.
  if (plot_file.empty()) return fn_Usage_Error("plot: no plot file given");
  const fs::path plt(plot_file);
  fs::path stem = plt;
  stem.replace_extension();
  // A page named with -o is used as given; the default puts it beside the plot file: "runs/a.plt"
  // gives "runs/a.html".
  if (html_file.empty()) html_file = stem.string() + ".html";
  // The page never replaces a run file of the same run.
  for (const std::string& run_file : {plot_file, stem.string() + ".msg", stem.string() + ".out"}) {
    std::error_code ec;
    // Same guard as for the document, e.g. "ormyx plot a.plt -o a.out" is refused when a.out
    // exists.
    if (fs::equivalent(fs::path(run_file), fs::path(html_file), ec))
      return fn_Usage_Error("plot: the page " + fn_Shown(html_file) + " would replace " +
                            fn_Shown(run_file));
  }
  std::string why;
  if (!fn_Write_Run_Html(plot_file, stem.string() + ".msg", stem.string() + ".out", html_file,
                         plt.stem().string(), why)) {
    std::fprintf(stderr, "ormyx: %s\n", why.c_str());
    return EXIT_RUN_ERROR;
  }
  return 0;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args;
  // A null argv entry becomes an empty string; this copy is only handed to Parse_Failure.
  for (int i = 1; i < argc; ++i) args.push_back(argv[i] ? argv[i] : "");

  CLI::App app{"ormyx"};
  // set_help_flag() with no name removes the parser's built-in help, so -h/--help become plain
  // flags that print USAGE_TEXT instead.
  app.set_help_flag();
  app.allow_extras();
  Batch_Options opt;
  // --out and --jobs are read as strings so that an empty folder or a non-numeric job count gets
  // this command's own message below. TakeLast keeps the last of repeated values.
  std::string out_dir, jobs_text;
  bool help = false, version = false;
  app.add_flag("-h,--help", help);
  app.add_flag("-V,--version", version);
  CLI::Option* out_opt =
      app.add_option("-o,--out", out_dir)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* jobs_opt =
      app.add_option("-j,--jobs", jobs_text)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("--html", opt.html);
  app.add_flag("--json", opt.json);
  bool check_increments = false;
  app.add_flag("--check-increments", check_increments);
  // Every word that is not an option becomes an input, in the order given, which is also the order
  // of the printed outcomes.
  app.add_option("inputs", opt.inputs);

  // The plot subcommand's -o means --output, a page file, unlike the top-level -o, which is --out,
  // a folder.
  CLI::App* plot = app.add_subcommand("plot", "render a plot file as a page");
  plot->set_help_flag();
  plot->allow_extras();
  std::string plot_file, html_file;
  bool plot_help = false;
  plot->add_flag("-h,--help", plot_help);
  plot->add_option("-o,--output", html_file)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // A second file word after plot is not taken here and lands in plot->remaining(), which
  // Extras_Failure reports.
  plot->add_option("file", plot_file);
  bool plot_json = false;
  plot->add_flag("--json", plot_json);

  CLI::App* convert = app.add_subcommand("convert", "convert between positional input and model file");
  convert->set_help_flag();
  convert->allow_extras();
  std::string convert_in, convert_out;
  convert->add_option("-o,--output", convert_out)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  convert->add_option("file", convert_in);
  bool convert_help = false;
  convert->add_flag("-h,--help", convert_help);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return Parse_Failure(e, args);
  }
  // Help is checked before version and before any subcommand, so "ormyx plot -h" prints the usage
  // even when other words are wrong.
  if (help || plot_help || convert_help) {
    std::fputs(USAGE_TEXT, stdout);
    return 0;
  }
  if (version) {
    std::printf("ormyx %s (engine version %s)\n", ORMYX_VERSION, VERSION_TEXT);
    return 0;
  }
  // convert is dispatched first, with only its own leftover words checked before fn_Run_Convert
  // gets the input and output names.
  if (convert->parsed()) {
    int code = Extras_Failure(convert->remaining());
    if (code >= 0) return code;
    return fn_Run_Convert(convert_in, convert_out);
  }
  if (plot->parsed()) {
    int code = Extras_Failure(plot->remaining());
    if (code >= 0) return code;
    // A top-level --json is accepted here and acts like plot's own --json. Any other top-level
    // option, and any input, is refused, because a first word "plot" is always taken as the
    // subcommand.
    if (!opt.inputs.empty() || out_opt->count() > 0 || jobs_opt->count() > 0 || opt.html ||
        check_increments)
      return fn_Usage_Error("'plot' takes a plot file and -o only; give it as the first word "
                            "(name an input file called plot as ./plot)");
    // With --json the document is written first, and the page is also written only when -o was
    // given. "ormyx plot a.plt --json" writes a.json alone; adding "-o a.html" writes both; a
    // failing document stops before the page.
    if (plot_json || opt.json) {
      if (plot_file.empty()) return fn_Usage_Error("plot: no plot file given");
      code = Run_Plot_Json(plot_file);
      if (code != 0 || html_file.empty()) return code;
    }
    return Run_Plot(plot_file, html_file);
  }
  // A "-" given after "--" is not a leftover but lands in the inputs, hence the second check on
  // the inputs.
  int code = Extras_Failure(app.remaining());
  if (code >= 0) return code;
  for (const std::string& in : opt.inputs)
    if (in == "-") return fn_Usage_Error("reading the input from standard input is not supported");
  // has_out tells the batch that a folder was named; without it each run's files go beside its
  // input. "--out ''" is a usage error, not the current folder.
  if (out_opt->count() > 0) {
    if (out_dir.empty()) return fn_Usage_Error("option '--out' needs a folder");
    opt.out_dir = out_dir;
    opt.has_out = true;
  }
  // opt.jobs keeps its default unless -j was given. A value fn_Parse_Jobs rejects is reported with
  // the allowed range 1 to MAX_JOBS.
  if (jobs_opt->count() > 0 && !fn_Parse_Jobs(jobs_text, opt.jobs))
    return fn_Usage_Error("invalid number of jobs '" + fn_Shown(jobs_text) + "' (1 to " +
                          std::to_string(MAX_JOBS) + ")");
  // The exit code of the batch, or of the checked batch when --check-increments was given, becomes
  // the exit code of the command.
  return check_increments ? fn_Run_Checked_Batch(opt) : fn_Run_Batch(opt);
}

}  // namespace

}  // namespace ormyx::host

int main(int argc, char** argv) { return ormyx::host::Main(argc, argv); }
