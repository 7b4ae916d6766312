#pragma once

#include "support/Reader.h"

#include <gmock/gmock.h>

namespace Testing {

/// A stage for scenes of widgets, whose QML handlers write down what they hear with `note()`.
struct WidgetTest : testing::Test {
    explicit WidgetTest(ScreenFormat screen = PHONE) : stage({.screen = screen}) {}

    /// The text is the inside of the scene's root. Canvas and metrics are those of the app.
    void Load(const QByteArray& objects) { LoadBare("ScreenCanvas { ScreenValues {}\n" + objects + "\n}"); }

    void LoadBare(const QByteArray& objects)
    {
        root = stage.Load("import Ozel.Theme; import Ozel.Widgets; SceneObject { id: root; property string notes; "
                          "function note(text) { notes += text + ' ' }\n"
                          + objects + "\n}");
    }

    /// The notes since the last call, separated by spaces.
    QString Heard() const
    {
        const QString notes = root->property("notes").toString().trimmed();
        root->setProperty("notes", "");
        return notes;
    }

    /// Where an object's top left corner is in the window.
    QPointF Corner(const QString& path) const { return stage.Object(path)->mapToScene({}); }

    void Flick(QPointF from, QPointF by) { reader.DragFrom(from, by, 0.1); }
    void DragSlowly(QPointF from, QPointF by) { reader.DragFrom(from, by, 0.6); }
    void Settle() { stage.Step(40); }

    Stage stage;
    Reader reader{stage};
    Platform::SceneObject* root = nullptr;
};

} // namespace Testing
