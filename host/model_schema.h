// The JSON Schema of the model file, as the text of docs/model-schema.json.
#pragma once
#include <string>

namespace ormyx::host {

std::string fn_Model_Schema_Json();

}  // namespace ormyx::host
