/*
 * Follow compares what Observed returns with the value handled last, and calls Normalize only when
 * the two differ by a noticeable amount.
 */
#include "widgets/motion/Normalizer.h"

namespace VONK::Library::Utils {

void Normalizer::Awake()
{
    if (_useInEditModeOnly)
        Destroy();
}

void Normalizer::Update()
{
    if (_continuousUpdate)
        Follow();
}

void Normalizer::Follow()
{
    const QVector3D observed = Observed();
    if ((observed - _lastSeen).lengthSquared() < 1e-10F)
        return;
    Normalize(observed);
    _lastSeen = observed;
}

} // namespace VONK::Library::Utils
