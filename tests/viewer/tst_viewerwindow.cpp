#include <QTest>
class TestViewerWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestViewerWindow)
#include "tst_viewerwindow.moc"
