#pragma once
// For a screen's plain navigation buttons (back to the menu): opens the named scene at the end of
// the frame, with no fade.
#include "platform/core/Behaviour.hpp"

#include <string>

namespace starhop {

class SceneButtonScript : public Behaviour {
public:
    void ChangeScene(const std::string& cena);
};

} // namespace starhop
