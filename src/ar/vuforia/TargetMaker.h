#pragma once

#include "ar/ARControllerPlugIn.h"
#include "ar/ImageTargetDataCollection.h"
#include "platform/vision/scene/ObserverFactory.h"

namespace VONK::AR::Vuforia {

/// The steps from a picture to a target that the app can use. Those that create one log why they could not.
class TargetMaker {
public:
    explicit TargetMaker(ARControllerPlugIn& plugIn) : _plugIn(plugIn) {}

    static QFuture<Vision::LearnedPage> Learn(const QString& file);
    /// Reports a format that is not meant for targets, and tries all the same.
    QFuture<Vision::LearnedPage> Learn(const QImage& texture, const QString& targetId) const;

    /// Null, after logging `failure` and the reason.
    static Vision::ImageTarget* Create(const Vision::LearnedPage& page, const ImageTargetData& data,
                                       const QString& failure);

    void PutUnderHolder(Vision::ImageTarget& target) const;
    TrackableEventHandler* SetUp(Vision::ImageTarget& target) const;

private:
    ARControllerPlugIn& _plugIn;
};

} // namespace VONK::AR::Vuforia
