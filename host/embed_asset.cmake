# Writes a C++ source holding a file as a byte array, so that the command
# carries it inside: Chart.js and the report page's style sheet and script.
# Run as: cmake -DIN=FILE -DOUT=SOURCE.cpp -DNAME=SYMBOL -P embed_asset.cmake
# (SYMBOL: one of the assets declared in host/assets.h).
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}.tmp"
  "// Generated from ${IN}; do not edit.\n"
  "#include \"host/assets.h\"\n"
  "namespace ormyx::host {\n"
  "namespace {\n"
  "const unsigned char BYTES[] = {\n${bytes}0};\n"
  "}  // namespace\n"
  "extern const Asset ${NAME} = {BYTES, ${size}};\n"
  "}  // namespace ormyx::host\n")
file(RENAME "${OUT}.tmp" "${OUT}")
