// Feeds arbitrary bytes to the number rules. Besides finding crashes and
// undefined behaviour it checks that a double's text reads back as a number
// with the same text: FormatNumber(ParseNumber(FormatNumber(x))) ==
// FormatNumber(x) for every finite x, taken both from the text itself and
// from its first eight bytes as raw bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/number_rules.h"

namespace {

void CheckTextReadsBack(double value) {
  const std::string text = lumenquote::FormatNumber(value);
  if (!std::isfinite(value)) return;
  const double read_back = lumenquote::ParseNumber(text);
  const std::string again = lumenquote::FormatNumber(read_back);
  if (again != text) {
    std::fprintf(stderr, "%a prints \"%s\", which reads as %a and prints \"%s\"\n", value,
                 text.c_str(), read_back, again.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTextReadsBack(lumenquote::ParseNumber(text));
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckTextReadsBack(raw);
    lumenquote::TruncToInt(raw);
    lumenquote::RoundHalfAway(raw);
    std::int32_t integer;
    std::memcpy(&integer, data, sizeof integer);
    lumenquote::FormatNumber(integer);
  }
  return 0;
}
