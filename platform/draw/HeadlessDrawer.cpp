#include "platform/draw/Drawer.hpp"

namespace starhop::draw {
namespace {

// For tests and servers: the game runs its full frame, nothing is shown.
class HeadlessDrawer final : public Drawer {
public:
    explicit HeadlessDrawer(ScreenSize size) : size_(size) {}
    ScreenSize screenSize() const override { return size_; }
    void draw(const DrawList&) override { ++frames_; }
    bool saveScreenshot(const std::string&) override { return false; }
    long framesDrawn() const override { return frames_; }

private:
    ScreenSize size_;
    long frames_ = 0;
};

} // namespace

std::unique_ptr<Drawer> openHeadlessDrawer(ScreenSize size) { return std::make_unique<HeadlessDrawer>(size); }

} // namespace starhop::draw
