/*
 * Ends the program through qFatal, naming the parent's class and object name and the missing
 * child's type and name.
 */
#include "childwidget.h"

#include <QByteArray>
#include <QtGlobal>

namespace WidgetTest {

void missingChild(const QObject &parent, const char *typeName, const char *name)
{
    qFatal("%s \"%s\" has no %s named \"%s\"", parent.metaObject()->className(),
           parent.objectName().toUtf8().constData(), typeName, name);
}

} // namespace WidgetTest
