#include "app/NumberText.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace starhop {

std::optional<long> wholeNumber(std::string_view text, long most) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > most) return std::nullopt;
    return value;
}

// strtod, not from_chars: the browser toolchain's library reads no floating-point numbers with the
// latter. What strtod takes beyond a plain decimal (leading blanks, a plus sign, hexadecimal) is refused.
std::optional<double> decimalNumber(std::string_view text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text); // strtod needs the end of the text marked
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace starhop
