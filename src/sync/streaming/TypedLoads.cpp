/*
 * Turns loads of whole elements into loads of their content. Each public method names a media type
 * for LoadFile or LoadFiles, which the derived class supplies, and pairs it with the element field
 * that Decode fills for that type. Pick awaits the load and takes that field out.
 */
#include "sync/streaming/TypedLoads.h"

namespace VONK::Library::SmartStreamingLoader {
namespace {

template <class T>
T FieldOf(const DownloadElementPtr& element, T DownloadElement::*field)
{
    // The field is null as well when the body could not be decoded or the element has another
    // type.
    return element ? (*element).*field : T();
}

// The task is taken by value, so the coroutine owns it for as long as it waits. An exception of
// the load passes through to the caller.
template <class T>
QCoro::Task<T> Pick(T DownloadElement::*field, QCoro::Task<DownloadElementPtr> load)
{
    const DownloadElementPtr element = co_await load;
    co_return FieldOf(element, field);
}

template <class T>
TypedLoads::Many<T> Pick(T DownloadElement::*field, TypedLoads::Many<DownloadElementPtr> load)
{
    const std::vector<DownloadElementPtr> elements = co_await load;
    std::vector<T> contents;
    // Nulls are kept, so the result is as long as the list: if the second of three addresses
    // fails, its content is null and the third stays third.
    for (const DownloadElementPtr& element : elements)
        contents.push_back(FieldOf(element, field));
    co_return contents;
}

} // namespace

QCoro::Task<std::optional<QString>> TypedLoads::LoadText(const QString& uri, bool onlyCacheInRam)
{
    // The field fixes the return type, so a wrong field does not compile here. A wrong media type
    // would compile, and the content would come back null.
    return Pick(&DownloadElement::text, LoadFile(uri, DownloadMediaType::Text, onlyCacheInRam));
}

QCoro::Task<std::optional<QByteArray>> TypedLoads::LoadRawBytesOfFile(const QString& uri, bool onlyCacheInRam)
{
    // An empty body comes as an empty array, which is not the same as null.
    return Pick(&DownloadElement::bytes, LoadFile(uri, DownloadMediaType::Bytes, onlyCacheInRam));
}

QCoro::Task<std::shared_ptr<QImage>> TypedLoads::LoadTexture(const QString& uri, bool onlyCacheInRam)
{
    // Callers share the pooled image, so a change made by one shows up for the others.
    return Pick(&DownloadElement::texture, LoadFile(uri, DownloadMediaType::Texture, onlyCacheInRam));
}

QCoro::Task<std::shared_ptr<AudioClip>> TypedLoads::LoadAudioClip(const QString& uri, bool onlyCacheInRam)
{
    // The clip has passed only the check of its first bytes; damage further on shows when it is
    // played.
    return Pick(&DownloadElement::audioClip, LoadFile(uri, DownloadMediaType::Audio, onlyCacheInRam));
}

QCoro::Task<std::shared_ptr<AssetBundle>> TypedLoads::LoadAssetBundle(const QString& uri, bool onlyCacheInRam)
{
    return Pick(&DownloadElement::assetBundle, LoadFile(uri, DownloadMediaType::AssetBundle, onlyCacheInRam));
}

TypedLoads::Many<std::optional<QString>> TypedLoads::LoadManyTexts(const QStringList& uris, bool onlyCacheInRam)
{
    // Unlike the single loads, these do not throw MediaTypeMismatch, as LoadFiles makes no such
    // check.
    return Pick(&DownloadElement::text, LoadFiles(uris, DownloadMediaType::Text, onlyCacheInRam));
}

TypedLoads::Many<std::optional<QByteArray>> TypedLoads::LoadRawBytesOfManyFiles(const QStringList& uris,
                                                                                bool onlyCacheInRam)
{
    return Pick(&DownloadElement::bytes, LoadFiles(uris, DownloadMediaType::Bytes, onlyCacheInRam));
}

TypedLoads::Many<std::shared_ptr<QImage>> TypedLoads::LoadManyTextures(const QStringList& uris, bool onlyCacheInRam)
{
    return Pick(&DownloadElement::texture, LoadFiles(uris, DownloadMediaType::Texture, onlyCacheInRam));
}

TypedLoads::Many<std::shared_ptr<AudioClip>> TypedLoads::LoadManyAudioClips(const QStringList& uris,
                                                                            bool onlyCacheInRam)
{
    return Pick(&DownloadElement::audioClip, LoadFiles(uris, DownloadMediaType::Audio, onlyCacheInRam));
}

TypedLoads::Many<std::shared_ptr<AssetBundle>> TypedLoads::LoadManyAssetBundles(const QStringList& uris,
                                                                                bool onlyCacheInRam)
{
    // An address listed twice gives the same pooled package twice, so unloading one unloads both.
    return Pick(&DownloadElement::assetBundle, LoadFiles(uris, DownloadMediaType::AssetBundle, onlyCacheInRam));
}

} // namespace VONK::Library::SmartStreamingLoader
