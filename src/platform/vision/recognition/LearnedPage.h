#pragma once

#include <QImage>

#include <memory>

namespace Vision {

struct PageModel;

/// A page's picture in the form in which it can be recognised. Learning one takes some milliseconds, on any thread.
struct LearnedPage {
    static LearnedPage FromFile(const QString& path);
    static LearnedPage FromPicture(const QImage& picture);

    explicit operator bool() const { return bool(model); }

    std::shared_ptr<const PageModel> model;
    /// Height divided by width.
    double aspect = 1;
    /// Why there is no model: the picture is missing, unreadable or shows too little.
    QString error;
};

} // namespace Vision
