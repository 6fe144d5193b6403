/*
 * Turns joystick and button input into motion of a rigid body, with animation flags and sounds to
 * match. Creation finds the body, the animator and the tagged controls, and hooks up the buttons.
 * Each physics step sets the velocity and refreshes the ground and wall flags; each frame passes
 * these to the animator, refills the jump count and decides on wall sliding. Button presses spend
 * that count on jumps, or start a slide or crouch that a timed sequence ends.
 */
#include "game/player/Zorv_MovementPlayer.hpp"

#include "game/level/GameManager.hpp"
#include "game/player/ControlButtons.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/DebugDraw.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Joystick.hpp"

namespace starhop {

namespace {
// Running speed in units per second, whatever the scene says.
constexpr float kRunSpeed = 5.5f;
// Upward speed still counted as standing: a character that lands while running can be left
// rising by a few hundred-thousandths of a unit a second for as long as it runs, which must not
// keep its jumps from coming back. Rising past a ledge is thousands of times faster.
constexpr float kRestingRise = 0.001f;
// Directions shorter than this count as no direction at all.
constexpr float kShortestDirection = 0.00001f;
// How long a slide lasts, and how long a crouch holds the character still.
constexpr float kSlideSeconds = 1.0f;
constexpr float kCrouchSeconds = 0.8f;

// Too short a vector gives zero instead of a division by almost nothing; {1, 0.5}, of length
// 1.118, becomes about {0.894, 0.447}.
Vec2 normalised(Vec2 v) {
    float length = v.length();
    return length > kShortestDirection ? Vec2{v.x / length, v.y / length} : Vec2{};
}

// Empty when no object has the tag or the object lacks the component, so callers test the result
// before use.
template <class T> Ref<T> controlTagged(const std::string& tag) {
    GameObject* object = World::current().findWithTag(tag);
    return Ref<T>(object ? object->getComponent<T>() : nullptr);
}
} // namespace

bool Zorv_MovementPlayer::gameOver = false;

Zorv_MovementPlayer::Zorv_MovementPlayer() {
    defineSequence("slideFalse", [this]() -> Sequence {
        co_await Wait{kSlideSeconds};
        if (anim) anim->SetBool("Slide", false);
    });
    defineSequence("abaixarFalse", [this]() -> Sequence {
        co_await Wait{kCrouchSeconds};
        if (anim) anim->SetBool("Abaixar", false);
        // SlideButton() took this away; unless it is given back here, the character stays unable
        // to run after a crouch.
        canRun = true;
    });
}

// ---------------------------------------------------------------- creation

void Zorv_MovementPlayer::awake() {
    rb = gameObject().getComponent<Rigidbody2D>();
    anim = gameObject().getComponent<Animator>();
    amountOfJumpsLeft = amountOfJumps;
    // Unit length leaves the strength of a wall jump to the two force fields alone.
    wallHopDirection = normalised(wallHopDirection);
    wallJumpDirection = normalised(wallJumpDirection);
    canRun = true;
    gameOver = false;
    variableJoystick = controlTagged<Joystick>(kJoystickTag);
    speed = kRunSpeed;
    botaoJump = controlTagged<Button>(kJumpButton.tag);
    botaoSlide = controlTagged<Button>(kSlideButton.tag);
    if (botaoJump) botaoJump->addListener(*this, [this] { JumpButton(); });
    if (botaoSlide) botaoSlide->addListener(*this, [this] { SlideButton(); });
}

// ---------------------------------------------------------------- physics step

void Zorv_MovementPlayer::fixedUpdate() {
    if (!rb) return;
    // Must come before the run speed is set below, because on the ground it clears horizontal
    // speed. It still sees the ground flag of the previous step.
    ApplyMovement();
    CheckSurroundings();
    float h = joystickHorizontal();
    // Only full deflection counts: 0.7 neither runs nor turns the character. In the air the
    // horizontal speed is then left as it was.
    if (canRun && (h == 1.0f || h == -1.0f)) rb->setVelocity({h * speed, rb->velocity().y});
    if (h == 1.0f && !isFacingRight) Flip();
    if (joystickHorizontal() == -1.0f && isFacingRight) Flip();
    isWalking = rb->velocity().x != 0.0f;
}

void Zorv_MovementPlayer::ApplyMovement() {
    if (isGrounded) rb->setVelocity({0.0f, rb->velocity().y});
    // With wallSlideSpeed 2, a fall at -5 is held to -2, while a slower one at -1 is untouched.
    if (isWallSliding && rb->velocity().y < -wallSlideSpeed) rb->setVelocity({rb->velocity().x, -wallSlideSpeed});
}

void Zorv_MovementPlayer::CheckSurroundings() {
    if (GameObject* feet = groundCheck.get())
        isGrounded = overlapCircle(feet->transform().position().xy(), groundCheckRadius, whatIsGround);
    if (GameObject* front = wallCheck.get())
        isTouchingWall = raycastHits(front->transform().position().xy(), transform().right().xy(), wallCheckDistance,
                                     whatIsGround);
}

// ---------------------------------------------------------------- frame step

void Zorv_MovementPlayer::update() {
    UpdateAnimations();
    CheckIfCanJump();
    CheckIfWallSliding();
}

void Zorv_MovementPlayer::UpdateAnimations() {
    if (!anim) return;
    anim->SetBool("Run", isWalking);
    anim->SetBool("Jump", !isGrounded);
    anim->SetBool("WallJump", isWallSliding);
    if (isGrounded) anim->SetBool("Flip", false);
}

void Zorv_MovementPlayer::CheckIfCanJump() {
    float vy = rb ? rb->velocity().y : 0.0f;
    // Just after take-off the feet circle can still overlap the ground; the speed test keeps that
    // from refilling the count in mid-jump.
    if ((isGrounded && vy <= kRestingRise) || isWallSliding) amountOfJumpsLeft = amountOfJumps;
    // Zero still allows a jump: with amountOfJumps 1, the ground jump takes the count to 0 and the
    // air jump to -1, which ends it.
    canJump = amountOfJumpsLeft >= 0;
}

void Zorv_MovementPlayer::CheckIfWallSliding() {
    float vy = rb ? rb->velocity().y : 0.0f;
    if (isTouchingWall && !isGrounded && vy < 0.0f) {
        isWallSliding = true;
        // Overrides the refill made by CheckIfCanJump() earlier in the frame: a wall jump takes 1
        // to 0, leaving one air jump.
        amountOfJumpsLeft = 1;
    } else {
        isWallSliding = false;
    }
}

// ---------------------------------------------------------------- actions

void Zorv_MovementPlayer::Flip() {
    // Facing is frozen during a wall slide, and the hop in Jump() relies on it to push away from
    // the wall.
    if (isWallSliding) return;
    facingDirection = -facingDirection;
    isFacingRight = !isFacingRight;
    // A half turn about y also reverses transform().right(), so the wall ray keeps pointing the
    // way the character faces.
    transform().rotateSelf({0.0f, 180.0f, 0.0f});
}

void Zorv_MovementPlayer::Jump() {
    if (!rb) return;
    if (canJump && !isWallSliding) {
        rb->setVelocity({rb->velocity().x, jumpForce});
        // Read before the count drops, since 0 here marks the last jump, the one with the flip and
        // its own sound.
        const bool inTheAir = amountOfJumpsLeft == 0;
        if (inTheAir && anim) anim->SetBool("Flip", true);
        playEffect(inTheAir ? airJumpSound : jumpSound);
        --amountOfJumpsLeft;
    } else if (isWallSliding && canJump) {
        float h = joystickHorizontal();
        isWallSliding = false;
        --amountOfJumpsLeft;
        playEffect(wallJumpSound);
        // Without sideways input the hop goes against the facing: facing right, the default values
        // give an impulse of about {-4.47, 2.24}. Otherwise the sign of h picks the side.
        if (h == 0.0f)
            rb->addImpulse({wallHopForce * wallHopDirection.x * float(-facingDirection), wallHopForce * wallHopDirection.y});
        else
            rb->addImpulse({wallJumpDirection.x * wallJumpForce * h, wallJumpForce * wallJumpDirection.y});
    }
}

void Zorv_MovementPlayer::JumpButton() {
    // Jump presses are ignored until "slideFalse" clears this flag; a direct call to Jump() skips
    // the test.
    if (anim && anim->GetBool("Slide")) return;
    Jump();
}

void Zorv_MovementPlayer::SlideButton() {
    if (joystickHorizontal() != 0.0f) {
        playEffect(slideSound);
        if (anim) anim->SetBool("Slide", true);
        startSequence("slideFalse");
    } else {
        // Stops only new run speed; the character can still turn.
        canRun = false;
        if (anim) anim->SetBool("Abaixar", true);
        startSequence("abaixarFalse");
    }
}

// ---------------------------------------------------------------- helpers

float Zorv_MovementPlayer::joystickHorizontal() const {
    return variableJoystick ? variableJoystick->Horizontal() : 0.0f;
}

void Zorv_MovementPlayer::playEffect(const SoundRef& clip) const {
    if (AudioSource* source = GameManager::gameManagerSound.get()) source->PlayOneShot(clip);
}

void Zorv_MovementPlayer::drawGizmos(DebugDraw& draw) {
    if (GameObject* feet = groundCheck.get()) draw.wireSphere(feet->transform().position(), groundCheckRadius);
    if (GameObject* front = wallCheck.get()) {
        Vec3 from = front->transform().position();
        draw.line(from, from + Vec3{wallCheckDistance, 0.0f, 0.0f});
    }
}

} // namespace starhop
