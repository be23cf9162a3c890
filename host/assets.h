// Files built into the command (host/embed_asset.cmake): Chart.js and the
// report page's style sheet and script (host/assets/).
#pragma once
#include <cstddef>
#include <string_view>

namespace ormyx::host {

struct Asset {
  const unsigned char* bytes;
  std::size_t size;
};

extern const Asset CHART_JS;    // the minified Chart.js 3 library
extern const Asset REPORT_CSS;  // host/assets/report.css
extern const Asset REPORT_JS;   // host/assets/report.js

inline std::string_view fn_Asset_Text(const Asset& a) {
  return {reinterpret_cast<const char*>(a.bytes), a.size};
}

}  // namespace ormyx::host
