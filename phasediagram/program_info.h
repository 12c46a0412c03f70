// Build settings of the phase-diagram program: its application title (also its short name) and
// its version.
#pragma once

namespace phasediagram {

inline constexpr const char* applicationTitle = "相图";

struct ProgramVersion {
    int major, minor, revision;
};
inline constexpr ProgramVersion programVersion{1, 0, 40};

} // namespace phasediagram
