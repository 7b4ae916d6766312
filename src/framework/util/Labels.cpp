/*
 * Searches an object's visual children depth first and returns the first label of the wanted
 * class, or null when there is none.
 */
#include "framework/util/Labels.h"

#include "platform/ui/Label.h"

using namespace Platform;

namespace VONK::Library::Utils::Labels {

namespace {

QQuickItem* Find(const QQuickItem& item, const char* className)
{
    for (QQuickItem* child : item.childItems()) {
        if (child->inherits(className))
            return child;
        // Comes after the class test, so a Label can itself be the result although its contents
        // are not searched. Stopping at a SceneObject keeps out the labels of child objects.
        if (qobject_cast<SceneObject*>(child) || qobject_cast<Label*>(child))
            continue;
        if (QQuickItem* found = Find(*child, className))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* FindRich(const SceneObject& object)
{
    return Find(object, Label::staticMetaObject.className());
}

QQuickItem* FindPlain(const SceneObject& object)
{
    return Find(object, "QQuickText");
}

} // namespace VONK::Library::Utils::Labels
