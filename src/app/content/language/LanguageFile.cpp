/*
 * Parses the language XML in one forward pass. The nested steps all move the same reader, from the
 * root through the languages to their texts, so each has to stop at the end of the element it was
 * given. Elements with other names are skipped with their content.
 */
#include "app/content/language/LanguageFile.h"

#include "platform/Log.h"

#include <QXmlStreamReader>

namespace VONK::Localization {

namespace {

// QXmlStreamReader::readElementText recurses, so a deeply nested file would overflow the stack.
QString ReadInnerText(QXmlStreamReader& reader)
{
    QString text;
    // Starts at depth 1 inside the element. A nested element raises it to 2 and its end tag lowers
    // it again, so the element's own end tag brings 0. Text in nested elements is kept, and atEnd
    // stops the loop after a parse error.
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        reader.readNext();
        depth += int(reader.isStartElement()) - int(reader.isEndElement());
        if (reader.isCharacters())
            text += reader.text();
    }
    return text;
}

// `read` must consume the element up to its end tag, or the next step would descend into it.
void ForEachChild(QXmlStreamReader& reader, QStringView name, const std::function<void()>& read)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == name)
            read();
        else
            reader.skipCurrentElement();
    }
}

LanguageInfo ReadLanguage(QXmlStreamReader& reader)
{
    LanguageInfo language{.id = reader.attributes().value("id").toString(),
                          .displayName = reader.attributes().value("displayName").toString()};
    ForEachChild(reader, u"string", [&] {
        // Taken before the text, because reading on moves the reader off the start tag and its
        // attributes.
        const QString id = reader.attributes().value("id").toString();
        // A backslash followed by the letter n in the file becomes a line break.
        const QString text = ReadInnerText(reader).replace("\\n", "\n");
        if (id.isEmpty() || language.texts.contains(id))
            Platform::Log::Error("The language file has a missing or repeated text id : " + id);
        else
            language.texts.insert(id, text);
    });
    return language;
}

} // namespace

std::optional<std::vector<LanguageInfo>> ParseLanguageFile(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    std::vector<LanguageInfo> languages;
    if (reader.readNextStartElement() && reader.name() == u"languages")
        ForEachChild(reader, u"language", [&] { languages.push_back(ReadLanguage(reader)); });
    else if (!reader.hasError())
        reader.raiseError("The root element is not \"languages\"");

    // Asked after the whole pass, so an error near the end also discards the languages read before
    // it.
    if (!reader.hasError())
        return languages;
    Platform::Log::Error(QString("The language file could not be read : line %1: %2")
                             .arg(reader.lineNumber())
                             .arg(reader.errorString()));
    return std::nullopt;
}

} // namespace VONK::Localization
