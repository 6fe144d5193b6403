#pragma once
#include <stdexcept>
#include <string>

namespace starhop {

// A scene or template file the game refuses: the message names the file, the object and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace starhop
