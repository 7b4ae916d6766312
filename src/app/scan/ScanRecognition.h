#pragma once

#include "ar/ARController.h"

namespace OZEL::Controllers {

/// Whether the scan screen hands on what the camera recognises, and which pages with AR objects are in view.
class ScanRecognition {
public:
    void SetArController(VONK::AR::ARController* controller) { _arController = controller; }

    bool IsBlocked() const { return _blocked; }
    void Block() { _blocked = true; }
    /// Shows the pages and hands on what the camera recognises again.
    void Open();
    void SetPagesShown(bool shown) const;

    /// Forgets which pages are in view.
    void Reset();
    bool TracksTarget() const { return !_tracked.empty(); }
    /// Answers whether the page was not in view yet.
    bool Track(const QString& targetId);
    void Lose(const QString& targetId) { _tracked.removeAll(targetId); }
    /// Whether the page is another than the one found last.
    bool FoundAnother(const QString& targetId) { return std::exchange(_lastFound, targetId) != targetId; }

private:
    QPointer<VONK::AR::ARController> _arController;
    bool _blocked = false;
    QStringList _tracked;
    QString _lastFound;
};

} // namespace OZEL::Controllers
