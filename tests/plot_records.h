// Reading the plot file of a whole run: the Line 10 record of every node
// (depth, y, M, V, p, EI in fields of 15) and the statics of the soil
// reaction along the pile.
#pragma once
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace ormyx_test {

// One Line 10 record: the results of a node.
struct Plot_Node {
  double x, y, M, V, p, EI;
};

// The Line 10 records of a plot file, from the head down.
inline std::vector<Plot_Node> Plot_Nodes(const std::string& plot) {
  std::vector<Plot_Node> nodes;
  for (const std::string& l : Split_Lines(plot)) {
    if (l.find("Line 10(") == std::string::npos) continue;
    Plot_Node n{};
    std::istringstream in(l.substr(0, 90));
    in >> n.x >> n.y >> n.M >> n.V >> n.p >> n.EI;
    nodes.push_back(n);
  }
  return nodes;
}

// Force of the soil reaction along the pile and its moment about the head
// (trapezoids between the nodes).
struct Reaction_Sums {
  double force = 0.0;
  double moment = 0.0;
};

inline Reaction_Sums Integrate_Reaction(const std::vector<Plot_Node>& nodes) {
  Reaction_Sums s;
  for (std::size_t k = 1; k < nodes.size(); ++k) {
    const double h = nodes[k].x - nodes[k - 1].x;
    s.force += 0.5 * h * (nodes[k].p + nodes[k - 1].p);
    s.moment += 0.5 * h * (nodes[k].p * nodes[k].x + nodes[k - 1].p * nodes[k - 1].x);
  }
  return s;
}

// The monopile (PISA) records of a load case: the base shear and base
// moment (Line 20) and the distributed moment m of every node (Line 21).
struct Plot_Pisa_Case {
  double H_B = 0.0, M_B = 0.0;
  std::vector<double> m;
};

// Every load case's PISA records, in order; empty for a pile without PISA layers.
inline std::vector<Plot_Pisa_Case> Plot_Pisa_Cases(const std::string& plot) {
  std::vector<Plot_Pisa_Case> cases;
  for (const std::string& l : Split_Lines(plot)) {
    if (l.find("Line 20: PISA base") != std::string::npos) {
      Plot_Pisa_Case c;
      int number = 0;
      std::istringstream in(l.substr(0, 35));
      in >> number >> c.H_B >> c.M_B;
      cases.push_back(c);
    } else if (l.find("Line 21: PISA node") != std::string::npos && !cases.empty()) {
      cases.back().m.push_back(std::stod(l.substr(10, 15)));
    }
  }
  return cases;
}

// Integral of the distributed moment along the pile (trapezoids between the
// nodes of x; the node values average the solver's half-intervals, so the
// sum equals the solver's own sum over them).
inline double Integrate_Moment(const std::vector<Plot_Node>& nodes, const std::vector<double>& m) {
  double sum = 0.0;
  for (std::size_t k = 1; k < nodes.size() && k < m.size(); ++k)
    sum += 0.5 * (nodes[k].x - nodes[k - 1].x) * (m[k] + m[k - 1]);
  return sum;
}

}  // namespace ormyx_test
