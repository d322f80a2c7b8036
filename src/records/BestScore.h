#pragma once

#include <cstdint>

// The highest total in the leaderboard file of the data folder; 0 when the file is missing,
// unreadable or empty.
int32_t ReadBestScore();
