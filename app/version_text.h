// The program's version in its three forms: the 12-digit number the update
// check compares (each part at least four digits, zero-padded, run together),
// the text the about window shows (1.9.2, with .d .a .b for development, alpha
// and beta builds) and the build line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tavrel/platform/application.h"

namespace tavrel::app {

double versionNumber(int major, int minor, int bug);
double versionNumber(const platform::AppVersion& v);
std::string versionText(const platform::AppVersion& v);
std::string buildText(const platform::AppVersion& v);

// What a version file announces.
struct VersionFile {
    double available = 0;  // the 12-digit number
    std::string shown;     // the version as shown to the user
};

// A server's reply read as a version file, or none when it is not one. Only
// two things are read: the digits before the first "*" and, after it, a
// short plain text up to the next "*" or line end (letters, digits, spaces
// and . - + _ ( ), at most kMaxShown characters). Whatever follows is never
// looked at, so no markup or control text from a server reaches the window.
inline constexpr std::size_t kMaxShown = 32;
std::optional<VersionFile> readVersionFile(std::string_view reply);

}  // namespace tavrel::app
