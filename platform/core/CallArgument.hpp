#pragma once
// The argument a scene gives to a script operation it calls (a button's click): none, a text (a
// scene name) or a whole number (an index).
#include <string>
#include <variant>

namespace starhop {

using CallArgument = std::variant<std::monostate, std::string, int>;

} // namespace starhop
