#pragma once

// A form's child by object name for widget tests. A missing child ends the test program
// with its type and name: a renamed object in a .ui file shows at once, not as a crash
// on a null pointer somewhere later.

#include <QObject>

namespace WidgetTest {

[[noreturn]] void missingChild(const QObject &parent, const char *typeName, const char *name);

template<typename T>
T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        missingChild(parent, T::staticMetaObject.className(), name);
    return found;
}

template<typename T>
T *child(const QObject *parent, const char *name)
{
    return child<T>(*parent, name);
}

} // namespace WidgetTest
