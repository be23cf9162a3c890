// docs/model-schema.json is the schema built from the reader's name tables:
// a change of a name or key shows here until the file is written again
// (ORMYX_WRITE_MODEL_SCHEMA=1 writes it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/model_schema.h"

namespace ormyx::host {
namespace {

TEST(ModelSchema, DocumentIsTheSchemaOfTheNameTables) {
  const std::string path = std::string(ORMYX_SOURCE_DIR) + "/docs/model-schema.json";
  const std::string schema = fn_Model_Schema_Json();
  if (std::getenv("ORMYX_WRITE_MODEL_SCHEMA")) std::ofstream(path, std::ios::binary) << schema;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), schema) << "docs/model-schema.json is out of date: run this test with "
                                   "ORMYX_WRITE_MODEL_SCHEMA=1";
}

}  // namespace
}  // namespace ormyx::host
