#pragma once
// The bounds of a run that the command line and input files are checked against.

namespace starhop {

constexpr double kDefaultFrameTime = 1.0 / 60.0;
// Frame times from a tenth of a millisecond to a whole second: shorter ones would need billions of
// frames for a level, longer ones skip more physics steps per frame than the world runs.
constexpr double kShortestFrameTime = 1e-4;
constexpr double kLongestFrameTime = 1.0;
// A hundred million frames is over two weeks at 60 frames a second: longer runs are typing errors.
constexpr long kMostFrames = 100'000'000;
// Timed controls ("@SECONDS") up to eleven days into a run; later ones are typing errors too.
constexpr double kLatestControlSeconds = 1e6;
// A run's game clock starts at most this late ("clock" lines): over thirty years of play.
constexpr double kLatestStartClock = 1e9;
// Seeds of the game's random draws: the whole numbers every build can hold in an int.
constexpr long kLargestSeed = 2147483647;
// The seed of a headless run that names none, so that such runs repeat too.
constexpr long kDefaultSeed = 1;

} // namespace starhop
