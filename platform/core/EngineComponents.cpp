// The engine's own component types, by the names scene files use.
#include "platform/core/AudioSource.hpp"
#include "platform/core/ComponentFieldValues.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Canvas.hpp"
#include "platform/core/ui/Draggable.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Joystick.hpp"
#include "platform/core/ui/RectTransform.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/core/ui/WorldText.hpp"

namespace starhop {

// Fills the shared ComponentRegistry with the engine's component types, so that scene text can be
// turned into objects. Each add ties a type name to a C++ class, and the chained field calls tie
// the keys a scene may set to members of that class. The strings are the scene format: changing
// one breaks the scenes that use it, while a member can be renamed freely as long as its pointer
// here follows. This has to run before a scene naming these types is loaded.
void registerEngineComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("freezeRotation", &Rigidbody2D::freezeRotation);
    // isTrigger, offset and friction are members of the base Collider2D. They are listed again for
    // the circle below because each type carries its own field list.
    r.add<BoxCollider2D>("BoxCollider2D")
        .field("isTrigger", &Collider2D::isTrigger)
        .field("offset", &Collider2D::offset)
        .field("friction", &Collider2D::friction)
        .field("size", &BoxCollider2D::size);
    r.add<CircleCollider2D>("CircleCollider2D")
        .field("isTrigger", &Collider2D::isTrigger)
        .field("offset", &Collider2D::offset)
        .field("friction", &Collider2D::friction)
        .field("radius", &CircleCollider2D::radius);
    // The key "size" fills the member size_; the two names need not match.
    r.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("size", &SpriteRenderer::size_)
        .field("color", &SpriteRenderer::color)
        .field("order", &SpriteRenderer::order)
        .field("repeat", &SpriteRenderer::repeat)
        .field("textureOffset", &SpriteRenderer::textureOffset);
    r.add<Camera>("Camera").field("orthographicSize", &Camera::orthographicSize).field("background", &Camera::background)
        .field("viewOffset", &Camera::viewOffset);
    // AudioSource reads playOnAwake, clip and loop as it enters the world, so these must be bound
    // before then for the sound to start by itself.
    r.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop);
    r.add<Animator>("Animator").field("controller", &Animator::controller);
    r.add<DestroyAfter>("DestroyAfter").field("seconds", &DestroyAfter::seconds);
    r.add<RectTransform>("RectTransform")
        .field("anchor", &RectTransform::anchor)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("size", &RectTransform::size)
        .field("stretch", &RectTransform::stretch)
        .field("keepsToSafeArea", &RectTransform::keepsToSafeArea);
    r.add<Canvas>("Canvas").field("sortingOrder", &Canvas::sortingOrder).field("alpha", &Canvas::alpha);
    r.add<Text>("Text")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment);
    r.add<Image>("Image").field("sprite", &Image::sprite).field("color", &Image::color);
    // onClick depends on the ButtonCall reader declared in ComponentFieldValues.hpp, which checks
    // the target and its argument at load time.
    r.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("clickOnPress", &Button::clickOnPress)
        .field("onClick", &Button::onClick);
    // It has no scene fields, but still needs an entry so that scenes can name it.
    r.add<Draggable>("Draggable");
    r.add<WorldText>("WorldText")
        .field("text", &WorldText::text)
        .field("fontSize", &WorldText::fontSize)
        .field("width", &WorldText::width)
        .field("color", &WorldText::color);
    // The key "value" sets initialValue, the slider's starting point.
    r.add<Slider>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::initialValue);
    r.add<Joystick>("Joystick")
        .field("deadZone", &Joystick::deadZone)
        .field("snapX", &Joystick::snapX)
        .field("baseSprite", &Joystick::baseSprite)
        .field("knobSprite", &Joystick::knobSprite);
}

} // namespace starhop
