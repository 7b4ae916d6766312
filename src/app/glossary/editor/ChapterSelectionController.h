#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/shell/views/TextToggle.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/panels/Panel.h"

namespace OZEL::Controllers {

/// The overlay from which the own-term editor picks a chapter: each book's chapters, under the book's title when the
/// series has several. A chapter is known by its book and index, so two of the same title stay apart.
class ChapterSelectionController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(VONK::Library::UI::ToggleGroup* toggleGroup MEMBER _toggleGroup)
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* rowPool MEMBER _rowPool)

public:
    /// The rows stand for these chapters, in this order.
    void Open(const std::vector<Meta::BookDefinitionChapter>& chapters, int selectedChapterIndex,
              const QString& publicationId);
    Q_INVOKABLE void Close() { _panel->Hide(); }
    bool IsOpen() const { return _panel->IsOpen(); }

signals:
    /// With the chapter's position in the list given to Open.
    void chapterSelected(int position);

private:
    void SetupSelectionList(const std::vector<Meta::BookDefinitionChapter>& chapters, int selectedChapterIndex,
                            const QString& publicationId);
    void OnSelectionChanged(Platform::SceneObject* row);

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Library::UI::ToggleGroup> _toggleGroup;
    QPointer<VONK::Utils::SimpleSceneObjectPool> _rowPool;
};

} // namespace OZEL::Controllers
