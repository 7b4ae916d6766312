#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace Platform {

/// Tells layouts how to treat its object.
class LayoutElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ignoreLayout READ IgnoreLayout WRITE SetIgnoreLayout)
    Q_PROPERTY(qreal minHeight MEMBER _minHeight)
    /// Unless set: the height of `label` at the object's width, else the object's implicit height.
    Q_PROPERTY(qreal preferredHeight MEMBER _preferredHeight)
    Q_PROPERTY(Platform::Label* label MEMBER _label)

public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    qreal MinHeight() const { return _minHeight; }
    qreal PreferredHeight() const;

private:
    bool _ignoreLayout = false;
    qreal _minHeight = 0;
    qreal _preferredHeight = -1;
    QPointer<Label> _label;
};

/// Lays its object's active children out in cells of one size, row by row from the top left.
class GridLayoutGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF cellSize READ CellSize WRITE SetCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QSizeF spacing MEMBER _spacing)
    /// 0 puts all cells in one row.
    Q_PROPERTY(int columns MEMBER _columns)
    /// Makes the object as large as its cells.
    Q_PROPERTY(bool fitContent MEMBER _fitContent)

public:
    QSizeF CellSize() const { return _cellSize; }
    void SetCellSize(QSizeF size);
    void Rebuild();

signals:
    void cellSizeChanged();

private:
    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

    QSizeF _cellSize{100, 100};
    QSizeF _spacing{0, 0};
    int _columns = 0;
    bool _fitContent = true;
};

/// Qt's positioners and layouts do their work just before drawing. This has them, and grids, do it now, for all that is
/// below the item.
void RebuildLayoutNow(QQuickItem& item);

} // namespace Platform
