#pragma once
// Numbers typed on the command line or in an input file, read whole or not at all: no sign where
// none belongs, no trailing text, nothing beyond the range the caller gives.
#include <optional>
#include <string_view>

namespace starhop {

// Digits only, from 0 to most.
std::optional<long> wholeNumber(std::string_view text, long most);
// A finite decimal number ("0.25", "-1", "1e-3"), no "inf" or "nan".
std::optional<double> decimalNumber(std::string_view text);

} // namespace starhop
