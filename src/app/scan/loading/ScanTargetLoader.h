#pragma once

#include "app/content/model/Publication.h"
#include "app/scan/mapping/ImageTargetMappings.h"
#include "ar/ARController.h"

#include <deque>

namespace OZEL::Controllers {

/// Loads the page targets and mappings of the books of a series, one book after the other, and gives each page an id
/// that is unique in the series: the book's directory, "___", and the page's id in its book. It answers which content
/// and AR objects a page has.
class ScanTargetLoader : public QObject {
    Q_OBJECT

public:
    static QString BuildPublicationTargetId(const Meta::Publication& publication, const QString& targetId);

    void SetArController(VONK::AR::ARController* controller) { _arController = controller; }

    bool IsLoaded() const { return _dataSetLoaded; }
    bool IsLoading() const { return _dataSetIsLoading; }
    /// The next start loads anew.
    void Invalidate() { _dataSetLoaded = false; }
    /// Forgets the targets and mappings and unloads the engine's.
    void Clear();
    void Load(const std::vector<Meta::PublicationPtr>& books);

    /// Whether the book's pages came only as a compiled database, which the engine cannot read.
    bool IsUnrecognisable(const QString& directory) const
    {
        return _dataSetLoaded && _unrecognisableBooks.contains(directory);
    }

    std::optional<QStringList> GetContentIdsByTargetId(const QString& targetId) const;
    std::optional<QStringList> GetArAssetIdsByTargetId(const QString& targetId) const;
    std::vector<VONK::AR::Meta::Asset> GetArAssetsForContentIds(const QStringList& assetIds) const;

signals:
    /// A book's targets are being read.
    void loadingStarted();
    void progressed(const QString& text);
    /// The last book of the series is loaded.
    void allLoaded();

private:
    void LoadNextDataSet();
    void LoadDataSetFor(const Meta::PublicationPtr& publication);
    void LoadMappingFor(const Meta::Publication& publication);
    void OnDataSetLoadingProgress(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    void OnDataSetLoaded(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    /// Answers how many targets were new.
    int PrefixNewTargets(const Meta::Publication& publication);

    QPointer<VONK::AR::ARController> _arController;
    std::deque<Meta::PublicationPtr> _publicationDataSetsToLoad;
    Meta::PublicationPtr _publicationDataSetLoading;
    /// What the load of that book was started with; the completion of any other load is not ours.
    QString _dataSetPathLoading;
    std::optional<std::vector<VONK::AR::Meta::ImageTargetMappings>> _imageTargetMappings;
    bool _dataSetIsLoading = false;
    bool _dataSetLoaded = false;
    QStringList _unrecognisableBooks;
    std::vector<QPointer<VONK::AR::TrackableEventHandler>> _seriesTrackableEventHandlers;
};

} // namespace OZEL::Controllers
