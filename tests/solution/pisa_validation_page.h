// The figures of the PISA validation tests, gathered while they run and,
// when the environment names a page (ORMYX_VALIDATION_PAGE, set by `make
// validate`), written into it as its monopile section, in place of the
// section written before or ahead of the references.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pisa_page {

// One row of the page's tables. The group picks the subsection that lists it, and only groups
// named in Section's GROUPS list are ever printed.
struct Figure {
  std::string group, name;
  double engine = 0.0, reference = 0.0, error = 0.0, tol = 0.0;
  std::string error_kind;  // "rel": (engine - reference)/reference; "res": residual as given
};

// Function-local statics shared by every test in the run. They are filled as the tests go and read
// only by Section, so rows appear in the order the Add calls ran.
inline std::vector<Figure>& Figures() {
  static std::vector<Figure> f;
  return f;
}
inline std::vector<std::pair<std::string, std::string>>& Notes() {
  static std::vector<std::pair<std::string, std::string>> n;
  return n;
}

// Stores the relative error, and tol is relative too. For example, engine 102 against reference
// 100 gives 0.02, shown as +2 %.
inline void Add(const std::string& group, const std::string& name, double engine, double reference, double tol) {
  Figures().push_back({group, name, engine, reference, (engine - reference) / reference, tol, "rel"});
}
// A residual has no reference. Engine and error both hold the residual, and reference stays 0.
inline void Add_Residual(const std::string& group, const std::string& name, double residual, double tol) {
  Figures().push_back({group, name, residual, 0.0, residual, tol, "res"});
}
inline void Note(const std::string& group, const std::string& text) { Notes().push_back({group, text}); }

// Zero and magnitudes from 1e-3 up to below 1e6 use %.6g; anything else uses exponent form. So
// 0.0005 prints as 5.00000e-04 and 2500000 as 2.50000e+06.
inline std::string Num(double v) {
  char b[64];
  const double a = std::fabs(v);
  if (v == 0.0 || (a >= 1e-3 && a < 1e6))
    std::snprintf(b, sizeof b, "%.6g", v);
  else
    std::snprintf(b, sizeof b, "%.5e", v);
  return b;
}

inline std::string Section() {
  static const char* GROUPS[] = {"Statics of whole runs", "Rigid short pile on linear springs",
                                 "Long pile with p alone", "Convergence in the increments",
                                 "Shear deformation (Timoshenko) for the example"};
  std::ostringstream s;
  s << "## Monopiles (PISA design models)\n\n"
    << "These figures come from the tests tests/solution/pisa_beam_test.cpp, which run whole load cases "
       "of monopiles in PISA layers (the layers filled into the engine's records, the engine's own p pass "
       "and solver) and write this section when `make validate` runs them. The conic function and each "
       "reaction at the worked values of the PISA design models are checked, against a root found by "
       "bisection and the published worked values, in tests/pycurves/py_pisa_test.cpp; whole runs of "
       "positional inputs in tests/solution/pisa_input_run_test.cpp.\n\n";
  // A group's notes come before its table and print even when the group has no figures. A group
  // with neither produces only its heading.
  for (const char* g : GROUPS) {
    s << "### " << g << "\n\n";
    for (const auto& [group, text] : Notes())
      if (group == g) s << text << "\n\n";
    bool any = false;
    for (const Figure& f : Figures())
      if (f.group == g) any = true;
    if (!any) continue;
    s << "| Figure | Engine | Reference | Error | Tolerance |\n|---|---|---|---|---|\n";
    for (const Figure& f : Figures()) {
      if (f.group != g) continue;
      // A row passes when |error| <= tol, whatever its kind. A failing row only gets the mark
      // here; pass or fail of the test itself is decided by the test's own assertions.
      const bool ok = std::fabs(f.error) <= f.tol;
      char err[64], tol[64];
      if (f.error_kind == "rel") {
        // Relative figures are shown as percentages: an error of 0.0123 prints +1.23 %, and a tol
        // of 0.02 prints 2 %.
        std::snprintf(err, sizeof err, "%+.3g %%", 100.0 * f.error);
        std::snprintf(tol, sizeof tol, "%g %%", 100.0 * f.tol);
      } else {
        std::snprintf(err, sizeof err, "%+.2e", f.error);
        std::snprintf(tol, sizeof tol, "%g", f.tol);
      }
      // Residual rows show 0 as their reference, matching the stored reference of 0.
      s << "| " << f.name << " | " << Num(f.engine) << " | " << (f.error_kind == "rel" ? Num(f.reference) : "0")
        << " | " << err << " | " << tol << (ok ? "" : " **exceeded**") << " |\n";
    }
    s << "\n";
  }
  s << "Sources: Byrne, B.W. et al. (2020). PISA design model for monopiles for offshore wind turbines: "
       "application to a stiff glacial clay till. Géotechnique 70(11), 1030-1047. Burd, H.J. et al. (2020). "
       "PISA design model for monopiles for offshore wind turbines: application to a marine sand. "
       "Géotechnique 70(11), 1048-1066.\n\n";
  return s.str();
}

// Replace the monopile section of the page (up to the next "## "), or put it
// before "## References".
inline void Write_Page(const std::string& path) {
  // If the file cannot be read, page is empty. Neither heading is then found, so the section is
  // appended after a newline and the file is created.
  std::ifstream in(path);
  std::stringstream buf;
  buf << in.rdbuf();
  std::string page = buf.str();
  const std::string head = "## Monopiles (PISA design models)";
  const std::string section = Section();
  const auto at = page.find(head);
  if (at != std::string::npos) {
    // The replacement runs from the heading up to and including the newline before the next "## ",
    // so that newline is kept. With no later heading it runs to the end of the page. Section ends
    // with a blank line, so the spacing is kept.
    const auto end = page.find("\n## ", at + head.size());
    page.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, section);
  } else {
    const auto refs = page.find("## References");
    if (refs == std::string::npos)
      page += "\n" + section;
    else
      page.insert(refs, section);
  }
  std::ofstream(path) << page;
}

// Writes the page after the last test when the environment names one.
struct Page_Writer : ::testing::Environment {
  // TearDown of a registered environment runs once after all tests, so every figure has been added
  // by then. If the variable is unset, nothing is written.
  void TearDown() override {
    if (const char* path = std::getenv("ORMYX_VALIDATION_PAGE")) Write_Page(path);
  }
};

}  // namespace pisa_page
