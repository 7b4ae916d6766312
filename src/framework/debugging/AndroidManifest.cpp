/*
 * Checks that a manifest asks the Android build to remove a permission: the tools namespace must
 * be declared on the root, and the permission's entry must carry the remove marker. The file is
 * read whole, parsed with libxml2 and queried by XPath. The first check that fails logs its reason
 * and ends the search with false.
 */
#include "framework/debugging/AndroidManifest.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

namespace VONK::Library::Utils::Debugging::AndroidManifest {

namespace {

constexpr auto ANDROID_NAMESPACE = "http://schemas.android.com/apk/res/android";
constexpr auto TOOLS_NAMESPACE = "http://schemas.android.com/tools";

// The free function is passed in with each object; unique_ptr does not call it for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool Fail(const QString& problem)
{
    Platform::Log::Error("Error: " + problem);
    return false;
}

/// The text of the first thing that a path selects.
std::optional<QString> Select(xmlDoc& document, const QString& path)
{
    const Owned<xmlXPathContext> context(xmlXPathNewContext(&document), xmlXPathFreeContext);
    // XPath does not take prefixes from the document by itself, so those used in the paths are
    // bound here.
    xmlXPathRegisterNs(context.get(), BAD_CAST "android", BAD_CAST ANDROID_NAMESPACE);
    xmlXPathRegisterNs(context.get(), BAD_CAST "tools", BAD_CAST TOOLS_NAMESPACE);
    const Owned<xmlXPathObject> found(xmlXPathEval(BAD_CAST qUtf8Printable(path), context.get()), xmlXPathFreeObject);
    if (!found || xmlXPathNodeSetIsEmpty(found->nodesetval))
        return std::nullopt;

    // libxml2 allocated this text, so it goes back through xmlFree.
    const std::unique_ptr<xmlChar, xmlFreeFunc> text(xmlXPathCastToString(found.get()), xmlFree);
    return QString::fromUtf8(reinterpret_cast<const char*>(text.get()));
}

bool HasAttribute(xmlDoc& document, const QString& node, const QString& attribute, const QString& expected)
{
    // Looked up by itself first, so that the log tells a missing node from a missing attribute.
    if (!Select(document, node))
        return Fail(node + " not found in node xml");

    // To a path, a namespace declaration is not an attribute.
    const QString step = attribute.startsWith("xmlns:") ? "namespace::" + attribute.section(':', 1) : '@' + attribute;
    // For example, xmlns:tools on /manifest is looked up as /manifest/namespace::tools, and
    // tools:node as @tools:node.
    const auto value = Select(document, node + '/' + step);
    if (!value)
        return Fail("attribute " + attribute + " not found in node " + node);
    return *value == expected || Fail("attribute " + attribute + " value is not as expected: " + expected);
}

} // namespace

bool RemovesPermission(const QString& path, const QString& permission)
{
    const auto text = Platform::ReadFile(path);
    if (!text)
        return Fail("AndroidManifest.xml not found with path: " + path);

    // Parsing stays off the network and prints nothing itself, as a failure is logged below.
    constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const Owned<xmlDoc> document(xmlReadMemory(text->data(), int(text->size()), nullptr, nullptr, OPTIONS), xmlFreeDoc);
    if (!document)
        return Fail("An error occured while parsing AndroidManifest.xml");

    return HasAttribute(*document, "/manifest", "xmlns:tools", TOOLS_NAMESPACE)
           && HasAttribute(*document, "/manifest/uses-permission[@android:name='" + permission + "']", "tools:node",
                           "remove");
}

} // namespace VONK::Library::Utils::Debugging::AndroidManifest
