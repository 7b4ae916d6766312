/*
 * Writes the reader's choice of cards into the preferences and reads it back as the parts from
 * which a set can be made again. Store goes through the same key functions as the getters, passing
 * true for writing where they pass false, so a pair has to change together. Enum values are kept
 * as names, the chapter index and known count as integers. The chosen book is the exception: its
 * key is built from the series id alone and counts only while a series is current; otherwise the
 * current book stands in for it.
 */
#include "app/learning/model/LearningSettings.h"

#include "app/content/state/AppValues.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace OZEL::Meta {

using Platform::Preferences;

namespace {

QString Key(const QString& name, bool write)
{
    return AppValues::GetPPKeyBookSeriesForKeyPostPart(name, write);
}

template <class Enum>
Enum Stored(const QString& key, Enum fallback)
{
    return Platform::ParseEnum<Enum>(Preferences::Current().GetString(key)).value_or(fallback);
}

template <class Enum>
void StoreName(const QString& key, Enum value)
{
    // Written by name, so enumerators can change their order without altering a stored choice,
    // while a renamed one makes Stored return its fallback.
    Preferences::Current().SetString(key, Platform::EnumName(value));
}

} // namespace

QString LearningSettings::PPKeyLastContentSelectionMode(bool write)
{
    return Key("LastContentSelectionMode", write);
}

QString LearningSettings::PPKeyLastLearningMode(bool write)
{
    return Key("LastLearningMode", write);
}

QString LearningSettings::PPKeyLastSortByChapter(bool write)
{
    // The value under this key is the chapter index, whatever the key's text says. Changing the
    // text would cut readers off from the index they have stored.
    return Key("LastSortingModeChapters", write);
}

QString LearningSettings::PPKeyLastUsedKnownCount(bool write)
{
    return Key("LastUsedKnownCount", write);
}

QString LearningSettings::PPKeyLastChapterName(bool write)
{
    return Key("LastChapterName", write);
}

QString LearningSettings::PPKeyLastChapterType(bool write)
{
    return Key("LastChapterType", write);
}

QString LearningSettings::PPKeyLastSeriesCollectionType(bool write)
{
    return Key("LastSeriesCollectionType", write);
}

QString LearningSettings::PPKeyLastSelectedLearningPublicationId()
{
    return AppValues::CURRENT_USED_BOOK_SERIES_ID() + "_PlayerPrefsKeyLastSelectedLearningPublicationId";
}

void LearningSettings::Store(const LearningDefinitionsSet& set)
{
    Preferences& preferences = Preferences::Current();
    StoreName(PPKeyLastContentSelectionMode(true), set.GetContentSelectionMode());
    StoreName(PPKeyLastLearningMode(true), set.GetLearningMode());
    preferences.SetInt(PPKeyLastSortByChapter(true), set.CurrentChapterIndex());
    preferences.SetInt(PPKeyLastUsedKnownCount(true), set.KnownCount());
    preferences.SetString(PPKeyLastChapterName(true), set.ChapterName());
    StoreName(PPKeyLastChapterType(true), set.ChapterType());
    StoreName(PPKeyLastSeriesCollectionType(true), set.GetSeriesCollectionType());
    // Without a series id the key would begin with a bare underscore and belong to no series.
    // GetLastChoice makes the same check before it reads.
    if (!AppValues::CURRENT_USED_BOOK_SERIES_ID().isEmpty())
        preferences.SetString(PPKeyLastSelectedLearningPublicationId(), set.PublicationId());
    Platform::Log::Info("Stored the learning choice, known count " + QString::number(set.KnownCount()));
}

LearningDefinitionsMetaHelper LearningSettings::GetLastChoice()
{
    const Preferences& preferences = Preferences::Current();
    LearningDefinitionsMetaHelper choice{
        .contentSelectionMode = Stored(PPKeyLastContentSelectionMode(false), ContentSelectionMode::AllChapters),
        .chapterIndex = preferences.GetInt(PPKeyLastSortByChapter(false), -1),
        .chapterName = preferences.GetString(PPKeyLastChapterName(false)),
        .chapterType = Stored(PPKeyLastChapterType(false), DefinitionChapterType::BookChapter),
        .seriesCollectionType =
            Stored(PPKeyLastSeriesCollectionType(false), SeriesCollectionType::PublicationCollection),
    };
    const bool inSeries = !AppValues::CURRENT_USED_BOOK_SERIES_ID().isEmpty();
    const QString bookKey = PPKeyLastSelectedLearningPublicationId();
    if (inSeries)
        choice.publicationId = preferences.GetString(bookKey);
    // A stored book wins even when it is empty, because an empty id is what a choice across the
    // whole series leaves behind. In a series with "" stored the id stays "", in a series without
    // the key it becomes the current book, and outside a series it is the current book too.
    if (!(inSeries && preferences.HasKey(bookKey)) && choice.publicationId.isEmpty())
        choice.publicationId = AppValues::CURRENT_USED_BOOK_ID();
    return choice;
}

LearningMode LearningSettings::GetLastLearningMode()
{
    return Stored(PPKeyLastLearningMode(false), LearningMode::AllCards);
}

int LearningSettings::GetLastUsedKnownCount()
{
    // -1 means no known count, the same value that the modes other than KnownByCount are started
    // with.
    return Preferences::Current().GetInt(PPKeyLastUsedKnownCount(false), -1);
}

} // namespace OZEL::Meta
