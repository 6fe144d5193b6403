#pragma once
// Byte strings packed small for the store (zlib), with their unpacked length in front, and unpacked
// again with a ceiling, so a damaged or hostile stored record is refused instead of filling memory.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace starhop::store {

std::string packBytes(std::string_view bytes);
// The unpacked bytes, or nothing with the reason in why when the packed ones are not whole, not
// zlib's, or would unpack to more than limit bytes.
std::optional<std::string> unpackBytes(std::string_view packed, std::size_t limit, std::string& why);

} // namespace starhop::store
