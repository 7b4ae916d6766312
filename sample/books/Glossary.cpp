/*
 * Parses a line-based glossary into JSON. The links of the whole source are checked first; then a
 * single pass lets each chapter line set the current list, to which the term lines below it refer
 * by index. Terms are gathered apart from the chapters and join the result at the end.
 */
#include "Glossary.h"

#include "Files.h"

#include <QRegularExpression>

namespace Sample {
namespace {

const QRegularExpression CrossLink(R"(\[(.+?)\]\((.+?)\))");

std::string RichText(QString text)
{
    // [Haus](house) becomes <link="house">Haus</link>. A line break inside a description is
    // spelled as a backslash and an n, because a real one would end the term.
    return text.replace(CrossLink, R"(<link="\2">\1</link>)").replace("\\n", "\n").toStdString();
}

void CheckLinks(const QString& source)
{
    for (const QRegularExpressionMatch& link : CrossLink.globalMatch(source)) {
        // An id counts as a term only between a line break and " | ". That cannot miss a term on
        // the first line, as a term needs a chapter above it.
        if (!source.contains("\n" + link.captured(2) + " | "))
            throw std::runtime_error("The glossary has no term " + link.captured(2).toStdString());
    }
}

Json ReadTerm(const QString& line)
{
    const QStringList fields = line.split(" | ");
    Json term{{"id", fields.value(0).toStdString()},
              {"title", fields.value(1).toStdString()},
              {"description", RichText(fields.value(2))}};
    for (const QString& link : fields.value(3).split("; ", Qt::SkipEmptyParts))
        term["links"].push_back(RichText(link));
    return term;
}

} // namespace

Json ReadGlossary(const QString& path)
{
    static const QHash<QChar, std::string> chapterLists{
        {'<', "prependedChapters"}, {'#', "chapters"}, {'>', "appendedChapters"}};

    const QString source = QString::fromUtf8(ReadFile(path));
    CheckLinks(source);

    Json glossary;
    Json terms;
    std::string list;
    for (const QString& line : source.split('\n', Qt::SkipEmptyParts)) {
        if (chapterLists.contains(line.front())) {
            list = chapterLists[line.front()];
            glossary[list].push_back({{"title", line.mid(2).toStdString()}});
        } else {
            Json term = ReadTerm(line);
            // Terms point to the newest chapter of the current list: below the third "#" line this
            // adds "chapters": [2]. Before the first chapter at() throws.
            term[list].push_back(glossary.at(list).size() - 1);
            terms.push_back(std::move(term));
        }
    }
    glossary["definitions"] = std::move(terms);
    return glossary;
}

} // namespace Sample
