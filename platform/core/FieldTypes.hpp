#pragma once
// What a script's scene fields may hold besides numbers, texts, vectors, colours, layer masks and
// references: object templates, sounds and sprites, named in the scene file. Reading them from the
// file is the scene loader's business (FieldValues.hpp); a script only needs to know what they are.
#include "platform/core/Math.hpp"

#include <memory>
#include <string>

namespace starhop {

namespace audio {
struct SoundClip;
}

struct ObjectTemplate; // a template file as the loader keeps it
using TemplateRef = const ObjectTemplate*;
using SoundRef = std::shared_ptr<const audio::SoundClip>;
struct SpriteRef {
    std::string name;
};

// Where a template puts its own top object when the scene does not say: its "position", or the origin.
Vec3 templatePosition(const ObjectTemplate& objectTemplate);

} // namespace starhop
