#pragma once
// The controllable character: runs with the joystick, jumps from the ground, once more in the air and
// off walls, slides down walls, and slides or crouches with the slide button.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Physics2D.hpp"

namespace starhop {

class Animator;
class Button;
class GameManager;
class Joystick;

class Zorv_MovementPlayer : public Behaviour {
public:
    // Scene values.
    int amountOfJumps = 1;
    float jumpForce = 16.0f;
    float groundCheckRadius = 0.2f;
    float wallCheckDistance = 0.4f;
    float wallSlideSpeed = 2.0f;
    float wallHopForce = 5.0f;
    float wallJumpForce = 12.0f;
    Vec2 wallHopDirection{1.0f, 0.5f};
    Vec2 wallJumpDirection{1.0f, 2.0f};
    Ref<GameObject> groundCheck;
    Ref<GameObject> wallCheck;
    LayerMask whatIsGround;
    TemplateRef effect = nullptr;
    SoundRef jumpSound, portalSound, deadSound, slideSound;
    // The second jump in the air and the kick off a wall each sound unlike a jump from the ground.
    SoundRef airJumpSound, wallJumpSound;

    // Public working state.
    int amountOfJumpsLeft = 0;
    float speed = 0.0f;

    // The goal portal has been reached; false again when a character is created.
    static bool gameOver;

    Zorv_MovementPlayer();

    void awake() override;
    void fixedUpdate() override;
    void update() override;
    // Contacts with tagged objects of the level (Zorv_MovementPlayerContacts.cpp).
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    void onCollisionEnter(GameObject& other) override;
    void onCollisionExit(GameObject& other) override;
    void drawGizmos(DebugDraw& draw) override;

    void Jump();
    void JumpButton();
    void SlideButton();
    void Flip();

    // Read by tests and the debug overlay.
    bool grounded() const { return isGrounded; }
    bool wallSliding() const { return isWallSliding; }
    bool facingRight() const { return isFacingRight; }
    bool runAllowed() const { return canRun; }
    bool jumpAllowed() const { return canJump; }
    int facing() const { return facingDirection; }

private:
    void ApplyMovement();
    void CheckSurroundings();
    void UpdateAnimations();
    void CheckIfCanJump();
    void CheckIfWallSliding();
    float joystickHorizontal() const;
    void playEffect(const SoundRef& clip) const;
    void die();

    bool isFacingRight = true;
    bool isWalking = false;
    bool isGrounded = false;
    bool isTouchingWall = false;
    bool isWallSliding = false;
    bool canJump = false;
    bool canRun = false;
    Rigidbody2D* rb = nullptr;
    Animator* anim = nullptr;
    int facingDirection = 1;
    Ref<Joystick> variableJoystick;
    Ref<Button> botaoJump;
    Ref<Button> botaoSlide;
    Ref<GameManager> restart;
    Ref<GameManager> teleportation;
};

} // namespace starhop
