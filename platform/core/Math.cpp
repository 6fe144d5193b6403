#include "platform/core/Math.hpp"

namespace starhop {

Mat3 Mat3::inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Mat3 r;
    if (std::fabs(det) < 1e-12f) return r;
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    return r;
}

Mat3 Mat3::scale(Vec3 s) {
    Mat3 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

namespace {
// A turn's cosine and sine, exact for the quarter turns, so a half turn about y mirrors without a
// rounding residue.
struct Turn {
    float c, s;
};

Turn turnOf(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    if (std::fabs(c) < 1e-6f || std::fabs(s) < 1e-6f) {
        const float snapped = std::atan2(std::round(s), std::round(c));
        return {std::cos(snapped), std::sin(snapped)};
    }
    return {c, s};
}

Mat3 aboutX(Turn t) {
    Mat3 r;
    r.m[1][1] = t.c;
    r.m[1][2] = -t.s;
    r.m[2][1] = t.s;
    r.m[2][2] = t.c;
    return r;
}

Mat3 aboutY(Turn t) {
    Mat3 r;
    r.m[0][0] = t.c;
    r.m[0][2] = t.s;
    r.m[2][0] = -t.s;
    r.m[2][2] = t.c;
    return r;
}

Mat3 aboutZ(Turn t) {
    Mat3 r;
    r.m[0][0] = t.c;
    r.m[0][1] = -t.s;
    r.m[1][0] = t.s;
    r.m[1][1] = t.c;
    return r;
}
} // namespace

Mat3 rotationFromEuler(Vec3 d) {
    // A turn about z alone (a spinning wheel, a swinging platform) skips the two factors that are the
    // identity: multiplying by them changes no entry except zeros' signs, which the clean-up below
    // clears either way.
    const auto clean = [](float v) { return std::fabs(v) < 1e-7f ? 0.0f : v; };
    if (turnsAboutZOnly(d)) {
        // Only the x-y block is not the identity's, and the clean-up leaves the identity's entries be.
        Mat3 r = aboutZ(turnOf(d.z * kDegToRad));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) r.m[i][j] = clean(r.m[i][j]);
        return r;
    }
    Mat3 r = aboutY(turnOf(d.y * kDegToRad)) * aboutX(turnOf(d.x * kDegToRad)) * aboutZ(turnOf(d.z * kDegToRad));
    for (auto& row : r.m)
        for (float& v : row) v = clean(v);
    return r;
}

Mat3 productAboutZ(const Mat3& a, const Mat3& b) {
    // Off the block every term of the full product is a zero, or the corner's 1 * 1, and a sum of
    // zeros that ends with a positive zero is a positive zero: those entries are the identity's.
    Mat3 r;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

float wrapDegrees(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    if (w >= 359.9995f) w = 0.0f;
    return w;
}

Vec3 eulerFromRotation(const Mat3& r) {
    // A turn about z alone: x and y come out as the zeros they are, signs included, as asin and atan2
    // would make them, and only z needs working out.
    if (r.m[1][2] == 0.0f && r.m[0][2] == 0.0f && r.m[2][2] > 0.0f)
        return {-r.m[1][2], r.m[0][2], wrapDegrees(std::atan2(r.m[1][0], r.m[1][1]) * kRadToDeg)};
    // R = Ry * Rx * Rz, so r[1][2] = -sin(x).
    float sx = -r.m[1][2];
    if (sx > 1.0f) sx = 1.0f;
    if (sx < -1.0f) sx = -1.0f;
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r.m[0][2], r.m[2][2]);
        z = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        y = std::atan2(-r.m[2][0], r.m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

} // namespace starhop
