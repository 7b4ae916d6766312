#pragma once

#include "app/shell/AppModeController.h"
#include "app/shell/IBackKeyTarget.h"
#include "support/Reader.h"

#include <gtest/gtest.h>

namespace Testing {

/// Stands in for a feature that keeps pages open inside its screen.
class InnerPages : public Platform::Component, public OZEL::Controllers::IBackKeyTarget {
    Q_OBJECT

public:
    bool TakeBackKey() override { return open > 0 && open--; }

    int open = 0;
};

/// The real shell around empty screens, which are named Catalogue, Scan, Media, Glossary and Favorites. There is no
/// screen for the learning cards.
struct ShellStage : testing::Test {
    enum Files { SCAN = 1, MEDIA = 2, GLOSSARY = 4, ALL = 7 };

    ShellStage();

    /// A downloaded book, coloured B23A2A.
    static OZEL::ViewModels::PublicationViewModelPtr Book(const QString& directory, int files = ALL);
    void Open(const OZEL::ViewModels::PublicationViewModelPtr& book);

    QString CurrentScreen() const;
    /// Once the header has come to rest.
    QString Title();
    QColor HeaderColor();

    Stage stage;
    Reader reader{stage};
    OZEL::Views::MainHeaderView* header;
};

} // namespace Testing
