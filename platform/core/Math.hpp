#pragma once
// Vectors and rotations of the scene graph. Rotations are 3D (a character turns around by a half
// turn about its vertical axis, which mirrors it on screen); positions are 3D with z used for depth.
#include <cmath>

namespace starhop {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f, y = 0.0f;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

// Row-major 3x3 matrix: rotation times scale.
struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    Vec3 column(int j) const { return {m[0][j], m[1][j], m[2][j]}; }
    Mat3 inverse() const;
    static Mat3 scale(Vec3 s);
};

// Euler angles in degrees, applied z first, then x, then y (the editor's convention).
Mat3 rotationFromEuler(Vec3 degrees);
// Whether the angles turn about z alone: their rotation then has exact zeros (positive) off the x-y
// block and a one at the corner.
inline bool turnsAboutZOnly(Vec3 degrees) { return degrees.x == 0.0f && degrees.y == 0.0f && std::isfinite(degrees.z); }
// a * b for two such rotations, the very numbers the full product gives, from the x-y blocks alone.
Mat3 productAboutZ(const Mat3& a, const Mat3& b);
// The Euler angles (degrees, each in [0, 360)) of a pure rotation matrix.
Vec3 eulerFromRotation(const Mat3& rotation);
// An angle in degrees brought into [0, 360) (a hair under 360 counts as 0).
float wrapDegrees(float degrees);

} // namespace starhop
