#pragma once

#include <QString>

namespace Testing {

/// A path below the checkout.
QString SourcePath(const QString& relative);

/// A path below the build folder that this program was built in.
QString BuildPath(const QString& relative);

} // namespace Testing
