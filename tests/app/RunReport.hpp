#pragma once
// The JSON report of a headless run that is expected to succeed.
#include "tests/app/RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {

inline nlohmann::json reportOf(const BinaryRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

} // namespace starhop::test
