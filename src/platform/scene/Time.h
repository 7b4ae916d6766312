#pragma once

#include <QDateTime>

/// The time of the current frame, in seconds. Scaled time follows the time scale and skips long stalls; unscaled time
/// is the clock's.
namespace Platform::Time {

/// Sums of frame times are not exact: a wait that is this close to its end has reached it.
inline constexpr double TOLERANCE = 1e-6;

double Scaled();
double Unscaled();
double Delta();
double UnscaledDelta();
qint64 FrameCount();

/// The local date and time.
QDateTime Now();

} // namespace Platform::Time
